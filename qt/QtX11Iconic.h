// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

namespace wyrm {

// What the window manager of an X11 desktop says of a top-level window: in its iconic state
// (WM_STATE) or not. A window rolled up (shaded) is iconic to the window manager, yet the
// toolkit reports it neither minimised nor hidden, as its client area stays mapped. The state
// is read when the window manager changes it, never on a tick. Elsewhere (Wayland, offscreen)
// it is never iconic.
class X11Iconic : public QAbstractNativeEventFilter {
 public:
  explicit X11Iconic(const QWidget& window);
  ~X11Iconic() override;
  X11Iconic(const X11Iconic&) = delete;
  X11Iconic& operator=(const X11Iconic&) = delete;

  bool iconic() const { return iconic_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void ReadState(std::uint32_t window);

  const QWidget& window_;
  void* connection_ = nullptr;  // the toolkit's xcb connection; none off X11
  std::uint32_t atomCookie_ = 0;
  std::uint32_t wmState_ = 0;  // the WM_STATE atom, once its name is answered
  bool iconic_ = false;
};

}  // namespace wyrm
