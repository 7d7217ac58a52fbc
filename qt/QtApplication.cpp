// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "qt/QtFontSetUp.h"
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

// Qt tries its Wayland plugin first where a Wayland display is named. On Debian the plugin
// is a package of its own (qt6-wayland); without it the display is not what is wrong.
bool WaylandPluginMissing() {
  return std::any_of(held.begin(), held.end(), [](const HeldMessage& message) {
    return message.text.startsWith(u"Could not find the Qt platform plugin \"wayland\"");
  });
}

std::string Value(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The one line the player reads: what could not be reached and what to do about it.
std::string WhyItCouldNotStart() {
  const std::string platform = Value("QT_QPA_PLATFORM");
  const std::string x11 = Value("DISPLAY");
  const std::string wayland = Value("WAYLAND_DISPLAY");
  if (WaylandPluginMissing() && x11.empty() &&
      (platform.empty() ? !wayland.empty() : platform.starts_with("wayland")))
    return wayland.empty()
               ? Tr("cannot open the Wayland display: Qt's Wayland platform plugin is not "
                    "installed; install the package qt6-wayland")
               : Format(Tr("cannot open the Wayland display \"%1\": Qt's Wayland platform plugin "
                           "is not installed; install the package qt6-wayland"),
                        wayland);
  if (!platform.empty())
    return Format(Tr("cannot start the window system \"%1\"; start it on a desktop, or set "
                     "QT_QPA_PLATFORM=offscreen"),
                  platform);
  if (!x11.empty() || !wayland.empty())
    return Format(Tr("cannot open the display \"%1\"; start it on a desktop, or set "
                     "QT_QPA_PLATFORM=offscreen"),
                  x11.empty() ? wayland : x11);
  return Tr("no display found; start it on a desktop, or set QT_QPA_PLATFORM=offscreen");
}

// When the toolkit finds no working display it writes several lines and aborts; the player
// gets one line and the usual failure code instead.
void StartingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  std::fprintf(stderr, "wyrmpath: %s\n", WhyItCouldNotStart().c_str());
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
  // On X11 the window class's instance part names the program to the desktop, which finds the
  // desktop entry by it; Qt takes it from RESOURCE_NAME, else from the program's file name.
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", WYRM_APP_ID);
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
  // The Wayland app_id, and the desktop entry's name for the desktop to find.
  app.setDesktopFileName(QStringLiteral(WYRM_APP_ID));
  // The icon follows the main window's first frame (QtMainWindow).

  // Qt's own words (the standard buttons, the file dialog) in the language the game's
  // catalogue speaks, so a locale the game shows in English shows Qt's in English too.
  const std::string language = TranslationLanguage();
  auto* translator = new QTranslator(&app);
  if (!language.empty() &&
      translator->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace wyrm
