// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/Game.h"
#include "game/PlayView.h"
#include "platform/FileStamp.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreRecord.h"
#include "ui/BoardSetCommands.h"
#include "ui/GameTimer.h"
#include "ui/Layout.h"
#include "ui/SetCommandsWindow.h"
#include "ui/SpokenState.h"

namespace wyrm {

class ScoreWindow;

// The game's main window: the Game (its state and rules) with the window around it. It owns
// every piece of program state for the life of the program and is the view the rules report
// to. The platform turns the desktop's messages into the WindowEvents calls below.
class GameWindow : public PlayView, public Game, public WindowEvents, public SetCommandsWindow {
 public:
  explicit GameWindow(const Platform& platform);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // --- Messages from the platform (ui/GameWindow.cpp, ui/Commands.cpp, ui/Paint.cpp)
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

  // --- Screen layout and drawing (ui/Paint.cpp, ui/PlayView.cpp, ui/PanelLines.cpp)
  void Paint();
  // A cell's square: the apple sprite, black for a wall, white for anything else.
  void DrawCell(int column, int row, CellCode code);
  void DrawLifeIcon(int x, int y, CellCode code);
  void DrawTimerBar();
  void EraseBarStrip();
  void ShowSetName();
  void ShowBoardCount();
  void ShowLevel();
  void ShowTopScore() override;
  void ShowScore() override;
  void ShowTime() override;

  // --- What the rules report (ui/PlayView.cpp)
  void CellChanged(int x, int y, CellCode code) override;
  void SnakeBorn(int x, int y) override;
  void HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                 std::int32_t gameTime) override;
  void TailMoved(const SnakeSegment& tail, std::int32_t gameTime) override;
  void AppleIconChanged(int n, bool shown) override;
  void TimerBarFull() override;
  void TimerBarShrunk() override;
  void AppleEaten() override;
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow() override;

  // --- Heard by a screen reader (ui/SpokenState.cpp)
  // Gives the view the panel's state in words when it changed in a way worth saying.
  void SayState();

  // --- Information dialogs (ui/InfoDialogs.cpp)
  void ShowAbout();
  void ShowHowToPlay();

  // --- Starting, pausing and stopping (ui/GameControl.cpp)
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

  // ------------------------------------------------------------------------------------
  // The window's state; the game's own is the Game's.
  Surface& WindowSurface;
  FontDescription PanelFont;
  ScreenLayout layout;
  std::string HomeDir;
  std::string ScorePath;
  ScoreWindow* ScoresWin = nullptr;  // the newest open top scores window
  ScoreRecord Pending;
  ScoreTable Scores{};
  // What the view last said, and the boards begun so far.
  std::optional<SpokenState> Said;
  int BoardsBegun = 0;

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
  int CellSize() const override { return layout.CellSize; }

  Platform platform_;
  GameTimer timer_{platform_.window};
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  // The loaded set's commands, its file, the set being created and the board editor.
  BoardSetCommands sets_;
};

}  // namespace wyrm
