#include "platform/qt/QtApplication.h"

#include <QApplication>

#include "platform/qt/QtArt.h"
#include "resources/AboutText.h"

namespace wyrm {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Wyrmpath"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(about::kVersion.data(), static_cast<qsizetype>(about::kVersion.size())));
  QGuiApplication::setDesktopFileName(QStringLiteral("wyrmpath"));
  app.setWindowIcon(AppIcon());
}

}  // namespace wyrm
