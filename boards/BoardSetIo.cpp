/*
 * Reads a set file into the window's boards and writes them back, returning false on failure; only
 * a failed save shows an error.
 */
#include "boards/BoardSetFile.h"
#include "game/GameWindow.h"

namespace wyrm {

bool GameWindow::LoadBoardSet(const std::string& path) {
  FileBytes file = platform_.files.ReadFile(path, kMaxBoardSetFileSize);
  if (file.error) return false;
  // Boards already held win over file boards of the same number.
  for (auto& board : DecodeBoardSet(file.bytes).boards) Boards.AddBoardToSet(std::move(board));
  return true;
}

bool GameWindow::SaveBoardSet(const std::string& path) {
  FileError error = platform_.files.WriteFile(path, EncodeBoardSet(Boards));
  if (!error) return true;
  ShowError("Cannot save the board set " + path + ": " + error.reason, "WyrmPath Error Message");
  return false;
}

}  // namespace wyrm
