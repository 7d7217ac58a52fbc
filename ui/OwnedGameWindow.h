// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/OwnedWindow.h"
#include "platform/WindowHost.h"

namespace wyrm {

// The life of a window the game window owns (the board editor, a top scores window): the
// platform window is made and shown at once; it closes by Close, its frame or the owner's
// end, and Closed then tells the owner, once. Going with the owner, the object tells no one.
// The owner keeps the object until the game window's next message (GameWindow::Retire,
// ScoreWindows::DropClosed), as a window closes from inside its own handlers.
class OwnedGameWindow : public OwnedWindowEvents {
 public:
  ~OwnedGameWindow() override {
    closed_ = true;
    window_.reset();
  }

  void OnClosed() final {
    if (closed_) return;
    closed_ = true;
    Closed();
  }
  void Raise() {
    if (IsOpen()) window_->Raise();
  }
  void Close() {
    if (IsOpen()) window_->Close();
  }

 protected:
  // Called from the window's constructor, once what it paints with is set.
  void Open(WindowHost& host, const OwnedWindowLook& look) {
    window_ = host.CreateOwnedWindow(look, *this);
  }
  // The window is gone: the owner is told here.
  virtual void Closed() = 0;

  bool IsOpen() const { return window_ && !closed_; }
  bool HasClosed() const { return closed_; }
  OwnedWindow& window() { return *window_; }

 private:
  std::unique_ptr<OwnedWindow> window_;
  bool closed_ = false;
};

}  // namespace wyrm
