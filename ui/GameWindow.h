// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/Game.h"
#include "game/GameRecord.h"
#include "platform/Platform.h"
#include "ui/BoardSetCommands.h"
#include "ui/CommandMenu.h"
#include "ui/GameTimer.h"
#include "ui/Input.h"
#include "ui/KeyTable.h"
#include "ui/PlayScreen.h"
#include "ui/PreferencesFile.h"
#include "ui/ReplayBoards.h"
#include "ui/SavedGames.h"
#include "ui/ScoreBook.h"
#include "ui/ScoreWindows.h"
#include "ui/SetCommandsWindow.h"
#include "ui/WatchedReplay.h"

namespace wyrm {

// The game's main window: it owns the Game (the state and the rules), the PlayScreen that
// shows it, the set's commands and every other piece of program state for the life of the
// program, and puts them together. The platform turns the desktop's messages into the
// WindowEvents calls below, each an Input applied in one place (Apply) through the commands
// (ui/Commands.h) and the key table, and changes the game only through the Game's named calls.
class GameWindow : public WindowEvents, public SetCommandsWindow {
 public:
  explicit GameWindow(const Platform& platform);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // --- Messages from the platform
  void OnSetUp() override;
  void OnPaint() override;
  void OnSize(int outerWidth, int outerHeight, SizeKind kind) override;
  void OnCommand(int commandId) override;
  void OnCommand(CommandId id) { OnCommand(Number(id)); }
  void OnKeyDown(Key key, bool autoRepeat) override;
  bool ListensTo(Key key) const override { return keys_.For(key).what != KeyAction::What::Nothing; }
  void OnLeftButtonReleased() override;
  void OnRightButtonReleased() override;
  void OnTimer(int timerId) override;
  bool OnCloseRequest() override;
  void OnKeyboardLost() override;
  bool OnDestroy() override;

  // Does what the player's input asks, at once.
  void Apply(const Input& input);
  // The keys' meanings; a player's choice may change them.
  KeyTable& keys() { return keys_; }

  // --- The screen
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow() override;
  // Gives the view the panel's state in words when it changed in a way worth saying.
  void SayState();

  // --- Starting, pausing and stopping
  void NewGame();
  // The board in play begins (again), or the lost game ends: what a tick that ended one
  // asks for.
  void BeginBoard();
  void PauseGame() override;
  void ContinueGame() override;
  void ResumeAfterQuestion() override;
  void StopGame() override;
  void QuitGame();

  // --- Replays (ui/WatchReplay.cpp)
  // The last game that ended, kept until the next one ends; null for none.
  const GameRecord* lastGame() const { return lastGame_ ? &*lastGame_ : nullptr; }
  // The last game's last board plays again in the window, as it went.
  void WatchLastBoard();
  // A replay file the player chooses, or the one at `path`, plays its whole game.
  void OpenReplay();
  void WatchReplayFile(const std::string& path);
  // The replay being watched; null for none.
  const WatchedReplay* replay() const { return replay_.get(); }

  // --- The pieces the commands run on: the set's commands (ui/BoardSetCommands.h), the
  // score book, the top scores windows and the saved games, given to read; the command
  // declarations (ui/Commands.cpp) reach them to act through CommandPieces.
  const BoardSetCommands& sets() const { return sets_; }

  // The last snake is lost: the game stops, and a score good enough is entered.
  void GameOver();
  const ScoreBook& scores() const { return scores_; }
  const ScoreWindows& scoreWindows() const { return scoreWindows_; }
  const SavedGames& savedGames() const { return savedGames_; }

  // --- The player's preferences (ui/Preferences.h)
  // Reads them from `path` (none: the defaults, kept in memory only) and plays by them, as
  // the program starts (the window opens full screen at its set-up where they say so);
  // returns the warnings of the file's bad lines.
  std::vector<std::string> LoadPreferences(std::optional<std::string> path);
  // Plays by the player's new choice at once and keeps it in the file; a change of the turns
  // or the steering forgets the turns still waiting, and one of full screen enters or leaves
  // it.
  FileError ChangePreferences(const Preferences& chosen);
  // F11: the window in or out of full screen, kept as the player's preference.
  void ToggleFullScreen();
  // Options -> Preferences: the dialog, and on its Ok the change, kept at once.
  void ChoosePreferences();
  const Preferences& preferences() const { return preferences_.Values(); }

  // --- Helpers shared by the subsystems
  // The error report: a beep, then a message box with only Ok, owned by the game window.
  void ShowError(std::string_view text, std::string_view caption) override;

  const Platform& platform() const { return platform_; }
  // The game's folder, where its files are: the current directory as the window is made.
  const std::string& homeDir() const { return homeDir_; }
  // The game, to read; the window changes it through its named calls.
  const Game& game() const { return game_; }
  const PlayScreen& screen() const { return screen_; }
  // The input applied last, as it was stamped.
  const Input& lastInput() const { return lastInput_; }

 protected:
  // The game and the window's pieces themselves, for a test that sets a scene by hand (a
  // score, a life count, a snake at a known cell, a file read again) where no command of the
  // player's leads there in a few steps.
  Game& sceneGame() { return game_; }
  BoardSetCommands& sceneSets() { return sets_; }
  ScoreBook& sceneScores() { return scores_; }
  ScoreWindows& sceneScoreWindows() { return scoreWindows_; }
  SavedGames& sceneSavedGames() { return savedGames_; }

 private:
  friend struct CommandPieces;
  // What the saved games ask of the window, answered by its own operations.
  struct SavedGameLink final : SavedGameHost {
    explicit SavedGameLink(GameWindow& window) : w(window) {}
    const std::string& GameFolder() const override { return w.homeDir_; }
    void StopGame() override { w.StopGame(); }
    bool EditorBlocksSetChange() override { return w.sets_.EditorBlocksSetChange(); }
    bool WriteBackBoardSet() override { return w.sets_.file().WriteBack(); }
    void OpenBoardSetQuietly(const std::string& path) override {
      w.sets_.OpenBoardSetQuietly(path);
    }
    void RepaintWindow() override { w.RepaintWindow(); }
    void BeginBoard() override { w.BeginBoard(); }
    GameWindow& w;
  };

  // The closing's writes (ui/ClosingWrites.cpp). What is owed to the files is written, and
  // each file that could not be is named with why.
  // Each write that failed, as the question at the close lists it and as its loss is said.
  std::vector<std::pair<std::string, std::string>> WriteOwedChanges();
  // The player's close: while a write fails, asks whether to retry, quit without the changes
  // or go back; says whether the window may close.
  bool WriteBeforeClosing();
  // An end asked from outside: the writes are retried for a while, and what still fails is
  // reported on the way out; says whether all was written.
  bool WriteAtEnd();

  // A game in progress ended: it is kept as the last game, and written to the play folder.
  void KeepLastGame();
  // The replay of `record` plays on `boards` (the loaded set's, when none are named there).
  void Watch(GameRecord record, ReplayBoards boards);
  // What the timer's tick, a key or the player's input does to the replay; the input is
  // taken when true.
  void ReplayTick();
  bool ApplyToReplay(const Input& input);
  void PauseReplay(bool paused);
  void ChangeReplaySpeed(bool faster);
  void ShowReplayLine();
  // The replay ends: the game, the set and the screen as they were before it.
  void EndReplay();

  // The input stamped with the tick and the time it came at.
  Input Stamped(Input input);
  void ApplyKey(Key key, bool repeat);

  // Owned windows close from inside their own handlers; they are destroyed at the next
  // message the game window receives, once no handler of theirs is running.
  void RetireClosedWindows();
  void Retire(std::unique_ptr<OwnedWindowEvents> window) override;
  int CellSize() const override { return screen_.layout().CellSize; }

  // Built in this order, each from those before it (tests/window_assembly_test.cpp holds the
  // order). The game and the score book are the two given a later piece, each only as the view
  // they report their changes to once all is built.
  Platform platform_;
  const std::string homeDir_;
  Game game_;
  CommandMenu menu_{platform_.window, game_};
  PlayScreen screen_;
  GameTimer timer_{platform_.window};
  KeyTable keys_;
  // Game ticks so far, and whether the window is minimised, as the inputs said.
  std::int64_t ticks_ = 0;
  Input lastInput_;
  bool minimised_ = false;
  // The top score table and its file, the open top scores windows, and the saved games.
  ScoreBook scores_;
  ScoreWindows scoreWindows_;
  SavedGameLink savedGameLink_{*this};
  SavedGames savedGames_;
  PreferencesFile preferences_{platform_.files};
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  // The program lost the keyboard during this game since it last ran: only the player's
  // Continue goes on with it.
  bool keyboardLost_ = false;
  // The loaded set's commands, its file, the set being created and the board editor.
  BoardSetCommands sets_;
  // The last game that ended, and the replay being watched.
  std::optional<GameRecord> lastGame_;
  std::unique_ptr<WatchedReplay> replay_;
};

}  // namespace wyrm
