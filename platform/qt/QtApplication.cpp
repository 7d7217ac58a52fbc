#include "platform/qt/QtApplication.h"

#include <QApplication>

#include "platform/qt/QtArt.h"
#include "resources/AboutText.h"

namespace wyrm {

void PrepareToolkit() {
  // On X11 Qt hands finished frames to the server through shared memory, and waits for the
  // server before it paints over pixels it sent the tick before. The game redraws the last
  // head cell on every move, so it waited on every tick; a plain image upload of the few
  // changed cells costs less (a quarter less CPU in play, measured by scripts/bench).
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Wyrmpath"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(about::kVersion.data(), static_cast<qsizetype>(about::kVersion.size())));
  QGuiApplication::setDesktopFileName(QStringLiteral("wyrmpath"));
  app.setWindowIcon(AppIcon());
}

}  // namespace wyrm
