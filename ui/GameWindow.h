// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "ui/BoardSetCommands.h"
#include "ui/GameTimer.h"
#include "ui/PlayScreen.h"
#include "ui/SavedGames.h"
#include "ui/ScoreBook.h"
#include "ui/ScoreWindows.h"
#include "ui/SetCommandsWindow.h"

namespace wyrm {

// The game's main window: it owns the Game (the state and the rules), the PlayScreen that
// shows it, the set's commands and every other piece of program state for the life of the
// program, and puts them together. The platform turns the desktop's messages into the
// WindowEvents calls below; the window answers them through the command and key tables
// (ui/Commands.h) and changes the game only through the Game's named calls.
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
  void OnKeyDown(Key key, bool autoRepeat = false) override;
  void OnLeftButtonReleased() override;
  void OnRightButtonReleased() override;
  void OnTimer(int timerId) override;
  bool OnCloseRequest() override;
  void OnKeyboardLost() override;
  bool OnDestroy() override;

  // --- The screen
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow() override;
  // Gives the view the panel's state in words when it changed in a way worth saying.
  void SayState();

  // --- Information dialogs
  void ShowAbout();
  void ShowHowToPlay();

  // --- Starting, pausing and stopping
  void NewGame();
  // The board in play begins (again), or the lost game ends: what a tick that ended one
  // asks for.
  void BeginBoard();
  void PauseGame() override;
  void ContinueGame() override;
  void StopGame() override;
  void QuitGame();

  // --- The set's commands (ui/BoardSetCommands.h), forwarded for the command and key tables
  // and for the game's own start, stop and saved games.
  void OpenBoardSet();
  void OpenBoardSetQuietly(const std::string& path);
  void SwitchBoardSet();
  void CreateBoardSet();
  void AddBoard();
  void DeleteBoard();
  void ModifyBoard();
  void NextBoard();
  void PrevBoard();
  void SetUpGame();
  bool WriteBackBoardSet();
  bool SettleEditorBeforeClosing();
  bool EditorBlocksSetChange();
  BoardSetCommands& sets() { return sets_; }
  const BoardSetCommands& sets() const { return sets_; }

  // --- Scores and saved games: the score book with its file, the open top scores windows and
  // the saved games, each a piece of its own; forwarded for the command table.
  // The last snake is lost: the game stops, and a score good enough is entered.
  void GameOver();
  void OpenScoreWindow();
  void LoadSavedGame();
  ScoreBook& scores() { return scores_; }
  const ScoreBook& scores() const { return scores_; }
  ScoreWindows& scoreWindows() { return scoreWindows_; }
  SavedGames& savedGames() { return savedGames_; }

  // --- Helpers shared by the subsystems
  // The error report: a beep, then a message box with only Ok, owned by the game window.
  void ShowError(std::string_view text, std::string_view caption) override;

  const Platform& platform() const { return platform_; }
  // The game, to read; the window changes it through its named calls.
  const Game& game() const { return game_; }
  const PlayScreen& screen() const { return screen_; }

  // ------------------------------------------------------------------------------------
  // The window's state; the game's own is the Game's.
  std::string HomeDir;

 protected:
  // The game itself, for a test that sets a scene by hand (a score, a life count, a snake at
  // a known cell) where no command of the player's leads there in a few steps.
  Game& sceneGame() { return game_; }

 private:
  // What the saved games ask of the window, answered by its own operations.
  struct SavedGameLink final : SavedGameHost {
    explicit SavedGameLink(GameWindow& window) : w(window) {}
    const std::string& GameFolder() const override { return w.HomeDir; }
    void StopGame() override { w.StopGame(); }
    bool EditorBlocksSetChange() override { return w.EditorBlocksSetChange(); }
    bool WriteBackBoardSet() override { return w.WriteBackBoardSet(); }
    void OpenBoardSetQuietly(const std::string& path) override { w.OpenBoardSetQuietly(path); }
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

  // Owned windows close from inside their own handlers; they are destroyed at the next
  // message the game window receives, once no handler of theirs is running.
  void RetireClosedWindows();
  void Retire(std::unique_ptr<OwnedWindowEvents> window) override;
  int CellSize() const override { return screen_.layout().CellSize; }

  Platform platform_;
  // The screen is made first: it only keeps a reference to the game until it draws.
  PlayScreen screen_;
  Game game_;
  GameTimer timer_{platform_.window};
  // The top score table and its file, the open top scores windows, and the saved games.
  ScoreBook scores_;
  ScoreWindows scoreWindows_;
  SavedGameLink savedGameLink_{*this};
  SavedGames savedGames_;
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  // The loaded set's commands, its file, the set being created and the board editor.
  BoardSetCommands sets_;
};

}  // namespace wyrm
