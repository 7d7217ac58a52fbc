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
#include "boards/BoardSetChange.h"
#include "game/Game.h"
#include "game/PlayView.h"
#include "platform/FileStamp.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "ui/Layout.h"
#include "ui/SavedGames.h"
#include "ui/ScoreBook.h"
#include "ui/ScoreWindows.h"
#include "ui/SpokenState.h"

namespace wyrm {

class BoardEditorWindow;

// The board the editor works on: its number and its working copy of the grid, set by Add
// Board, Modify Board and Create New Board Set before the editor opens.
struct EditedBoard {
  std::int16_t EditNumber = 0;
  BoardGrid EditGrid{};
};

// What became of the editor's board: refused (the editor stays open), stored, or stored as
// the first board of a set being created, whose file is now written.
enum class BoardStored { No, Yes, NewSetWritten };

// The game's main window: the Game (its state and rules) with the window around it. It owns
// every piece of program state for the life of the program and is the view the rules report
// to. The platform turns the desktop's messages into the WindowEvents calls below.
class GameWindow : public PlayView, public Game, public WindowEvents {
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
  void OnKeyDown(int virtualKey, bool autoRepeat = false) override;
  void OnLButtonUp() override;
  void OnRButtonUp() override;
  void OnTimer(int timerId) override;
  bool OnCloseRequest() override;
  void OnKeyboardLost() override;
  void OnDestroy() override;

  // --- Screen layout and drawing (ui/Paint.cpp, ui/PlayView.cpp, ui/PanelLines.cpp)
  void Paint();
  // A cell's square: the apple sprite, black for a wall, white for anything else.
  void DrawCell(int column, int row, std::int16_t code);
  void DrawLifeIcon(int x, int y, std::int16_t code);
  void DrawTimerBar();
  void EraseBarStrip();
  void ShowSetName();
  void ShowBoardCount();
  void ShowLevel();
  void ShowTopScore() override;
  void ShowScore() override;
  void ShowTime() override;

  // --- What the rules report (ui/PlayView.cpp)
  void CellChanged(int x, int y, std::int16_t code) override;
  void SnakeBorn(int x, int y) override;
  void HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                 std::int32_t gameTime) override;
  void TailMoved(const SnakeSegment& tail, std::int32_t gameTime) override;
  void AppleIconChanged(int n, bool shown) override;
  void TimerBarFull() override;
  void TimerBarShrunk() override;
  void AppleEaten() override;
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow();

  // --- Heard by a screen reader (ui/SpokenState.cpp)
  // Gives the view the panel's state in words when it changed in a way worth saying.
  void SayState();

  // --- Information dialogs (ui/InfoDialogs.cpp)
  void ShowAbout();
  void ShowHowToPlay();

  // --- Starting, pausing and stopping (ui/GameControl.cpp)
  void NewGame();
  void BeginBoard() override;
  void PauseGame();
  void ContinueGame();
  void StopGame();
  void QuitGame();

  // --- Board-set files and commands (boards/)
  // Both report success; a failure has already been shown to the player where it matters.
  // A load that fails says why in `why`, when given: a set too large for the format or for
  // the memory there is comes back as TooLarge, with the reason in words.
  bool LoadBoardSet(const std::string& path, FileError* why = nullptr);
  bool SaveBoardSet(const std::string& path);
  // A player's command changed the set in memory: its file follows at once (when a set is
  // loaded). Reports whether the file now holds the set.
  bool BoardSetChanged();
  // Before the set is let go: writes it if it holds what its file does not. A set unchanged
  // since it was read or written is left alone, so a change made to the file meanwhile from
  // outside stays. Reports whether the file holds the set.
  bool WriteBackBoardSet();
  // Asks the player for a set file and opens it; cancelled, the loaded set stays.
  void OpenBoardSet();
  // Opens the set at `path` without asking, as the start, a resumed game and a new set do.
  void OpenBoardSetQuietly(const std::string& path);
  void SwitchBoardSet();
  void CreateBoardSet();
  void AddBoard();
  void DeleteBoard();
  void ModifyBoard();
  void NextBoard();
  void PrevBoard();
  void SetUpGame();
  // Opens the board editor on the working copy, or brings an open one forward.
  void OpenEditor();
  // Called by the editor as it goes away; the editor object is destroyed later (see retired_).
  // `newSetWritten`: the editor of a set being created stored its board and the set's file
  // is written, so the new set opens as it is.
  void EditorClosed(bool newSetWritten);
  // Stores the editor's grid as board EditNumber of the loaded set and writes the set.
  BoardStored StoreEditedBoard();
  // Makes one change to the loaded set and records it until it reaches the file.
  Board* ChangeBoardSet(const BoardSetChange& change);
  // Before the window closes at the player's request: with an editor open, asks whether to
  // store its board, throw it away or go back to the game. True when the window may close.
  bool SettleEditorBeforeClosing();
  // Every change of the loaded set asks this first: with an editor open it brings the editor
  // forward, tells the player to finish it, and says yes, so that a drawing is only ever
  // stored into the set it was started on.
  bool EditorBlocksSetChange();

  // --- Scores and saved games (scores, scoreWindows, savedGames below)
  // The last snake is lost: the game stops, and a score good enough is entered.
  void GameOver() override;
  // The menu's View Top Scores and Saved Game.
  void OpenScoreWindow();
  void LoadSavedGame();

  // --- Helpers shared by the subsystems
  // The error report: a beep, then a message box with only Ok, owned by the game window.
  void ShowError(std::string_view text, std::string_view caption);
  void EnableMenuItem(int commandId, bool enabled);

  const Platform& platform() const { return platform_; }

  // ------------------------------------------------------------------------------------
  // The window's state; the game's own is the Game's.
  Surface& WindowDC;
  LogFont PanelFont;
  ScreenLayout layout;
  std::string HomeDir;
  EditedBoard edit;
  std::unique_ptr<BoardEditorWindow> EditorWin;
  // A new set is being made: its path is chosen and it exists only in the editor until the
  // editor stores its first board. Cleared as the editor closes, or as the program ends.
  bool CreatingSet = false;

  // What the view last said, and the boards begun so far.
  std::optional<SpokenState> Said;
  int BoardsBegun = 0;

  // The text last typed for a new set's name, offered again next time.
  std::string NewSetName = " ";

  // The top score table and its file, the open top scores windows, and the saved games.
  ScoreBook scores;
  ScoreWindows scoreWindows;
  SavedGames savedGames;

  // What the game last read from or wrote to the set's file, and the player's changes that
  // have not reached it. Before a write the file is checked against what the game knew;
  // changed by another program, it is read again and the changes made to what it holds now
  // (ui/FileChanges.cpp).
  KnownFile SetFileKnown;
  std::vector<BoardSetChange> SetChanges;
  // The set being created replaces whatever file of its name there is: the player said so.
  bool SetReplacesFile = false;

 private:
  // OpenBoardSet's work, with or without asking the player for the file.
  void OpenSet(bool ask);

  // Under the file's lock: when another program has changed the file since the game last
  // read or wrote it, reads it again and makes the recorded changes to what it holds. Says
  // whether it did; `error` is set when the file could not be read (ui/FileChanges.cpp).
  bool TakeOutsideSetChanges(const std::string& path, FileError& error);
  // Tells the player once that the file now holds both programs' changes.
  void TellFileMerged(const std::string& what, const std::string& path);

  // Owned windows close from inside their own handlers; they are destroyed at the next
  // message the game window receives, once no handler of theirs is running.
  void RetireClosedWindows();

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
  SavedGameLink savedGameLink_{*this};

  Platform platform_;
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  void Retire(std::unique_ptr<OwnedWindowEvents> window) { retired_.push_back(std::move(window)); }
};

}  // namespace wyrm
