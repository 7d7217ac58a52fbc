#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/Snake.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "scores/ScoreRecord.h"

namespace wyrm {

class BoardEditorWindow;
class ScoreWindow;

// The game's main window: it owns every piece of program state for the life of the program,
// and every operation of the game is one of its methods or is handed it. The platform turns
// the desktop's messages into the WindowEvents calls below; the methods are spread over the
// folders of their subsystem (game/, ui/, boards/, scores/, app/).
class GameWindow : public WindowEvents {
 public:
  explicit GameWindow(const Platform& platform);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // --- Messages from the platform (app/GameWindowLife.cpp, ui/Commands.cpp, ui/Paint.cpp)
  void OnSetUp() override;
  void OnPaint() override;
  void OnSize(int outerWidth, int outerHeight, SizeKind kind) override;
  void OnCommand(int commandId) override;
  void OnKeyDown(int virtualKey) override;
  void OnLButtonUp() override;
  void OnRButtonUp() override;
  void OnTimer(int timerId) override;
  void OnDestroy() override;

  // --- Screen layout and drawing (ui/)
  void Paint();
  void DrawCell(int column, int row, std::int16_t code);
  void DrawLifeIcon(int x, int y, std::int16_t code);
  void DrawTimerBar();
  void EraseBarStrip();
  void ShowSetName();
  void ShowBoardCount();
  void ShowLevel();
  void ShowTopScore();
  void ShowScore();
  void ShowTime();
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow();

  // --- Information dialogs (ui/InfoDialogs.cpp)
  void ShowAbout();
  void ShowHowToPlay();

  // --- Playfield (game/Playfield.cpp)
  void AddHead();
  void DropTail();
  void OpenExit();
  void CloseExit();
  // The set as its file is to hold it: during a game the board in play as StopGame will
  // leave it, without the snake, the apples and an open exit.
  std::vector<std::uint8_t> BoardSetImage() const;

  // --- Game clock and rules (game/GameClock.cpp)
  void GameTick();
  void MoveSnake();
  void AddAppleScore();
  void AddPenaltyApples();
  void EndingStep();

  // --- Starting, pausing and stopping (game/GameControl.cpp)
  void NewGame();
  void BeginBoard();
  void PauseGame();
  void ContinueGame();
  void StopGame();
  void QuitGame();

  // --- Board-set files and commands (boards/)
  // Both report success; a failure has already been shown to the player where it matters.
  bool LoadBoardSet(const std::string& path);
  bool SaveBoardSet(const std::string& path);
  // A player's command changed the set in memory: its file follows at once (when a set is
  // loaded). Reports whether the file now holds the set.
  bool BoardSetChanged();
  // Before the set is let go: writes it if it holds what its file does not. A set unchanged
  // since it was read or written is left alone, so a change made to the file meanwhile from
  // outside stays. Reports whether the file holds the set.
  bool WriteBackBoardSet();
  void OpenBoardSet();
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
  void EditorClosed();
  // Every change of the loaded set asks this first: with an editor open it brings the editor
  // forward, tells the player to finish it, and says yes, so that a drawing is only ever
  // stored into the set it was started on.
  bool EditorBlocksSetChange();

  // --- Scores and saved games (scores/)
  void BuildPendingRecord();
  void GameOver();
  void LoadScoreTable();
  void SaveScoreTable();
  // A score was entered or the table cleared: the file follows at once.
  void ScoreTableChanged();
  // At shutdown: writes the table if it holds what its file does not.
  void WriteBackScoreTable();
  void OpenScoreWindow();
  void ScoreWindowClosed(ScoreWindow* window);
  void OfferSaveGame();
  void LoadSavedGame();

  // --- Helpers shared by the subsystems
  // The error report: a beep, then a message box with only Ok, owned by the game window.
  void ShowError(std::string_view text, std::string_view caption);
  void EnableMenuItem(int commandId, bool enabled);

  const Platform& platform() const { return platform_; }

  // ------------------------------------------------------------------------------------
  // State. Public as the record it has always been: the engine, the commands, the editor,
  // the score window and the tests all read and write these fields.
  Surface& WindowDC;
  LogFont PanelFont;
  BoardSet Boards;
  std::string SetPath;
  std::string HomeDir;
  std::string ScorePath;
  std::int16_t EditNumber = 0;
  BoardGrid EditGrid{};
  // The playfield: a working copy of CurrentBoard's grid, taken as each board begins. The
  // snake, the apples and the open exit live here, so a board's own cells change only through
  // the editor.
  BoardGrid PlayGrid{};
  std::int16_t HeadX = 0;
  std::int16_t HeadY = 0;
  std::int16_t HeadCell = Empty;
  std::unique_ptr<BoardEditorWindow> EditorWin;
  ScoreWindow* ScoresWin = nullptr;  // the newest open top scores window
  SnakeSegment* Head = nullptr;
  std::unique_ptr<AppleNode> Apples;
  ScoreRecord Pending;
  Board* CurrentBoard = nullptr;
  Board* StartBoard = nullptr;
  Board* ShownBoard = nullptr;
  std::int16_t Growth = 0;
  std::int16_t Lives = 2;
  std::int16_t ApplesLeft = 9;
  std::int16_t ApplesOnBoard = 0;
  std::int16_t BarStepShown = 0;
  std::int16_t Level = 7;
  std::int16_t StartLevel = 7;
  wyrm::Direction Direction = Up;  // direction of the next move
  std::int16_t BarUsed = 0;
  std::int16_t MoveTicks = 0;
  std::int16_t SecondTicks = 0;
  std::int16_t CellSize = 0;
  std::int16_t PanelLeft = 0;
  std::int16_t BarLength = 0;
  std::int16_t MoveBarStep = 2;
  std::int16_t IntroBarStep = 6;
  std::int32_t Score = 0;
  std::int32_t TopScore = 0;
  std::int32_t GameTime = 0;
  ScoreTable Scores{};
  bool CreatingSet = false;
  bool QuietOpen = false;
  bool SetLoaded = false;
  bool Ending = false;
  bool InGame = false;
  bool Intro = false;

  // The window's recorded outer size, menu bar included.
  std::int16_t WindowWidth = 640;
  std::int16_t WindowHeight = 480;

  // The text last typed for a new set's name, offered again next time.
  std::string NewSetName = " ";

  // Owners of the snake's segments (head first, tail last, as the ring runs) and of the open
  // top scores windows.
  std::deque<std::unique_ptr<SnakeSegment>> Segments;
  std::vector<std::unique_ptr<ScoreWindow>> ScoreWindows;

  // The set or the table in memory holds what its file does not: a write failed, or (for the
  // table) the file was missing or unreadable at start. The next write-back takes it there.
  bool SetUnwritten = false;
  bool ScoresUnwritten = false;

  // Set while the shutdown runs, so closing owned windows reopens nothing.
  bool ShuttingDown = false;

 private:
  // Owned windows close from inside their own handlers; they are destroyed at the next
  // message the game window receives, once no handler of theirs is running.
  void RetireClosedWindows();

  Platform platform_;
  std::vector<std::unique_ptr<OwnedWindowEvents>> retired_;
  void Retire(std::unique_ptr<OwnedWindowEvents> window) { retired_.push_back(std::move(window)); }
};

}  // namespace wyrm
