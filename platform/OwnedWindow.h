// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Keys.h"
#include "platform/Surface.h"

namespace wyrm {

struct ButtonSpec {
  int id = 0;
  std::string text;
  Rect rect;  // client coordinates
  bool isDefault = false;
};

// A part of the client area the keyboard can stand on (the editor's grid), named for a
// screen reader. It takes the keyboard as the window opens and when it is clicked.
struct KeyArea {
  Rect rect;  // client coordinates
  std::string name;
};

// A line of text a screen reader reads over the part of the picture it stands for (a row of
// a table that is drawn, not made of controls).
struct ReadableLine {
  Rect rect;  // client coordinates
  std::string text;
};

// A fixed-size top-level window owned by the game window (the board editor, a top scores
// window): thin border, caption, no size box, no minimise or maximise box.
struct OwnedWindowLook {
  std::string objectName;  // the window's name for the toolkit and its tools
  std::string caption;
  Point position;  // on the screen
  int outerWidth = 0;
  int outerHeight = 0;
  Background background = SystemColor::Window;
  bool closeBox = false;  // whether the frame offers a close control (it then acts like Close)
  std::vector<ButtonSpec> buttons;
  std::optional<KeyArea> keyArea;
};

// What an owned window tells the object behind it. Points are client coordinates.
class OwnedWindowEvents {
 public:
  virtual ~OwnedWindowEvents() = default;
  virtual void OnPaint(Surface& surface) = 0;
  virtual void OnLeftButtonPressed(Point at) = 0;
  virtual void OnMouseMove(Point at) = 0;
  virtual void OnLeftButtonReleased(Point at) = 0;
  virtual void OnButton(int id) = 0;
  // A key pressed while the window has the keyboard. Only the keys of the owned windows' key
  // table arrive; a window that wants none leaves this alone.
  virtual void OnKeyDown(Key /*key*/, Modifiers /*modifiers*/) {}
  // The window is gone (its own Close, its frame's close control, or its owner's end). Called
  // once; no event follows.
  virtual void OnClosed() = 0;
};

class OwnedWindow {
 public:
  virtual ~OwnedWindow() = default;
  virtual Surface& ClientSurface() = 0;
  // Erases the whole client area with the background and paints it at once.
  virtual void Repaint() = 0;
  virtual void Raise() = 0;
  // Destroys the window; OnClosed follows before Close returns.
  virtual void Close() = 0;
  // What a screen reader reads of the picture: these lines, in this order, in place of any
  // given before.
  virtual void SetReadableLines(const std::vector<ReadableLine>& lines) = 0;
  // Where the keyboard stands in the key area, in words; announced as it changes.
  virtual void DescribeKeyArea(std::string_view description) = 0;
  // The same, heard also when the words are the ones it has: the answer to a key.
  virtual void AnnounceInKeyArea(std::string_view words) = 0;
};

}  // namespace wyrm
