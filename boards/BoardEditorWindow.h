#pragma once

#include <cstdint>
#include <memory>

#include "platform/OwnedWindow.h"

namespace wyrm {

class GameWindow;

// The window in which the player paints a board with the left mouse button: the working
// copy's 31 x 31 cells in black and white, with Save and Cancel under them. Opened by Add
// Board and Modify Board on the owner's EditNumber and EditGrid; not modal.
class BoardEditorWindow : public OwnedWindowEvents {
 public:
  static constexpr int kSaveId = 500;
  static constexpr int kCancelId = 501;

  explicit BoardEditorWindow(GameWindow& owner);
  ~BoardEditorWindow() override;

  void OnPaint(Surface& surface) override;
  void OnLButtonDown(Point at) override;
  void OnMouseMove(Point at) override;
  void OnLButtonUp(Point at) override;
  void OnButton(int id) override;
  void OnClosed() override;

  void SaveBoard();
  void CancelEdit();
  void Raise();

  GameWindow& Owner;
  std::uint8_t PaintValue = 0;
  bool Dragging = false;

 private:
  std::unique_ptr<OwnedWindow> window_;
};

}  // namespace wyrm
