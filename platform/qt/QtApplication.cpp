// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtApplication.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/QtFontSetUp.h"
#include "resources/AboutText.h"

namespace wyrm {
namespace {

// What the toolkit said while it started, held back until it is known whether it started.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

std::string WhatCouldNotStart() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value)
      return name == std::string("QT_QPA_PLATFORM")
                 ? std::string("cannot start the window system \"") + value + "\""
                 : std::string("cannot open the display \"") + value + "\"";
  }
  return "no display found";
}

// When the toolkit finds no working display it writes several lines and aborts; the player
// gets one line and the usual failure code instead.
void StartingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  std::fprintf(stderr, "wyrmpath: %s; start it on a desktop, or set QT_QPA_PLATFORM=offscreen\n",
               WhatCouldNotStart().c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void PrepareToolkit() {
  StartFontSetUp();
  // On X11 Qt hands finished frames to the server through shared memory, and waits for the
  // server before it paints over pixels it sent the tick before. The game redraws the last
  // head cell on every move, so it waited on every tick; a plain image upload of the few
  // changed cells costs less (a quarter less CPU in play, measured by scripts/bench).
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  previousHandler = qInstallMessageHandler(StartingHandler);
}

void SetUpApplication(QApplication& app) {
  // Started: what the toolkit said meanwhile goes out as it would have.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    if (previousHandler) previousHandler(message.type, context, message.text);
  }
  held.clear();

  app.setApplicationName(QStringLiteral("Wyrmpath"));
  app.setApplicationVersion(
      QString::fromUtf8(about::kVersion.data(), static_cast<qsizetype>(about::kVersion.size())));
  app.setDesktopFileName(QStringLiteral("wyrmpath"));
  // The icon follows the main window's first frame (QtMainWindow).
}

}  // namespace wyrm
