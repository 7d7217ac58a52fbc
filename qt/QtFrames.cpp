// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/QtFrames.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace wyrm {
namespace {

constexpr Qt::WindowFlags kCaptionOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

struct FrameEntry {
  FrameKind kind;
  FrameRequest request;
};

// No kind has a minimise or maximise control; only the dialogs have a window menu.
const FrameEntry kFrames[] = {
    {FrameKind::FixedOwned, {Qt::Window | kCaptionOnly, true}},
    {FrameKind::FixedOwnedClosable, {Qt::Window | kCaptionOnly | Qt::WindowCloseButtonHint, true}},
    // Dialogs stay dialogs to the window manager, which keeps them with their owner and gives
    // them the focus; a manager that still adds minimise and maximise to them is let be.
    {FrameKind::Modal,
     {Qt::Dialog | kCaptionOnly | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint, false}},
};

}  // namespace

FrameRequest FrameFor(FrameKind kind) {
  for (const FrameEntry& entry : kFrames)
    if (entry.kind == kind) return entry.request;
  return kFrames[0].request;
}

void AskForFrame(QWidget* window, FrameKind kind) {
  FrameRequest request = FrameFor(kind);
  window->setWindowFlags(request.flags);
  if (!request.helperWindowType) return;
  // The toolkit hands the type to the window manager only once the native window exists.
  window->winId();
  window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

int CaptionWidth(const QString& caption) {
  // Window managers tend to set the caption of the active window in bold.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  QFontMetrics metrics(font);
  // A title-bar button is about a line of the title font square, with a little space around.
  int button = metrics.height() + 8;
  int padding = 2 * metrics.averageCharWidth();
  return metrics.horizontalAdvance(caption) + 4 * button + 2 * padding;
}

void FitCaption(QMessageBox& box) {
  // The box computes its size from its layout's minimum each time it is shown; a strut in
  // the layout is the one way to widen it that it keeps.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QMargins margins = grid->contentsMargins();
  int strut = CaptionWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace wyrm
