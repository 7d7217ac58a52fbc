// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtX11Iconic.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#ifdef WYRM_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace wyrm {

#ifdef WYRM_HAVE_XCB
namespace {

constexpr std::uint32_t kIconicState = 3;  // ICCCM's IconicState in WM_STATE

xcb_connection_t* Connection(void* connection) {
  return static_cast<xcb_connection_t*>(connection);
}

}  // namespace

X11Iconic::X11Iconic(const QWidget& window) : window_(window) {
  // Only on the xcb platform: others (offscreen among them) may offer the interface without
  // a connection of their own.
  if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  connection_ = x11->connection();
  // Asked now and answered when first needed, so the start waits for no round trip.
  static constexpr char kName[] = "WM_STATE";
  atomCookie_ = xcb_intern_atom(Connection(connection_), 1, sizeof kName - 1, kName).sequence;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Iconic::~X11Iconic() {
  if (connection_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11Iconic::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
  const WId window = window_.internalWinId();
  if (window == 0 || changed->window != window) return false;
  if (atomCookie_ != 0) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(connection_), xcb_intern_atom_cookie_t{atomCookie_}, nullptr);
    atomCookie_ = 0;
    if (reply) wmState_ = reply->atom;
    free(reply);
  }
  if (wmState_ != 0 && changed->atom == wmState_) ReadState(changed->window);
  return false;  // the toolkit handles the event as ever
}

void X11Iconic::ReadState(std::uint32_t window) {
  xcb_get_property_cookie_t cookie =
      xcb_get_property(Connection(connection_), 0, window, wmState_, XCB_ATOM_ANY, 0, 1);
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(Connection(connection_), cookie, nullptr);
  iconic_ = reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4 &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == kIconicState;
  free(reply);
}

#else

X11Iconic::X11Iconic(const QWidget& window) : window_(window) {}
X11Iconic::~X11Iconic() = default;
bool X11Iconic::nativeEventFilter(const QByteArray&, void*, qintptr*) {
  return false;
}
void X11Iconic::ReadState(std::uint32_t) {}

#endif

}  // namespace wyrm
