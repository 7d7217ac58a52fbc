// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/Game.h"
#include "platform/FileStamp.h"
#include "platform/Platform.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreRecord.h"
#include "ui/BoardSetCommands.h"
#include "ui/GameTimer.h"
#include "ui/PlayScreen.h"
#include "ui/SetCommandsWindow.h"

namespace wyrm {

class ScoreWindow;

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
  void OnDestroy() override;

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

  // --- Scores and saved games (scores/)
  void BuildPendingRecord();
  void GameOver();
  void LoadScoreTable();
  void SaveScoreTable();
  // A score was entered or the table cleared: the file follows at once, and the open top
  // scores windows show it.
  void ScoreTableChanged();
  // Makes one change to the table and records it until it reaches the file.
  void ChangeScoreTable(const ScoreChange& change);
  // At shutdown: writes the table if it holds what its file does not.
  void WriteBackScoreTable();
  void OpenScoreWindow();
  // The top scores window's Reset: every entry but the first is cleared, and the top score.
  void ClearScores();
  // The table changed: every open top scores window shows it as it is now.
  void RepaintScoreWindows();
  void ScoreWindowClosed(ScoreWindow* window);
  void OfferSaveGame();
  void LoadSavedGame();

  // --- Helpers shared by the subsystems
  // The error report: a beep, then a message box with only Ok, owned by the game window.
  void ShowError(std::string_view text, std::string_view caption) override;
  void SetCommandEnabled(int commandId, bool enabled);

  const Platform& platform() const { return platform_; }
  // The game, to read; the window changes it through its named calls.
  const Game& game() const { return game_; }
  const PlayScreen& screen() const { return screen_; }

  // ------------------------------------------------------------------------------------
  // The window's state; the game's own is the Game's.
  std::string HomeDir;
  std::string ScorePath;
  ScoreWindow* ScoresWin = nullptr;  // the newest open top scores window
  ScoreRecord Pending;
  ScoreTable Scores{};
  // Owners of the open top scores windows.
  std::vector<std::unique_ptr<ScoreWindow>> ScoreWindows;

  // The table in memory holds what its file does not: a write failed, or the file was missing
  // or unreadable at start. The next write-back takes it there.
  bool ScoresUnwritten = false;

  // What the game last read from or wrote to the score file, and the player's changes that
  // have not reached it. Before a write the file is checked against what the game knew;
  // changed by another program, it is read again and the changes made to what it holds now
  // (ui/ScoreFile.cpp).
  KnownFile ScoreFileKnown;
  std::vector<ScoreChange> ScoreChanges;

 protected:
  // The game itself, for a test that sets a scene by hand (a score, a life count, a snake at
  // a known cell) where no command of the player's leads there in a few steps.
  Game& sceneGame() { return game_; }

 private:
  // Under the file's lock: when another program has changed the file since the game last
  // read or wrote it, reads it again and makes the recorded changes to what it holds. Says
  // whether it did (ui/ScoreFile.cpp).
  bool TakeOutsideScoreChanges();
  // Tells the player once that the file now holds both programs' changes.
  void TellFileMerged(const std::string& what, const std::string& path);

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
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  // The loaded set's commands, its file, the set being created and the board editor.
  BoardSetCommands sets_;
};

}  // namespace wyrm
