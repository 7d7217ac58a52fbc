// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Keys.h"
#include "platform/OwnedWindow.h"
#include "platform/Surface.h"

namespace wyrm {

// The services of the game's main window: its surface, repainting, timers, which menu
// commands are enabled, closing, and the owned windows it can open.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual Surface& WindowSurface() = 0;

  // Invalidates the whole client area with erasing (the background is the menu colour) and
  // paints it at once: the game's OnPaint runs before Repaint returns.
  virtual void Repaint() = 0;

  // Starts a timer that calls OnTimer with the id returned every `intervalMs` until it is
  // stopped. Each start makes a timer of its own.
  virtual int StartTimer(int intervalMs) = 0;
  // Stops the timer with that id; an id that is not running is ignored.
  virtual void StopTimer(int timerId) = 0;

  virtual bool IsMinimized() const = 0;
  // Shows the window full screen, its menu bar kept, or back as it was before. The window
  // manager's answer comes later as OnSize, of kind FullScreen while it is. Before the window
  // is first shown, it opens that way.
  virtual void SetFullScreen(bool on) = 0;
  // The window system's own time of the latest key or mouse event the program received, in
  // milliseconds on that system's clock (which a repeat of a held key shares); 0 before any.
  virtual std::int64_t InputTimeMs() const = 0;

  // A menu command the player cannot choose is shown grayed, and never arrives.
  virtual void SetCommandEnabled(int commandId, bool enabled) = 0;
  virtual bool IsCommandEnabled(int commandId) const = 0;

  // Asks the platform to close the window as the player's close box does (OnCloseRequest
  // first); the game's OnDestroy runs as part of it.
  virtual void CloseWindow() = 0;

  virtual std::unique_ptr<OwnedWindow> CreateOwnedWindow(const OwnedWindowLook& look,
                                                         OwnedWindowEvents& events) = 0;

  // The client area in words, as a screen reader gives it in place of the picture (the
  // panel's state); a new text is announced as it comes.
  virtual void DescribeView(std::string_view description) = 0;
};

// How the main window's size changed, as the platform reports it.
enum class SizeKind { Normal, Minimized, Maximized, FullScreen };

// What the main window tells the game.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnSetUp() = 0;  // once, after creation and before the window is first shown
  virtual void OnPaint() = 0;  // the background is already erased
  virtual void OnSize(int outerWidth, int outerHeight, SizeKind kind) = 0;
  virtual void OnCommand(int commandId) = 0;
  // `autoRepeat`: the keyboard's own repeat of a key held down, not a fresh press.
  virtual void OnKeyDown(Key key, bool autoRepeat) = 0;
  // Whether a key past the ones the game has always listened to (IsFirstKey) means anything
  // now, as the player bound it; the others reach the window's own handling.
  virtual bool ListensTo(Key /*key*/) const { return false; }
  virtual void OnLeftButtonReleased() = 0;
  virtual void OnRightButtonReleased() = 0;
  virtual void OnTimer(int timerId) = 0;
  // The player asks to close the window (Quit, its close box): the game may ask its questions
  // first, and false keeps the window open. An end asked from outside (a signal, the
  // session's end) does not ask.
  virtual bool OnCloseRequest() = 0;
  // The keyboard went to another program: none of the program's own windows has it now.
  virtual void OnKeyboardLost() = 0;
  // The window is closing; the shutdown runs here. Says whether every change the player
  // confirmed reached its file (or the player chose to close without it); the program's exit
  // status says so.
  virtual bool OnDestroy() = 0;
};

}  // namespace wyrm
