// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays watched in the game window: the last game's last board, or a replay file's whole
// game. The rules run on the window's own game, on a copy of the boards, so the screen draws
// them as in play; what the game stood at before is set aside and given back at the end, and
// nothing of the replay reaches the score table, the set, a saved game or the last game.
#include <cstddef>
#include <memory>
#include <utility>

#include "game/LastBoard.h"
#include "game/ReplayFile.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"
#include "ui/LastGameFile.h"

namespace wyrm {

void GameWindow::WatchLastBoard() {
  if (!lastGame_ || game_.round.InGame || replay_) return;
  if (sets_.EditorBlocksSetChange()) return;
  const BoardSet* loaded = game_.loaded.SetLoaded ? &game_.loaded.Boards : nullptr;
  ReplayBoards boards = ChooseReplayBoards(*lastGame_, loaded, platform_.files, homeDir_);
  if (!boards.problem.empty())
    return ShowError(Format(Tr("The last board cannot be played again. %1"), boards.problem),
                     text::kErrorCaption);
  LastBoard last = LastBoardOf(*lastGame_, boards.named ? *boards.named : game_.loaded.Boards);
  if (!last.record)
    return ShowError(
        Format(Tr("The last board cannot be played again: the game leaves its record %1."),
               last.wrong),
        text::kErrorCaption);
  Watch(std::move(*last.record), std::move(boards));
}

void GameWindow::OpenReplay() {
  if (game_.round.InGame || replay_) return;
  if (sets_.EditorBlocksSetChange()) return;
  if (std::optional<std::string> path = platform_.dialogs.OpenFile(kReplayPattern))
    WatchReplayFile(*path);
}

void GameWindow::WatchReplayFile(const std::string& path) {
  if (game_.round.InGame || replay_) return;
  const auto refuse = [&](const std::string& problem) {
    ShowError(Format(Tr("The replay %1 cannot be played. %2"), path, problem), text::kErrorCaption);
  };
  FileBytes read = platform_.files.ReadFile(path, kMaxReplayFileBytes);
  if (read.error) return refuse(read.error.reason);
  DecodedReplay decoded = DecodeReplay(read.bytes);
  if (!decoded.record) return refuse(decoded.problem);
  const BoardSet* loaded = game_.loaded.SetLoaded ? &game_.loaded.Boards : nullptr;
  ReplayBoards boards = ChooseReplayBoards(*decoded.record, loaded, platform_.files, homeDir_);
  if (!boards.problem.empty()) return refuse(boards.problem);
  Watch(std::move(*decoded.record), std::move(boards));
}

void GameWindow::Watch(GameRecord record, ReplayBoards boards) {
  // The replay plays on boards of its own, so that nothing it does can reach the loaded set.
  LoadedSet played;
  if (boards.named) {
    played.Boards = std::move(*boards.named);
    played.SetPath = boards.path;
  } else {
    std::vector<std::unique_ptr<Board>> copies;
    const BoardSet& own = game_.loaded.Boards;
    for (int i = 0; i < own.Count(); ++i) copies.push_back(std::make_unique<Board>(*own.At(i)));
    played.Boards.AddBoardsToSet(std::move(copies));
    played.SetPath = game_.loaded.SetPath;
  }
  played.SetLoaded = true;

  replay_ = std::make_unique<WatchedReplay>(std::move(record), game_);
  replay_->kept = game_.SetAsideFor(std::move(played));
  if (!replay_->run.Start()) {
    const std::int16_t start = replay_->record.startBoard;
    EndReplay();
    return ShowError(Format(Tr("The replay cannot be played: it starts on board %1, which its "
                               "set does not have."),
                            start),
                     text::kErrorCaption);
  }
  menu_.Replaying(false);
  ShowReplayLine();
  BeginBoard();
}

void GameWindow::ReplayTick() {
  for (int i = 0; i < replay_->speed; ++i) {
    switch (replay_->run.Next()) {
      case ReplayRun::Step::Ticked:
        break;
      case ReplayRun::Step::BoardOver:
        BeginBoard();
        break;
      case ReplayRun::Step::GameLost:
      case ReplayRun::Step::Finished:
        return EndReplay();
      case ReplayRun::Step::WentWrong: {
        const std::int16_t board =
            game_.loaded.CurrentBoard != nullptr ? game_.loaded.CurrentBoard->Number : 0;
        const std::string where = replay_->run.wrong();
        EndReplay();
        return ShowError(Format(Tr("The replay leaves its record on board %1, %2."), board, where),
                         text::kErrorCaption);
      }
    }
  }
  SayState();
}

bool GameWindow::ApplyToReplay(const Input& input) {
  switch (input.kind) {
    case Input::Kind::Key: {
      RetireClosedWindows();
      if (input.key == Key::Escape) return EndReplay(), true;
      if (input.key == Key::Plus || input.key == Key::Minus) {
        ChangeReplaySpeed(input.key == Key::Plus);
        return true;
      }
      if (input.repeat) return true;
      if (input.key == Key::Space) {
        PauseReplay(!replay_->paused);
        return true;
      }
      // The keys that pause and continue a game do so here too; nothing else steers.
      const KeyAction& action = keys_.For(input.key);
      if (action.what == KeyAction::What::Command &&
          (action.command == CommandId::Pause || action.command == CommandId::Continue))
        PauseReplay(action.command == CommandId::Pause);
      return true;
    }
    case Input::Kind::Button:
      return true;
    case Input::Kind::Command: {
      // Only what a running game's menu offers: nothing may reach the set in the replay's place.
      const Command* command = FindCommand(input.command);
      return command == nullptr || !IsAvailable(command->available, menu_.Facts());
    }
    case Input::Kind::KeyboardLost:
      RetireClosedWindows();
      PauseReplay(true);
      return true;
    case Input::Kind::Minimised:
    case Input::Kind::Restored:
      return false;
  }
  return false;
}

void GameWindow::PauseReplay(bool paused) {
  if (replay_->paused == paused) return;
  replay_->paused = paused;
  if (paused)
    timer_.Stop();
  else
    timer_.Start(kTickMs);
  menu_.Replaying(paused);
  ShowReplayLine();
}

void GameWindow::ChangeReplaySpeed(bool faster) {
  const int speed = faster ? replay_->speed * 2 : replay_->speed / 2;
  if (speed < kSlowestReplay || speed > kFastestReplay) return;
  replay_->speed = speed;
  ShowReplayLine();
}

void GameWindow::ShowReplayLine() {
  screen_.ShowReplay(Format(Tr(replay_->paused ? kPausedReplayLine : kReplayLine), replay_->speed));
}

void GameWindow::EndReplay() {
  timer_.Stop();
  const std::unique_ptr<WatchedReplay> ended = std::move(replay_);
  game_.EndRound();
  game_.ClearPlayfield();
  game_.GiveBack(std::move(ended->kept));
  screen_.ShowReplay({});
  menu_.Replaying(std::nullopt);
  RepaintWindow();
}

}  // namespace wyrm
