// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtReadable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace wyrm {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Without a role of their own the game view, the key area and the owned windows would be
// "fillers", which screen readers pass over as mere layout.
QAccessibleInterface* GameRoles(const QString& className, QObject* object) {
  // Asked of every object, the application too: only our widgets are cast.
  if (className == QLatin1String("wyrm::GameView") ||
      className == QLatin1String("wyrm::KeyAreaWidget"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
  if (className == QLatin1String("wyrm::OwnedWindowWidget"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// The lines a window was given, told from any other label it may hold.
constexpr char kReadableLine[] = "ReadableLine";

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(&GameRoles), true);
  (void)installed;
}

void Describe(QWidget& widget, std::string_view description) {
  QString text = ToQString(description);
  if (widget.accessibleDescription() == text) return;
  // The setter tells an active screen reader of the change.
  widget.setAccessibleDescription(text);
}

void Announce(QWidget& widget, std::string_view words) {
  QString text = ToQString(words);
  if (widget.accessibleDescription() != text) return widget.setAccessibleDescription(text);
  // Qt 6.4 has no event for a spoken message: the description is told again as changed.
  QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

KeyAreaWidget::KeyAreaWidget(QWidget& window, const KeyArea& area) : QWidget(&window) {
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("KeyArea"));
  setAccessibleName(ToQString(area.name));
  setGeometry(area.rect.left, area.rect.top, area.rect.width, area.rect.height);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocus();
}

void SetReadableLines(QWidget& window, const std::vector<ReadableLine>& lines) {
  QList<QLabel*> shown;
  for (QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->objectName() == QLatin1String(kReadableLine)) shown.append(label);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QLabel* label = nullptr;
    if (i < static_cast<std::size_t>(shown.size())) {
      label = shown[static_cast<qsizetype>(i)];
    } else {
      // No text of its own to draw: the window's picture is what the player sees.
      label = new QLabel(&window);
      label->setObjectName(QLatin1String(kReadableLine));
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      label->show();
    }
    const ReadableLine& line = lines[i];
    label->setGeometry(line.rect.left, line.rect.top, line.rect.width, line.rect.height);
    // A repaint gives the same lines again: only a changed one is news to a screen reader.
    QString text = ToQString(line.text);
    if (label->accessibleName() != text) label->setAccessibleName(text);
  }
  for (qsizetype i = static_cast<qsizetype>(lines.size()); i < shown.size(); ++i) delete shown[i];
}

}  // namespace wyrm
