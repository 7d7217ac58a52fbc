// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ReplayCheck.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "game/Replay.h"
#include "game/ReplayFile.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {

ReplayCheck::Sight ReplayCheck::SightOf(const Game& game) {
  return {.grid = game.field.Shown(),
          .score = game.round.Score,
          .level = game.round.Level,
          .lives = game.round.Lives,
          .applesLeft = game.field.ApplesLeft,
          .gameTime = game.round.GameTime};
}

std::vector<std::pair<std::int16_t, std::uint64_t>> ReplayCheck::Contents(const BoardSet& set) {
  std::vector<std::pair<std::int16_t, std::uint64_t>> contents;
  for (int i = 0; i < set.Count(); ++i)
    contents.emplace_back(set.At(i)->Number, BoardDigest(set.At(i)->Grid));
  return contents;
}

::testing::AssertionResult ReplayCheck::Check(const GameWindow& window) {
  const Game& game = window.game();
  ::testing::AssertionResult ok = ::testing::AssertionSuccess();
  bool begun = game.round.InGame && !wasInGame_;
  if (const GameRecord* last = window.lastGame()) {
    const Signature kept{last->ticks, last->events.size(), last->appleSeeds.size(),
                         last->boards.size(), last->outcome};
    if (kept != replayedLast_) {
      replayedLast_ = kept;
      // A lost game mostly ends within its last tick, and the window shows its end at once; a
      // stopped one ends between ticks, as the last check during the game saw it. So does a
      // lost one whose crash New Game cut short, and a new game is then in progress.
      const bool lost = last->outcome.ending == GameRecord::Ending::Lost;
      const bool shownEnd = lost && !game.round.InGame;
      if (!inGame_)
        ok = ::testing::AssertionFailure() << "a game is kept that no check saw in play";
      else if (setChanged_)
        ++skipped;
      else
        ok = Replay(*last, shownEnd ? SightOf(game) : *inGame_, shownEnd);
      // A game in progress now began after that one ended, within the same action.
      begun = game.round.InGame;
    }
  }
  if (begun) {
    startSet_.clear();
    for (int i = 0; i < game.loaded.Boards.Count(); ++i)
      startSet_.push_back(*game.loaded.Boards.At(i));
    startContents_ = Contents(game.loaded.Boards);
    setChanged_ = false;
  }
  // Only the editor's Save changes the set during a game (with another program's changes it
  // finds in the file then), so the set is compared only while an editor is or was just open.
  const bool editorOpen = window.sets().Editor() != nullptr;
  if (game.round.InGame && !setChanged_ && (editorOpen || editorWasOpen_))
    setChanged_ = Contents(game.loaded.Boards) != startContents_;
  editorWasOpen_ = editorOpen;
  wasInGame_ = game.round.InGame;
  if (game.round.InGame) inGame_ = SightOf(game);
  return ok;
}

::testing::AssertionResult ReplayCheck::Replay(const GameRecord& kept, const Sight& end,
                                               bool endShown) {
  if (!kept.Ended()) return ::testing::AssertionFailure() << "the last game kept has not ended";
  const std::vector<std::uint8_t> image = EncodeReplay(kept);
  const std::string path = folder_ + "/last.wyrmreplay";
  if (!std::filesystem::exists(path) || ReadBytes(path) != image)
    return ::testing::AssertionFailure() << path << " is not the game that ended last";
  DecodedReplay read = DecodeReplay(image);
  if (!read.record) return ::testing::AssertionFailure() << "refused: " << read.problem;
  if (EncodeReplay(*read.record) != image)
    return ::testing::AssertionFailure() << "the replay read back writes other bytes";
  const GameRecord& record = *read.record;

  SilentView view;
  FakeClock clock;
  Game again(view, clock);
  std::vector<std::unique_ptr<Board>> boards;
  for (const Board& board : startSet_) boards.push_back(std::make_unique<Board>(board));
  again.AddBoardsToSet(std::move(boards));
  again.SetOpened();
  if (std::optional<std::int16_t> missing = MissingBoard(record, again.loaded.Boards))
    return ::testing::AssertionFailure()
           << "board " << *missing << " was played, yet the set the game began on lacks it";
  ReplayRun run(record, again);
  if (!run.Start())
    return ::testing::AssertionFailure() << "the replay has no start board " << record.startBoard;
  BeginReplayBoard(again);
  const ReplayRun::Step step = PlayToTheEnd(run, again);
  if (step == ReplayRun::Step::WentWrong)
    return ::testing::AssertionFailure() << "the replay went wrong " << run.wrong();
  // The window's end of a game, for the lost one: the round ends and the board is cleared.
  if (step == ReplayRun::Step::GameLost && endShown) {
    again.EndRound();
    again.ClearPlayfield();
  }
  const Sight seen = SightOf(again);
  if (!(seen == end))
    return ::testing::AssertionFailure()
           << "the replay ends with score " << seen.score << ", level " << seen.level << ", lives "
           << seen.lives << ", time " << seen.gameTime << ", " << seen.applesLeft
           << " apples to eat" << (seen.grid == end.grid ? "" : " and another grid")
           << "; the game ended with score " << end.score << ", level " << end.level << ", lives "
           << end.lives << ", time " << end.gameTime << ", " << end.applesLeft << " apples to eat";
  ++replayed;
  return ::testing::AssertionSuccess();
}

}  // namespace wyrm::test
