// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "posix/PosixFileStore.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"
#include "tests/support/ReplayCheck.h"
#include "tests/support/SlowCopy.h"
#include "ui/Commands.h"

// The whole game played for a long time by a random player with a fixed seed: turns, pauses,
// stops with and without saving, resumed games, board commands, keys held down, editor
// strokes, the editor's buttons clicked or given Enter wherever the keyboard is, closes given
// up with the editor open, score windows and window resizes, every question answered at
// random; and now and then another program (a second copy of the game, wyrmset, a plain copy,
// at once or slowly in pieces) changes the loaded set's file or the score file, which goes
// into the player's record too.
// The game-state invariants and the record are checked after every tick and every action.
//
//   WYRM_SOAK_TICKS=5000000 WYRM_SOAK_SEED=7 build/tests/wyrm_tests --gtest_filter='Soak.*'
//
// WYRM_SOAK_TRACE=N prints the state after every action from action N on, to follow a finding.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

class RandomPlayer {
 public:
  RandomPlayer(GameHarness& h, unsigned seed)
      : record(h.home.path()),
        replays(h.home.path()),
        h_(h),
        g_(*h.game),
        slowCopy_(h.clock),
        rng_(seed),
        keyRng_(seed),
        traceFrom_(EnvNumber("WYRM_SOAK_TRACE", -1)) {
    h_.dialogs.whileModal = [this] { AnswerNextQuestion(); };
  }
  ~RandomPlayer() { h_.dialogs.whileModal = nullptr; }

  // Plays until `ticks` timer ticks have run or an invariant breaks.
  void Play(long ticks) {
    // A game that will not run must not keep the player busy for ever.
    long ticksBefore = 0, actionsBefore = 0;
    while (ticksRun < ticks && !broken) {
      if (ticksRun != ticksBefore) ticksBefore = ticksRun, actionsBefore = actions;
      if (actions - actionsBefore > 5000) {
        ADD_FAILURE() << "no tick ran in 5000 actions, after " << ticksRun << " ticks";
        broken = true;
        return;
      }
      Act();
      CheckLostKeyboardHolds();
      Observe();
      if (traceFrom_ >= 0 && actions >= traceFrom_)
        std::printf("%ld %s | %s\n", actions, recent_.back().c_str(), StateLine().c_str());
      Check("after " + recent_.back());
    }
  }

  // A game held by a keyboard lost while a dialog was up does not run at the end of the action
  // that asked, unless a board began meanwhile (a new game, say) or the game ended.
  void CheckLostKeyboardHolds() {
    if (!lostInDialog_ || broken) return;
    lostInDialog_ = false;
    const Game& game = g_.game();
    if (game.IsRunning() && !game.field.Intro && h_.host.TimerRunning()) {
      ADD_FAILURE() << "after " << recent_.back()
                    << ", a game paused by the keyboard lost in its dialog runs without Continue";
      broken = true;
    }
  }

  // The game's counters, flags and pieces on one line.
  std::string StateLine() const {
    std::ostringstream s;
    s << "board " << (g_.game().loaded.CurrentBoard ? g_.game().loaded.CurrentBoard->Number : -999)
      << " lvl " << g_.game().round.Level << " lives " << g_.game().round.Lives << " apples "
      << g_.game().field.ApplesLeft << "/" << g_.game().field.ApplesOnBoard << " head "
      << g_.game().field.HeadX << "," << g_.game().field.HeadY << " cell "
      << CodeValue(g_.game().field.HeadCell) << " InGame " << g_.game().round.InGame << " Ending "
      << g_.game().field.Ending << " Intro " << g_.game().field.Intro << " growth "
      << g_.game().field.Growth << " bar " << g_.game().bar.BarUsed << "/"
      << g_.game().bar.BarLength << " segments";
    for (const auto& seg : g_.game().field.Segments) s << " " << seg->X << "," << seg->Y;
    return s.str();
  }

  // The state that must come out the same for the same seed. Paths are given relative to the
  // game's folder, which differs from run to run.
  std::string Fingerprint() const {
    std::ostringstream s;
    s << Relative(g_.game().loaded.SetPath) << " lvl " << g_.game().round.Level << "/"
      << g_.game().StartLevel << " score " << g_.game().round.Score << " top "
      << g_.game().round.TopScore << " time " << g_.game().round.GameTime << " lives "
      << g_.game().round.Lives << " apples " << g_.game().field.ApplesLeft << "/"
      << g_.game().field.ApplesOnBoard << " head " << g_.game().field.HeadX << ","
      << g_.game().field.HeadY << " dir " << DirectionIndex(g_.game().field.Direction) << " flags "
      << g_.game().round.InGame << g_.game().field.Ending << g_.game().field.Intro
      << g_.game().loaded.SetLoaded << " segments " << g_.game().field.Segments.size() << " ticks "
      << ticksRun << "\n";
    for (int i = 0; i < g_.game().loaded.Boards.Count(); ++i) {
      const Board& b = *g_.game().loaded.Boards.At(i);
      s << "board " << b.Number << ":";
      for (const auto& column : b.Grid)
        for (CellCode cell : column) s << static_cast<char>('0' + CodeValue(cell));
      s << "\n";
    }
    for (std::uint8_t byte : EncodeScoreTable(g_.scores().Table())) s << int(byte) << ",";
    s << "\n";
    for (const auto& entry : h_.dialogs.log) s << Relative(entry) << "\n";
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(h_.home.path())) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      s << Relative(f) << ":";
      for (std::uint8_t byte : ReadBytes(f)) s << int(byte) << ",";
      s << "\n";
    }
    return s.str();
  }

  // What the run went through, for the log.
  std::string Summary() const {
    std::ostringstream s;
    for (const auto& [kind, count] : tally) s << " " << kind << " " << count << ";";
    s << " files at the end:";
    for (auto& e : fs::directory_iterator(h_.home.path())) s << " " << e.path().filename().string();
    return s.str();
  }

  ConfirmedRecord record;             // what the player confirmed
  ReplayCheck replays;                // every game played again from its record
  std::map<std::string, long> tally;  // actions by kind
  long ticksRun = 0;
  long checks = 0;
  long actions = 0;
  bool broken = false;
  // Another program wrote the score file, and the game has not read it since.
  bool scoresChangedOutside = false;

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  void Note(std::string action) {
    ++actions;
    ++tally[action.starts_with("command") || action.starts_with("press")
                ? action
                : action.substr(0, action.find_first_of(" ,"))];
    recent_.push_back(std::move(action));
    if (recent_.size() > 40) recent_.pop_front();
  }

  std::string Relative(std::string text) const {
    const std::string& home = h_.home.path();
    for (auto at = text.find(home); at != std::string::npos; at = text.find(home))
      text.replace(at, home.size(), "~");
    return text;
  }

  void Check(const std::string& when) {
    if (broken) return;
    ++checks;
    ::testing::AssertionResult ok = GameInvariantsHold(g_);
    if (ok && g_.game().round.InGame && g_.game().loaded.CurrentBoard) {
      if (BoardIsStarting()) TakeCleanGrid();
      if (haveClean_) ok = BoardHoldsOnlyItsPieces(g_, clean_);
    }
    if (!g_.game().round.InGame) haveClean_ = false;
    if (ok && !g_.game().round.InGame && g_.game().field.Head == nullptr) ok = BoardsArePlain();
    if (ok) ok = replays.Check(g_);
    // Behind a question the action that asked it is not over, and its change not yet in the
    // record: the record waits for the action's end. A set file half copied holds no set.
    if (ok && !insideQuestion_) ok = record.Check(g_, when != kAfterATick && !slowCopy_.Busy());
    if (ok) return;
    broken = true;
    std::ostringstream trail;
    for (const auto& a : recent_) trail << "  " << a << "\n";
    ADD_FAILURE() << ok.message() << "\n"
                  << when << ", tick " << ticksRun << ", action " << actions << "\n"
                  << StateLine() << "\nthe latest actions:\n"
                  << trail.str();
  }

  // What the player confirmed in the action just taken goes into the record: an editor that
  // appeared or went away without its Save, the questions answered and the names typed.
  void Observe() {
    if (scoresChangedOutside) {
      auto table = EncodeScoreTable(g_.scores().Table());
      scoresChangedOutside = ReadBytes(h_.File("topScore.scr")) !=
                             std::vector<std::uint8_t>(table.begin(), table.end());
    }
    bool editorOpen = !h_.host.OwnedWindows("Board").empty();
    if (editorOpen && !record.EditorOpen()) editorBase_ = RecordOf(g_.game().loaded.Boards);
    if (editorOpen && !record.EditorOpen())
      record.EditorOpened(g_.game().loaded.SetPath, g_.sets().Creating().has_value());
    if (!editorOpen && record.EditorOpen()) record.EditorClosed(false, 0, {});

    // In the order they were answered: a game can end, and a name be entered, behind the
    // question of a Reset that then clears it.
    const FakeDialogs& d = h_.dialogs;
    bool dropped = false;  // a change of the player's given up for another program's, just now
    while (seenMessages_ < d.messages.size() || seenInputs_ < d.inputs.size()) {
      const bool messageFirst =
          seenInputs_ == d.inputs.size() ||
          (seenMessages_ < d.messages.size() &&
           d.messages[seenMessages_].answered < d.inputs[seenInputs_].answered);
      if (messageFirst) {
        const FakeDialogs::Message& m = d.messages[seenMessages_];
        if (m.text.find("will be lost") != std::string::npos && m.answer == Answer::Ok)
          record.ChangesLost(SetPathAt(seenMessages_, false));
        if (m.text == "Clear the top scores?" && m.answer == Answer::Yes) record.ScoresReset();
        if (!m.choices.empty()) {
          ++tally["(conflict: " + m.choices[m.chosen].substr(0, 8) + ")"];
          dropped |= m.choices[m.chosen] == "Keep Theirs" || m.choices[m.chosen] == "Throw Away";
        }
        if (dropped && m.text.find("both changes") != std::string::npos) {
          ADD_FAILURE() << "told \"" << m.text << "\" after a change was dropped";
          broken = true;
        }
        ++seenMessages_;
      } else {
        const FakeDialogs::Input& in = d.inputs[seenInputs_];
        if (in.prompt == "Enter name of game:" && in.answer && IsFileName(*in.answer))
          record.GameSaved(*in.answer, SetPathAt(seenInputs_, true));
        if (in.prompt == "Enter Name:")
          record.NameEntered(in.answer.value_or(""), g_.game().round.Score);
        ++seenInputs_;
      }
    }
  }

  // Names of saved games: 1 to 8 letters, digits, "_" or "-".
  static bool IsFileName(const std::string& name) {
    return !name.empty() && name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
  }

  // The set in play when question `index` (an input, or a message) was asked.
  std::string SetPathAt(std::size_t index, bool input) const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
      if ((input ? it->inputs : it->messages) == index) return it->setPath;
    return g_.game().loaded.SetPath;
  }

  // Between games every board holds only what a board file holds: the game took its pieces
  // away.
  ::testing::AssertionResult BoardsArePlain() const {
    for (int i = 0; i < g_.game().loaded.Boards.Count(); ++i) {
      const Board& b = *g_.game().loaded.Boards.At(i);
      for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
          if (b.Grid[x][y] != CellCode::Empty && b.Grid[x][y] != CellCode::Wall)
            return ::testing::AssertionFailure()
                   << "no game, yet board " << b.Number << " holds " << CodeValue(b.Grid[x][y])
                   << " at " << x << "," << y;
    }
    return ::testing::AssertionSuccess();
  }

  // A board's countdown with the fresh snake on the entrance: nothing has moved yet.
  bool BoardIsStarting() const {
    return g_.game().field.Intro && g_.game().field.Head != nullptr &&
           g_.game().field.Segments.size() == 1 && g_.game().field.Head->Ahead == nullptr;
  }

  // The board as its play began: the grid without the first apple, which lies on an empty
  // cell. Later in the board's play every change must be one of the game's pieces. (Boards
  // may be edited between and during games, so the grid is taken afresh at each start.)
  void TakeCleanGrid() {
    clean_ = g_.game().field.Shown();
    for (const AppleNode* a = g_.game().field.Apples.get(); a; a = a->Next.get())
      clean_[a->X][a->Y] = CellCode::Empty;
    haveClean_ = true;
  }

  static constexpr const char* kAfterATick = "after a tick";

  void Tick(int count) {
    for (int i = 0; i < count && !broken; ++i) {
      if (!h_.host.TimerRunning()) return;
      h_.Tick();
      ++ticksRun;
      if (traceFrom_ >= 0 && actions >= traceFrom_)
        std::printf("  tick | %s\n", StateLine().c_str());
      Check(kAfterATick);
    }
  }

  void Act() {
    bool running = h_.host.TimerRunning();
    // A player with the editor or a score window open mostly works in it.
    bool ownedOpen = std::any_of(h_.host.owned.begin(), h_.host.owned.end(),
                                 [](const FakeOwnedWindow* w) { return !w->closed; });
    if (ownedOpen && Chance(0.3)) return OwnedWindowAction();
    if (!h_.host.OwnedWindows("Board").empty() && Chance(0.01)) return CloseAndGoBack();
    // While the player draws, another program's change may meet the very board drawn.
    if (!h_.host.OwnedWindows("Board").empty() && Chance(0.02)) return OutsideWrite();
    int roll = Roll(1000);
    if (running && roll < 700) {
      Note("tick");
      return Tick(1 + Roll(40));
    }
    if (running && roll < 850) return Turn();
    if (!running && g_.game().round.InGame && roll < 600) return Command(CommandId::Continue);
    if (!running && !g_.game().round.InGame && roll < 400) return Command(CommandId::NewGame);
    if (roll < 870) return PressKey();
    if (roll < 960) return RandomCommand();
    if (roll < 990) return OwnedWindowAction();
    if (roll < 994) return OutsideWrite();
    return Resize();
  }

  // A key held down: the press, then the keyboard's repeats, one every 30 ms, so a tick
  // falls between every second pair of them (none while Delete is held, whose one deletion
  // the record learns only at the end of the run).
  void Hold(Key key, int repeats) {
    g_.OnKeyDown(key, false);
    for (int i = 0; i < repeats && !broken; ++i) {
      g_.OnKeyDown(key, true);
      if (i % 2 == 1 && key != Key::Delete) Tick(1);
    }
  }

  int Repeats() { return Chance(0.4) ? 1 + Roll(40) : 0; }

  static std::string Held(int repeats) {
    return repeats == 0 ? "" : " held for " + std::to_string(repeats) + " repeats";
  }

  void Turn() {
    switch (Roll(4)) {
      case 0:
      case 1: {
        Key key = Roll(2) == 0 ? Key::Left : Key::Right;
        int repeats = Chance(0.2) ? 1 + Roll(3) : 0;
        Note(std::string(key == Key::Left ? "key Left" : "key Right") + Held(repeats));
        return Hold(key, repeats);
      }
      case 2:
        Note("left button");
        return g_.OnLeftButtonReleased();
      default:
        Note("right button");
        return g_.OnRightButtonReleased();
    }
  }

  void PressKey() {
    // Space: a key the game window has no use for (steering by turns). F11: the window in and
    // out of full screen, its cells another size, in a game or a replay.
    static constexpr Key kKeys[] = {Key::Up,     Key::Down, Key::PageUp, Key::PageDown, Key::Insert,
                                    Key::Delete, Key::F10,  Key::Space,  Key::F11};
    Key key = kKeys[Roll(std::size(kKeys))];
    int repeats = Repeats();
    Note("key " + KeyName(key) + Held(repeats));
    MaybeDeleting(key == Key::Delete, [&] { Hold(key, repeats); });
  }

  // Runs a Delete and records the shown board as deleted when it went: the player sees it go.
  template <typename Action>
  void MaybeDeleting(bool deleting, Action action) {
    const Board* shown = deleting ? g_.game().loaded.ShownBoard : nullptr;
    std::int16_t number = shown ? shown->Number : 0;
    std::string set = g_.game().loaded.SetPath;
    action();
    if (shown && number != 1 && g_.game().loaded.SetPath == set &&
        !g_.game().loaded.Boards.FindNumber(number))
      record.BoardDeleted(set, number);
  }

  void Command(CommandId id) {
    Note("command " + std::to_string(Number(id)));
    if (MayOpenASet(id)) slowCopy_.Finish();
    std::string set = g_.game().loaded.SetPath;
    MaybeDeleting(id == CommandId::DeleteBoard, [&] { g_.OnCommand(id); });
    if (g_.game().loaded.SetPath != set) ++tally["(set changed)"];
    if (id == CommandId::SavedGame && g_.game().round.InGame) ++tally["(saved game resumed)"];
  }

  // The game reads a set it opens at once, whatever another program is doing to the file; it
  // is the game's later writes that must wait for a copy to end. A copy under way ends before
  // a command that may open a set, or a button of the editor of a set being created.
  bool MayOpenASet(CommandId id) const {
    return id == CommandId::OpenBoardSet || id == CommandId::SavedGame ||
           id == CommandId::CreateBoardSet ||
           (id == CommandId::NewGame && !g_.game().loaded.SetLoaded);
  }

  // Any command the menu offers now, except leaving the program.
  void RandomCommand() {
    std::vector<CommandId> offered;
    for (CommandId id : h_.host.EnabledCommands())
      if (id != CommandId::Quit) offered.push_back(id);
    if (!offered.empty()) Command(offered[Roll(static_cast<int>(offered.size()))]);
  }

  void OwnedWindowAction() {
    std::vector<FakeOwnedWindow*> open;
    for (FakeOwnedWindow* w : h_.host.owned)
      if (!w->closed) open.push_back(w);
    if (open.empty()) return RandomCommand();
    FakeOwnedWindow& w = *open[Roll(static_cast<int>(open.size()))];
    if (g_.sets().Creating()) slowCopy_.Finish();
    int roll = Roll(10);
    if (roll < 6) {
      // A stroke, sometimes wandering off the window.
      auto point = [&] {
        return Point{Roll(w.surface.width() + 40) - 20, Roll(w.surface.height() + 40) - 20};
      };
      Note("stroke in " + w.look.caption);
      w.MouseDown(point());
      for (int i = Roll(12); i > 0; --i) w.MouseMove(point());
      w.MouseUp(point());
      // Now and then a stroke taken back or done again, the modifiers right or wrong.
      static constexpr Modifiers kHeld[] = {Modifiers::Control,
                                            Modifiers::Control | Modifiers::Shift, Modifiers::Shift,
                                            Modifiers::None};
      for (int i = keyRng_() % 4; i > 0; --i) {
        Key key = keyRng_() % 2 ? Key::Z : Key::Y;
        Modifiers held = kHeld[keyRng_() % std::size(kHeld)];
        Note("key " + KeyName(key) + " held " + std::to_string(static_cast<unsigned>(held)) +
             " in " + w.look.caption);
        w.KeyDown(key, held);
      }
    } else if (roll < 9 && !w.look.buttons.empty()) {
      // A button clicked, or Enter on whichever button the keyboard is on after some Tabs.
      const bool byKeyboard = Chance(0.5);
      if (byKeyboard)
        for (int i = Roll(3); i > 0; --i) w.Tab();
      const std::string text =
          byKeyboard ? w.FocusedButton()->text
                     : w.look.buttons[Roll(static_cast<int>(w.look.buttons.size()))].text;
      Note((byKeyboard ? "enter on " : "press ") + text + " in " + w.look.caption);
      const EditedBoard edited = Edited();
      const std::int16_t number = edited.EditNumber;
      const BoardGrid grid = edited.EditGrid;
      const std::size_t asked = h_.dialogs.messages.size();
      const std::optional<BoardGrid> fileBefore = FileRecord();
      if (byKeyboard) {
        w.PressEnter();
      } else {
        for (const ButtonSpec& b : w.look.buttons)
          if (b.text == text) w.Press(b.id);
      }
      if (text == "Save" && w.closed) RecordSave(asked, number, grid, fileBefore);
      // Cancel chosen: from here on the drawing must be in no set and no file.
      if (text == "Cancel" && record.EditorOpen()) record.EditorClosed(false, 0, {});
    } else if (w.look.closeBox) {
      Note("close " + w.look.caption + " from its frame");
      w.CloseFromFrame();
    }
  }

  // The editor's board as the loaded set's file holds it, or as `boards` do.
  std::optional<BoardGrid> RecordOf(const BoardSet& boards) const {
    const Board* board = boards.FindNumber(Edited().EditNumber);
    return board ? std::optional(board->Grid) : std::nullopt;
  }
  std::optional<BoardGrid> FileRecord() const {
    const std::string& set = g_.game().loaded.SetPath;
    if (g_.sets().Creating() || !fs::is_regular_file(set)) return std::nullopt;
    // A copy under way is the other program's change as a whole, not the part written so far.
    const bool copying = slowCopy_.Busy() && slowCopy_.Path() == set;
    BoardSet boards;
    boards.AddBoardsToSet(DecodeBoardSet(copying ? slowCopy_.Bytes() : ReadBytes(set)).boards);
    return RecordOf(boards);
  }

  // The editor's Save closed it: its board went where the player's answer to a conflict with
  // another program put it, if one was asked (the latest is the editor's own board's).
  void RecordSave(std::size_t asked, std::int16_t number, const BoardGrid& grid,
                  const std::optional<BoardGrid>& fileBefore) {
    const auto& messages = h_.dialogs.messages;
    const bool question = std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(asked),
                                      messages.end(), [](auto& m) { return !m.choices.empty(); });
    // What another program did to this board while it was drawn is never undone unasked.
    if (!question && fileBefore != editorBase_) {
      ADD_FAILURE() << "the Save of board " << number
                    << " replaced another program's change to it without asking";
      broken = true;
    }
    for (std::size_t k = messages.size(); k > asked; --k) {
      const FakeDialogs::Message& m = messages[k - 1];
      if (m.choices.empty()) continue;
      const std::string& chosen = m.choices[m.chosen];
      if (chosen == "Keep Theirs" || chosen == "Throw Away")
        return record.EditorClosed(false, 0, {});
      if (chosen.starts_with("Store as Board "))
        number = static_cast<std::int16_t>(std::stoi(chosen.substr(15)));
      break;
    }
    record.EditorClosed(true, number, grid);
  }

  // Another program writes between the player's actions: under the lock and by a rename as
  // the game and wyrmset write, or straight into the file as cp does, at once or (a set) in
  // pieces with pauses short enough for the game to wait for. The pieces land only while the
  // game waits, so the game's next write of the set meets the copy half done; a copy still
  // going ends before the next program starts.
  void OutsideWrite() {
    slowCopy_.Finish();
    const int manner = Roll(3);
    auto write = [&](const std::string& path, std::span<const std::uint8_t> bytes) {
      if (manner == 2 && path != h_.File("topScore.scr")) {
        const std::size_t pieces = 2 + static_cast<std::size_t>(Roll(4));
        const std::size_t piece = bytes.size() / pieces + static_cast<std::size_t>(Roll(1924));
        Note("slow copy in pieces of " + std::to_string(piece));
        return slowCopy_.Start(path, {bytes.begin(), bytes.end()}, piece,
                               std::chrono::milliseconds(50 + Roll(300)));
      }
      if (manner != 0) return WriteBytes(path, {bytes.begin(), bytes.end()});
      PosixFileStore files;
      FileLock lock = files.LockFor(path);
      EXPECT_FALSE(files.WriteFile(path, bytes));
    };
    const std::string set = g_.game().loaded.SetPath;
    if (Chance(0.6) && g_.game().loaded.SetLoaded && !g_.sets().Creating().has_value() &&
        fs::is_regular_file(set)) {
      BoardSet boards;
      boards.AddBoardsToSet(DecodeBoardSet(ReadBytes(set)).boards);
      // Same number: the other program changes the very board the player is drawing.
      const std::optional<std::int16_t> drawn =
          g_.sets().Editor() && Chance(0.5) ? std::optional(Edited().EditNumber) : std::nullopt;
      Board* drawnThere = drawn ? boards.FindNumber(*drawn) : nullptr;
      if (boards.Count() > 1 && (drawnThere ? Chance(0.5) : Chance(0.3))) {
        Board* gone = drawnThere ? drawnThere : boards.At(Roll(boards.Count()));
        const std::int16_t number = gone->Number;
        boards.Discard(gone);
        Note(std::string(drawn ? "outside same-number" : "outside") + " delete " +
             std::to_string(number));
        record.SetChangedOutside(set, number, std::nullopt, g_.game().loaded.Boards);
      } else {
        const auto number = drawn.value_or(static_cast<std::int16_t>(1 + Roll(40)));
        BoardGrid grid = OpenField();
        for (int walls = Roll(30); walls > 0; --walls)
          grid[1 + Roll(13)][1 + Roll(28)] = CellCode::Wall;
        Note(std::string(drawn ? "outside same-number" : "outside") + " store " +
             std::to_string(number));
        record.SetChangedOutside(set, number, grid, g_.game().loaded.Boards);
        if (Board* there = boards.FindNumber(number))
          there->Grid = grid;
        else
          boards.AddBoardToSet(std::make_unique<Board>(number, grid));
      }
      write(set, EncodeBoardSet(boards));
      return;
    }
    const std::string scores = h_.File("topScore.scr");
    ScoreTable table = DecodeScoreTable(ReadBytes(scores)).value_or(DefaultScoreTable());
    ScoreRecord entry{};
    const std::string name = "Out" + std::to_string(++outsideScores_);
    SetFieldText(entry.Name, name);
    entry.Score = 1'000'000 + outsideScores_;
    InsertScore(table, entry.Score, entry);
    Note("outside score " + name);
    record.ScoreEnteredOutside(name);
    write(scores, EncodeScoreTable(table));
    scoresChangedOutside = true;
  }

  // The window's close asked for with the editor open, and "go back to the game" answered:
  // the window, the editor and its drawing stay, and a running game runs on (unless the
  // keyboard was lost meanwhile: then it waits for Continue).
  void CloseAndGoBack() {
    Note("close, then go back");
    const bool wasRunning = h_.host.TimerRunning();
    const BoardGrid grid = EditorBoard(g_).EditGrid;
    forcedAnswer_ = Answer::Cancel;
    h_.Close();
    if (h_.host.closed || h_.host.OwnedWindows("Board").empty() ||
        EditorBoard(g_).EditGrid != grid ||
        h_.host.TimerRunning() != (wasRunning && !lostInDialog_)) {
      ADD_FAILURE() << "going back did not leave the game, the editor and its drawing as they were";
      broken = true;
    }
  }

 public:
  // The run's end: the window closed by the player. An editor still open is settled first,
  // its board stored or thrown away at random; the record learns which.
  void CloseTheWindow() {
    h_.dialogs.whileModal = nullptr;
    slowCopy_.Finish();
    FakeOwnedWindow* editor =
        h_.host.OwnedWindows("Board").empty() ? nullptr : h_.host.OwnedWindows("Board")[0];
    const bool store = Chance(0.5);
    const EditedBoard edited = Edited();
    const std::int16_t number = edited.EditNumber;
    const BoardGrid grid = edited.EditGrid;
    const std::string set = g_.game().loaded.SetPath;
    const bool existed = fs::exists(set);
    const std::vector<std::uint8_t> before = existed ? ReadBytes(set) : std::vector<std::uint8_t>{};
    h_.dialogs.answers.clear();
    if (editor) h_.dialogs.answers.push_back(store ? Answer::Yes : Answer::No);
    h_.dialogs.answers.push_back(Answer::Cancel);  // a game in progress is not saved
    // Asked whether to store a board that cannot be finished: yes, anyway.
    h_.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(kAcceptButton); }};
    // Another program's change to the board being stored: the first answer, which stores it.
    h_.dialogs.choiceAnswers = {std::string()};
    const std::size_t asked = h_.dialogs.messages.size();
    const std::optional<BoardGrid> fileBefore = FileRecord();
    h_.Close();
    if (!editor) return;
    std::printf("  at the end the board in the editor was %s\n", store ? "stored" : "thrown away");
    if (store)
      RecordSave(asked, number, grid, fileBefore);
    else
      record.EditorClosed(false, number, grid);
    // Thrown away, the drawing reached no file: the set's is as it was.
    if (!store) {
      EXPECT_EQ(fs::exists(set), existed) << set;
      if (existed) {
        EXPECT_EQ(ReadBytes(set), before) << set;
      }
    }
  }

 private:
  void Resize() {
    int roll = Roll(10);
    if (roll == 0) {
      Note("minimise");
      h_.host.minimized = true;
      return h_.host.Resize(160, 40, SizeKind::Minimized);
    }
    h_.host.minimized = false;
    int width = roll == 1 ? 1 + Roll(120) : 200 + Roll(1200);
    int height = roll == 1 ? 1 + Roll(100) : 150 + Roll(900);
    SizeKind kind = roll == 2 ? SizeKind::Maximized : SizeKind::Normal;
    Note("resize " + std::to_string(width) + "x" + std::to_string(height));
    h_.host.Resize(width, height, kind);
  }

  // One of the answers the message box offers.
  Answer RandomAnswer(std::optional<MessageButtons> buttons) {
    switch (buttons.value_or(MessageButtons::OkCancel)) {
      case MessageButtons::YesNo:
        return Chance(0.5) ? Answer::Yes : Answer::No;
      case MessageButtons::SaveDiscardCancel:
      case MessageButtons::RetryDiscardCancel: {
        static constexpr Answer kAnswers[] = {Answer::Yes, Answer::No, Answer::Cancel};
        return kAnswers[Roll(3)];
      }
      default:
        return Chance(0.6) ? Answer::Ok : Answer::Cancel;
    }
  }

  // Every question gets a fresh random answer of each kind; the one asked takes its own.
  void AnswerNextQuestion() {
    FakeDialogs& d = h_.dialogs;
    modals_.push_back({d.inputs.size(), d.messages.size(), g_.game().loaded.SetPath});
    if (modals_.size() > 64) modals_.pop_front();
    // Now and then the player switches to another program while a dialog is up: a game in
    // progress then waits for their Continue, whatever the dialog is answered.
    if (Chance(0.05)) {
      ++tally["(keyboard lost in a dialog)"];
      if (g_.game().round.InGame) lostInDialog_ = true;
      g_.OnKeyboardLost();
    }
    d.answers = {forcedAnswer_ ? *forcedAnswer_ : RandomAnswer(d.asking)};
    forcedAnswer_.reset();
    // A question answered by a choice: one of them, or Escape now and then.
    d.choiceAnswers.clear();
    if (!d.askingChoices.empty())
      d.choiceAnswers.push_back(
          Chance(0.1)
              ? std::nullopt
              : std::optional(d.askingChoices[Roll(static_cast<int>(d.askingChoices.size()))]));

    static const char* kNames[] = {"race", "Zed", "a", "12345678", "lvl2", "bad.name", "", "x y"};
    d.inputAnswers.clear();
    if (Chance(0.85))
      d.inputAnswers.push_back(std::string(kNames[Roll(std::size(kNames))]));
    else
      d.inputAnswers.push_back(std::nullopt);

    std::vector<std::optional<std::string>> paths = {std::nullopt, h_.File("missing.set"),
                                                     h_.home.path()};
    std::vector<std::string> files;
    // A set half copied is not opened: the game reads what it opens at once. Nor is the last
    // game's replay: opened as a set it gives boards of any cell codes, which the checks
    // here cannot tell from a broken game.
    for (auto& e : fs::directory_iterator(h_.home.path()))
      if ((!slowCopy_.Busy() || e.path().string() != slowCopy_.Path()) &&
          e.path().extension() != ".wyrmreplay")
        files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    paths.insert(paths.end(), files.begin(), files.end());
    d.fileAnswers = {paths[Roll(static_cast<int>(paths.size()))]};

    int presses = Roll(6);
    int ending = Roll(3);
    unsigned scriptSeed = static_cast<unsigned>(rng_());
    d.dialogScripts.clear();
    d.dialogScripts.push_back([presses, ending, scriptSeed](FakeDialogHost& dialog) {
      std::mt19937 local(scriptSeed);
      std::vector<int> buttons;
      for (const ControlTemplate& c : dialog.dialog.controls)
        if ((c.kind == ControlKind::Button || c.kind == ControlKind::DefaultButton) && c.id != 0)
          buttons.push_back(c.id);
      for (int i = 0; i < presses && !buttons.empty() && !dialog.result; ++i)
        dialog.Press(buttons[local() % buttons.size()]);
      if (dialog.result) return;
      if (ending == 0) dialog.PressEnter();
      if (!dialog.result) dialog.PressEscape();
    });

    // The timer keeps ticking behind a dialog that leaves it running.
    Note("question, answers ready: " + AnswerName(d.answers.front().value()) + ", " +
         d.inputAnswers.front().value_or("(cancel)") + ", " +
         Relative(d.fileAnswers.front().value_or("(cancel)")) + ", " + std::to_string(presses) +
         " presses");
    if (Chance(0.5)) {
      insideQuestion_ = true;
      Tick(Roll(4));
      insideQuestion_ = false;
    }
  }

  // The board in the open editor; none open, an empty one.
  EditedBoard Edited() const {
    const BoardEditorWindow* editor = g_.sets().Editor();
    return editor ? editor->Edited() : EditedBoard{};
  }

  GameHarness& h_;
  GameWindow& g_;
  SlowCopy slowCopy_;  // another program copying a set in pieces
  std::mt19937 rng_;
  std::mt19937 keyRng_;  // the owned windows' keys, apart from the rest of the run
  std::deque<std::string> recent_;
  struct Modal {
    std::size_t inputs, messages;  // asked before it
    std::string setPath;
  };
  std::deque<Modal> modals_;  // the latest questions, with the set in play as each was asked
  std::size_t seenMessages_ = 0, seenInputs_ = 0;
  BoardGrid clean_{};  // the current board as its play began
  bool haveClean_ = false;
  long traceFrom_;  // print the state after every action from this one on (-1: never)
  long outsideScores_ = 0;
  bool insideQuestion_ = false;
  bool lostInDialog_ = false;  // a game in progress lost the keyboard in the last action's dialog
  // The board the open editor began from, as the game's set held it: none for a new number.
  std::optional<BoardGrid> editorBase_;
  std::optional<Answer> forcedAnswer_;  // the answer the next message box gets, not a random one
};

TEST(Soak, ARandomPlayerNeverBreaksTheGameState) {
  const long ticks = EnvNumber("WYRM_SOAK_TICKS", 200000);
  const unsigned seed = static_cast<unsigned>(EnvNumber("WYRM_SOAK_SEED", 20240601));
  GameHarness h;
  RandomPlayer player(h, seed);
  player.Play(ticks);
  EXPECT_FALSE(player.broken) << "seed " << seed;
  EXPECT_GE(player.ticksRun, ticks);
  std::printf("soak: seed %u, %ld ticks, %ld actions, %ld invariant checks, %s\n  %s\n", seed,
              player.ticksRun, player.actions, player.checks,
              player.broken ? "BROKEN" : "no violation", player.Summary().c_str());
  std::printf("  confirmed:");
  for (const auto& [kind, count] : player.record.tally)
    std::printf(" %s %ld;", kind.c_str(), count);
  std::printf("\n");

  // The program still ends cleanly and leaves plain board files behind: every set's file
  // holds what the player confirmed for it, and the score table is the one in play.
  const auto table = EncodeScoreTable(h.game->scores().Table());
  const std::vector<std::uint8_t> scores(table.begin(), table.end());
  player.CloseTheWindow();
  EXPECT_TRUE(h.host.closed);
  EXPECT_TRUE(player.record.CheckAllFiles());
  // Every game was played again from its record, the one the close ended too.
  EXPECT_TRUE(player.replays.Check(*h.game));
  std::printf("  games replayed: %ld, skipped (the set changed during the game): %ld\n",
              player.replays.replayed, player.replays.skipped);
  EXPECT_GT(player.replays.replayed, 10);
  // Unless another program wrote the table since the game last did, it is the one in play.
  if (!player.scoresChangedOutside) {
    EXPECT_EQ(ReadBytes(h.File("topScore.scr")), scores);
  }
  for (auto& e : fs::directory_iterator(h.home.path())) {
    std::string ext = e.path().extension().string();
    if (ext != ".set" && ext != ".Set") continue;
    for (auto& board : DecodeBoardSet(ReadBytes(e.path().string())).boards)
      for (const auto& column : board->Grid)
        for (CellCode cell : column)
          ASSERT_TRUE(cell == CellCode::Empty || cell == CellCode::Wall)
              << e.path() << " board " << board->Number;
  }
}

// The same player under every turns and steering: queued turns over pauses, board starts
// and dialogs, and the arrows, P and Space meaning something else, break nothing either.
TEST(Soak, ARandomPlayerUnderEveryTurnsAndSteeringNeverBreaksTheGameState) {
  const long ticks = EnvNumber("WYRM_SOAK_TICKS", 200000) / 4;
  const unsigned seed = static_cast<unsigned>(EnvNumber("WYRM_SOAK_SEED", 20240601));
  for (TurnTiming turns : {TurnTiming::Immediate, TurnTiming::Queued})
    for (Steering steering : {Steering::Turns, Steering::Directions}) {
      SCOPED_TRACE(std::string(turns == TurnTiming::Queued ? "queued" : "immediate") + " " +
                   (steering == Steering::Directions ? "directions" : "turns"));
      GameHarness h;
      h.game->ChangePreferences({.turns = turns, .steering = steering});
      RandomPlayer player(h, seed);
      player.Play(ticks);
      EXPECT_FALSE(player.broken) << "seed " << seed;
      EXPECT_GE(player.ticksRun, ticks);
      player.CloseTheWindow();
      EXPECT_TRUE(player.record.CheckAllFiles());
      EXPECT_TRUE(player.replays.Check(*h.game));
      EXPECT_GT(player.replays.replayed, 0);
    }
}

TEST(Soak, TheSameSeedPlaysTheSameGame) {
  const long ticks = 30000;
  std::string first, second;
  for (std::string* fingerprint : {&first, &second}) {
    GameHarness h;
    RandomPlayer player(h, 99);
    player.Play(ticks);
    ASSERT_FALSE(player.broken);
    *fingerprint = player.Fingerprint();
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace wyrm::test
