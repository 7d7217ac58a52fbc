// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Invariants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include "boards/BoardSetFile.h"
#include "scores/ScoreRecord.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

using Failure = ::testing::AssertionResult;

// Judges whether a running game is consistent and whether it kept what the player confirmed.
// GameInvariantsHold tests the snake, counters, apples and marks against each other, and
// BoardHoldsOnlyItsPieces compares the shown grid with the board as it was. ConfirmedRecord is a
// second bookkeeping: a test reports saves, deletions and outside changes to it as they happen,
// and Check compares its maps with the loaded set, the files and the score table. The checks stop
// at the first mismatch and return a message describing it.
std::string At(int x, int y) {
  std::ostringstream s;
  s << "(" << x << ", " << y << ")";
  return s.str();
}

// Which cells hold a segment (counting them) or an apple node.
struct Occupancy {
  // Counts rather than flags, so that two segments on one cell can be told from one.
  std::array<std::array<int, kGridSize>, kGridSize> segments{};
  std::array<std::array<int, kGridSize>, kGridSize> apples{};
};

// Pieces off the grid are left out, as their coordinates would index outside the arrays.
Occupancy Occupied(const GameWindow& g) {
  Occupancy o;
  for (const auto& s : g.game().field.Segments)
    if (InGrid(s->X, s->Y)) ++o.segments[s->X][s->Y];
  for (const AppleNode* a = g.game().field.Apples.get(); a; a = a->Next.get())
    if (InGrid(a->X, a->Y)) ++o.apples[a->X][a->Y];
  return o;
}

// Accepts three shapes: no head and no segments, a lone head with both links null, or a closed
// ring. A ring is walked along Behind in step with the owning list, so both must hold the same
// nodes in the same order. With three segments the walk visits indexes 0, 1 and 2, and the next
// step must land on the head again.
Failure CheckRing(const GameWindow& g) {
  const SnakeSegment* head = g.game().field.Head;
  if (head == nullptr) {
    if (!g.game().field.Segments.empty())
      return ::testing::AssertionFailure()
             << "no head but " << g.game().field.Segments.size() << " segments";
    return ::testing::AssertionSuccess();
  }
  if (g.game().field.Segments.empty() || g.game().field.Segments.front().get() != head)
    return ::testing::AssertionFailure() << "Head is not the first owned segment";
  // Two null links are equal, so a lone head passes; one null and one set link differ and fail
  // whatever the segment count.
  if (head->Ahead == nullptr || head->Behind == nullptr) {
    if (head->Ahead != head->Behind || g.game().field.Segments.size() != 1)
      return ::testing::AssertionFailure() << "a head with a null link is not a lone segment";
    return ::testing::AssertionSuccess();
  }
  const SnakeSegment* s = head;
  for (std::size_t i = 0; i < g.game().field.Segments.size(); ++i) {
    if (s != g.game().field.Segments[i].get())
      return ::testing::AssertionFailure() << "ring and owners differ at segment " << i;
    if (s->Behind == nullptr || s->Behind->Ahead != s)
      return ::testing::AssertionFailure() << "Behind and Ahead disagree at segment " << i;
    if (!InGrid(s->X, s->Y))
      return ::testing::AssertionFailure() << "segment " << i << " off the grid " << At(s->X, s->Y);
    // Behind was found non-null just above, so `s` is valid in the next round.
    s = s->Behind;
  }
  // Catches a ring that is longer than the owning list or joins up somewhere other than the head.
  if (s != head)
    return ::testing::AssertionFailure()
           << "the ring does not close after " << g.game().field.Segments.size() << " segments";
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult GameInvariantsHold(const GameWindow& g) {
  // The ring comes first because the later tests follow Head and use segment positions as indexes
  // into the grid.
  if (auto ring = CheckRing(g); !ring) return ring;
  if (g.game().round.Lives < -1)
    return ::testing::AssertionFailure() << "Lives " << g.game().round.Lives;
  if (g.game().round.SecondTicks < 0 || g.game().round.SecondTicks > 19)
    return ::testing::AssertionFailure() << "SecondTicks " << g.game().round.SecondTicks;

  int nodes = 0;
  for (const AppleNode* a = g.game().field.Apples.get(); a; a = a->Next.get()) {
    ++nodes;
    // Must hold before the marks are compared, since those lookups use the apple's coordinates as
    // indexes.
    if (a->X < 0 || a->X > 29 || a->Y < 0 || a->Y > 29)
      return ::testing::AssertionFailure() << "apple outside 0..29 at " << At(a->X, a->Y);
  }

  if (g.game().round.InGame) {
    if (g.game().round.Level < 1 || g.game().round.Level > 10)
      return ::testing::AssertionFailure() << "Level " << g.game().round.Level;
    // The upper bound shrinks as the level rises: level 1 allows 0 to 9, level 10 only 0.
    if (g.game().field.MoveTicks < 0 || g.game().field.MoveTicks > 10 - g.game().round.Level)
      return ::testing::AssertionFailure()
             << "MoveTicks " << g.game().field.MoveTicks << " at level " << g.game().round.Level;
    if (g.game().loaded.CurrentBoard == nullptr ||
        g.game().loaded.ShownBoard != g.game().loaded.CurrentBoard ||
        g.game().loaded.Boards.IndexOf(g.game().loaded.CurrentBoard) < 0)
      return ::testing::AssertionFailure() << "a game not on a shown board of the set";
    // The run-out is tested before a move, so a bar of no length (a window too small for
    // cells) still holds the latest move's step.
    if (g.game().bar.BarUsed < 0 ||
        g.game().bar.BarUsed > std::max(g.game().bar.BarLength, g.game().bar.MoveBarStep))
      return ::testing::AssertionFailure()
             << "BarUsed " << g.game().bar.BarUsed << " of " << g.game().bar.BarLength;
    // While the game is ending the snake may already have left through the exit, so only then may
    // the head be missing.
    if (!g.game().field.Ending && g.game().field.Head == nullptr)
      return ::testing::AssertionFailure() << "play with no snake";
    // The segment count is tested first: with no segments the head is null, and the rest of the
    // condition is not evaluated.
    if (g.game().field.Intro &&
        (g.game().field.Segments.size() != 1 || g.game().field.Head->Ahead != nullptr ||
         g.game().field.Head->X != 15 || g.game().field.Head->Y != 30))
      return ::testing::AssertionFailure() << "countdown without a fresh snake on the entrance";
  }

  // Narrower than InGame: it leaves out the ending, when the apple counts and the snake need not
  // agree with normal play.
  const bool playing =
      g.game().round.InGame && !g.game().field.Ending && g.game().field.Head != nullptr;
  if (playing) {
    if (g.game().field.ApplesOnBoard != nodes)
      return ::testing::AssertionFailure()
             << "ApplesOnBoard " << g.game().field.ApplesOnBoard << " but " << nodes << " nodes";
    // ApplesLeft is one less than the apples still to eat: at 2, up to three may lie on the board,
    // and at -1 none may.
    if (g.game().field.ApplesOnBoard > g.game().field.ApplesLeft + 1)
      return ::testing::AssertionFailure()
             << g.game().field.ApplesOnBoard << " apples lie but only "
             << g.game().field.ApplesLeft + 1 << " are left to eat";
  }

  // Without a current board there is no grid to compare with, so the only valid state is one
  // without snake or apples.
  if (g.game().loaded.CurrentBoard == nullptr) {
    if (g.game().field.Head != nullptr || nodes != 0)
      return ::testing::AssertionFailure() << "pieces with no current board";
    return ::testing::AssertionSuccess();
  }
  const BoardGrid grid = g.game().field.Shown();
  Occupancy o = Occupied(g);
  for (const AppleNode* a = g.game().field.Apples.get(); a; a = a->Next.get()) {
    // This goes from node to mark; the mover loop further down goes the other way, from mark to
    // piece.
    if (grid[a->X][a->Y] != CellCode::Apple)
      return ::testing::AssertionFailure() << "apple node on an unmarked cell " << At(a->X, a->Y);
    if (o.segments[a->X][a->Y] != 0)
      return ::testing::AssertionFailure() << "apple hidden under the snake at " << At(a->X, a->Y);
  }
  // Starts at 1 because the head is not marked with a snake code; its cell is tested separately
  // below.
  for (std::size_t i = 1; i < g.game().field.Segments.size(); ++i) {
    const SnakeSegment& s = *g.game().field.Segments[i];
    if (grid[s.X][s.Y] != CellCode::Body && grid[s.X][s.Y] != CellCode::Tail)
      return ::testing::AssertionFailure() << "segment " << i << " at " << At(s.X, s.Y)
                                           << " marked " << CodeValue(grid[s.X][s.Y]);
  }
  // A mover is marked only where one is: a mark left behind would stop the snake, or hide
  // the board's cell, with nothing there.
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      // An apple mark needs an apple node on the cell, and any other mover needs a segment. For
      // None the value of `there` does not matter.
      Mover m = g.game().field.Movers[x][y];
      bool there = m == Mover::Apple ? o.apples[x][y] > 0 : o.segments[x][y] > 0;
      if (m != Mover::None && !there)
        return ::testing::AssertionFailure()
               << "a mover marked on " << At(x, y) << " with none there";
    }
  // With two or more segments CheckRing has proved that each lies on the grid, so the head's
  // position can be used as an index. A lone head has not been tested that way.
  if (playing && g.game().field.Segments.size() >= 2) {
    for (int x = 0; x < kGridSize; ++x)
      for (int y = 0; y < kGridSize; ++y)
        if (o.segments[x][y] > 1)
          return ::testing::AssertionFailure() << "two segments on " << At(x, y) << " in play";
    // The head's cell must keep a code of the board itself; a body, tail or apple code here would
    // be a leftover mark.
    CellCode under = grid[g.game().field.Head->X][g.game().field.Head->Y];
    if (under == CellCode::Body || under == CellCode::Tail || under == CellCode::Apple)
      return ::testing::AssertionFailure() << "the head's cell is marked " << CodeValue(under);
  }
  // The exit cell is (15, 0), and -1 is the value of ApplesLeft once the last apple is eaten.
  if (grid[15][0] == CellCode::Exit && g.game().field.ApplesLeft != -1)
    return ::testing::AssertionFailure()
           << "exit open with " << g.game().field.ApplesLeft + 1 << " apples left";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoardHoldsOnlyItsPieces(const GameWindow& g, const BoardGrid& original) {
  // Only cells that differ from the original need an explanation, so a piece whose mark is missing
  // goes unnoticed here; GameInvariantsHold covers that side.
  if (g.game().loaded.CurrentBoard == nullptr) return ::testing::AssertionSuccess();
  const BoardGrid grid = g.game().field.Shown();
  Occupancy o = Occupied(g);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      CellCode now = grid[x][y], was = original[x][y];
      if (now == was) continue;
      bool ok = false;
      // Each code excuses a change only under its own condition. An empty cell that now reads
      // Apple passes if an apple node lies there, and a change to a code not listed fails.
      switch (now) {
        case CellCode::Apple:
          ok = o.apples[x][y] > 0;
          break;
        case CellCode::Body:
        case CellCode::Tail:
          ok = o.segments[x][y] > 0;
          break;
        case CellCode::Exit:
          ok = x == 15 && y == 0;
          break;
        case CellCode::Empty:
          // Only the exit is blank for a moment: the last segment left by it.
          ok = x == 15 && y == 0 && g.game().field.Ending &&
               g.game().field.HeadCell == CellCode::Exit && g.game().field.Head == nullptr;
          break;
        default:
          break;
      }
      if (!ok)
        return ::testing::AssertionFailure()
               << "cell " << At(x, y) << " was " << CodeValue(was) << ", is " << CodeValue(now)
               << " with nothing there to explain it";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace wyrm::test

// --- The record of what the player confirmed

namespace wyrm::test {
namespace {

using Grids = std::map<std::int16_t, BoardGrid>;

Grids FromFile(const std::string& path) {
  Grids grids;
  // Of several records with one number the first is the set's.
  for (auto& board : DecodeBoardSet(ReadBytes(path)).boards)
    grids.emplace(board->Number, board->Grid);
  return grids;
}

// emplace keeps the first board of a number, as FromFile does, so both sides treat duplicates
// alike. The grids are copies and stay as they are when the set changes later.
Grids InMemory(const BoardSet& set) {
  Grids grids;
  for (int i = 0; i < set.Count(); ++i) grids.emplace(set.At(i)->Number, set.At(i)->Grid);
  return grids;
}

::testing::AssertionResult SameBoards(const Grids& have, const Grids& want,
                                      const std::string& what) {
  // Looks both ways: each wanted board must be there with equal cells, then nothing extra may be.
  // If 1 and 2 are wanted and 1, 2 and 3 are held, the first loop passes and the second reports 3.
  // The order of the boards is not compared.
  for (const auto& [number, grid] : want) {
    auto it = have.find(number);
    if (it == have.end())
      return ::testing::AssertionFailure()
             << what << " lacks board " << number << " confirmed for it";
    for (int x = 0; x < kGridSize; ++x)
      for (int y = 0; y < kGridSize; ++y)
        if (it->second[x][y] != grid[x][y])
          return ::testing::AssertionFailure()
                 << what << ": board " << number << " holds " << CodeValue(it->second[x][y])
                 << " at " << At(x, y) << " where the player confirmed " << CodeValue(grid[x][y]);
  }
  for (const auto& [number, grid] : have)
    if (!want.count(number))
      return ::testing::AssertionFailure()
             << what << " holds board " << number << ", which the player never gave it";
  return ::testing::AssertionSuccess();
}

// The set's short name: the file name up to its first dot.
std::string Stem(const std::string& path) {
  // "a.b.set" gives "a". A name without a dot is returned whole, because find then gives npos.
  std::string name = std::filesystem::path(path).filename().string();
  return name.substr(0, name.find('.'));
}

// The name must match exactly, while the extension may be in either case: for "standard",
// "standard.SET" matches but "Standard.set" does not. The 4 is the length of ".set".
bool IsFileOfSet(const std::string& fileName, const std::string& name) {
  if (fileName.size() != name.size() + 4 || !fileName.starts_with(name)) return false;
  std::string extension = fileName.substr(name.size());
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".set";
}

}  // namespace

// Only remembers what is being edited; the boards on record change when the editor closes with a
// save.
void ConfirmedRecord::EditorOpened(const std::string& setPath, bool creating) {
  editor_ = Editor{setPath, creating};
  if (creating) ++tally["sets created"];
}

void ConfirmedRecord::EditorClosed(bool saved, std::int16_t number, const BoardGrid& grid) {
  if (saved && editor_) {
    const std::string& path = editor_->setPath;
    // A new set is what its first Save makes it, whatever file of that name was there.
    if (editor_->creating) sets_[path] = {};
    // A set not seen before starts from its file, so its other boards are on record too; the saved
    // grid is then laid over them. A set just created already has its empty entry and skips the
    // file.
    if (!sets_.count(path)) sets_[path] = FromFile(path);
    sets_[path][number] = grid;
    ++tally["boards saved"];
  }
  editor_.reset();
}

// A set not on record needs no entry: Check reads its file when it first meets it as the loaded
// set, and the board is gone by then.
void ConfirmedRecord::BoardDeleted(const std::string& setPath, std::int16_t number) {
  if (auto it = sets_.find(setPath); it != sets_.end()) it->second.erase(number);
  ++tally["boards deleted"];
}

void ConfirmedRecord::GameSaved(const std::string& name, const std::string& setPath) {
  savedGames_[name] = setPath;
  ++tally["games saved"];
}

// One name is pending at a time, until the next Check looks for it. The score is kept to decide
// whether a missing name was pushed out fairly.
void ConfirmedRecord::NameEntered(const std::string& name, std::int32_t score) {
  nameToFind_ = name;
  scoreToFind_ = score;
  ++tally["names entered"];
}

// The confirmed boards take the outside change at once, but the game may go on showing the old
// ones. What it showed is therefore kept in `lagging_`, and only at the first change, so after
// several changes the comparison is still with the boards the game really holds. No `grid` means
// the board was removed.
void ConfirmedRecord::SetChangedOutside(const std::string& setPath, std::int16_t number,
                                        const std::optional<BoardGrid>& grid,
                                        const BoardSet& shown) {
  if (!sets_.count(setPath)) sets_[setPath] = FromFile(setPath);
  if (!lagging_.count(setPath)) lagging_[setPath] = InMemory(shown);
  if (grid)
    sets_[setPath][number] = *grid;
  else
    sets_[setPath].erase(number);
  ++tally["outside set changes"];
}

void ConfirmedRecord::ScoreEnteredOutside(const std::string& name) {
  outsideNames_.push_back(name);
  ++tally["outside scores"];
}

void ConfirmedRecord::ScoresReset() {
  scoresJustReset_ = true;
  outsideNames_.clear();
  // A name entered before the reset is cleared with the rest, unless it was the first.
  nameToFind_.reset();
  ++tally["score resets"];
}

// With the entry gone, the next Check that finds this set loaded takes the file as it then is for
// the new starting point.
void ConfirmedRecord::ChangesLost(const std::string& setPath) {
  sets_.erase(setPath);
}

::testing::AssertionResult ConfirmedRecord::Check(const GameWindow& g, bool withFiles) {
  // A set being created counts as not loaded, for it must hold no boards until its first save.
  // Check also updates the record: it adopts sets it has not met, ends a lag that is over, and
  // clears the pending name and the reset mark so that each is tested once.
  const bool loaded = g.game().loaded.SetLoaded && !g.sets().Creating();
  if (!g.game().loaded.SetLoaded && g.game().loaded.Boards.Count() != 0)
    return ::testing::AssertionFailure()
           << g.game().loaded.Boards.Count() << " boards held with no set loaded (path "
           << g.game().loaded.SetPath << ")";
  if (g.sets().Creating() && g.game().loaded.Boards.Count() != 0)
    return ::testing::AssertionFailure() << "the new set " << g.game().loaded.SetPath
                                         << " holds boards before its first board was saved";
  if (loaded) {
    auto it = sets_.find(g.game().loaded.SetPath);
    if (it == sets_.end())
      it = sets_.emplace(g.game().loaded.SetPath, FromFile(g.game().loaded.SetPath)).first;
    const Grids shown = InMemory(g.game().loaded.Boards);
    auto lag = lagging_.find(g.game().loaded.SetPath);
    // If board 2 was changed from outside, `sets_` has the new grid and `lagging_` the old set.
    // Showing the new grid passes and ends the lag, showing the whole old set passes and keeps it,
    // and a mixture of the two fails.
    if (auto same = SameBoards(shown, it->second, "the loaded set " + g.game().loaded.SetPath);
        same) {
      if (lag != lagging_.end()) lagging_.erase(lag);
    } else if (lag == lagging_.end() || !SameBoards(shown, lag->second, "")) {
      // Changed from outside and not written since, the game may still show its set as it
      // was; anything else is a change lost or made up.
      return same;
    }
  }

  // Without `withFiles` the loop runs over an empty map, so no file is compared.
  for (const auto& entry : withFiles ? sets_ : std::map<std::string, Boards>{}) {
    const std::string& path = entry.first;
    if (loaded && path == g.game().loaded.SetPath && !loadedSetFileFollows) continue;
    // Until the first save, a file at this path can only stem from an earlier set, so it says
    // nothing about the new one.
    if (g.sets().Creating() && path == g.game().loaded.SetPath) continue;
    if (auto file = CheckFile(path); !file) return file;
  }

  for (const auto& [name, setPath] :
       withFiles ? savedGames_ : std::map<std::string, std::string>{}) {
    std::string saved = home_ + "/" + name + ".sav";
    auto bytes = ReadBytes(saved);
    // Also protects the read below, which takes nine bytes from offset 9.
    if (bytes.size() != kScoreRecordSize)
      return ::testing::AssertionFailure() << saved << " is " << bytes.size() << " bytes";
    std::string setName(reinterpret_cast<const char*>(&bytes[9]), 9);
    // The name ends at the first zero byte; if there is none, all nine bytes belong to it.
    setName = setName.substr(0, setName.find('\0'));
    if (setName != Stem(setPath))
      return ::testing::AssertionFailure()
             << saved << " names the set " << setName << ", it was played on " << setPath;
    // Its name must find the very file it was played on, and no other.
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(home_))
      if (IsFileOfSet(file.path().filename().string(), setName))
        found.push_back(file.path().string());
    // Equality with a list of one demands exactly one match and the right one. "standard.set"
    // beside "standard.SET" gives two matches and fails.
    if (found != std::vector<std::string>{setPath})
      return ::testing::AssertionFailure() << saved << ": the set name " << setName << " finds "
                                           << found.size() << " files, not just " << setPath;
  }

  if (withFiles)
    if (auto outside = CheckOutsideScores(); !outside) return outside;
  const ScoreTable& table = g.scores().Table();
  if (nameToFind_) {
    bool entered = std::any_of(table.begin(), table.end(), [&](const ScoreRecord& entry) {
      return FieldText(entry.Name) == *nameToFind_;
    });
    // Scores another program entered meanwhile may leave no room for it in the table as the
    // file now holds it: then every entry there scores at least as much.
    bool outranked = std::all_of(table.begin(), table.end(), [&](const ScoreRecord& entry) {
      return entry.Score >= scoreToFind_;
    });
    // For a score of 500 a missing name is accepted if each entry has 500 or more; a single entry
    // of 400 means there was room, and the check fails. A tie counts as outranked.
    if (!entered && !outranked)
      return ::testing::AssertionFailure()
             << "the name \"" << *nameToFind_ << "\" entered for a top score is not in the table";
    // Later scores may rightly push the name out, so it is looked for only once.
    nameToFind_.reset();
  }
  if (scoresJustReset_) {
    // Starts at 1 because the first entry survives a reset; all others must have no score and no
    // name.
    for (std::size_t k = 1; k < table.size(); ++k)
      if (table[k].Score != 0 || !FieldText(table[k].Name).empty())
        return ::testing::AssertionFailure() << "entry " << k + 1 << " kept after Reset Scores";
    scoresJustReset_ = false;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ConfirmedRecord::CheckFile(const std::string& path) const {
  // at() throws for a path not on record, so callers pass keys taken from `sets_`.
  const Grids& want = sets_.at(path);
  if (!std::filesystem::exists(path)) {
    // A set whose boards are all gone may have no file; with even one board on record the file
    // must exist.
    if (want.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the set " << path << " has no file, but " << want.size() << " boards confirmed";
  }
  return SameBoards(FromFile(path), want, "the file " + path);
}

::testing::AssertionResult ConfirmedRecord::CheckOutsideScores() const {
  if (outsideNames_.empty()) return ::testing::AssertionSuccess();
  // The newest entries from outside rank above everything else: all but a tenth is there.
  std::optional<ScoreTable> table = DecodeScoreTable(ReadBytes(home_ + "/topScore.scr"));
  if (!table) return ::testing::AssertionFailure() << "the score file holds no table";
  const std::size_t newest = std::min<std::size_t>(outsideNames_.size(), 9);
  // Names are stored oldest first, so the newest are at the end: with 12 names k runs from 3 to
  // 11, with 3 names from 0 to 2.
  for (std::size_t k = outsideNames_.size() - newest; k < outsideNames_.size(); ++k)
    if (std::none_of(table->begin(), table->end(), [&](const ScoreRecord& entry) {
          return FieldText(entry.Name) == outsideNames_[k];
        }))
      return ::testing::AssertionFailure() << "the score file lost the entry \"" << outsideNames_[k]
                                           << "\" made by another program";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ConfirmedRecord::CheckAllFiles() const {
  // Unlike Check this makes no exception for the loaded set or one being created, so it suits a
  // moment when each recorded set should be on disk.
  for (const auto& entry : sets_)
    if (auto file = CheckFile(entry.first); !file) return file;
  return CheckOutsideScores();
}

}  // namespace wyrm::test
