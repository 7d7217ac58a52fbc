// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRawFont>
#include <QWidget>

#include "platform/Surface.h"

namespace wyrm {

// A Surface over a widget: everything is drawn into a backing image at the screen's device
// pixel ratio, and the widget shows the image in its paint event. A draw outside a full
// paint asks the widget to show just the changed rectangle, so it appears at once.
//
// The game speaks logical pixels. Each rectangle's edges are rounded to device pixels
// separately, so neighbouring cells tile without gaps or seams at any ratio, and sprites are
// scaled nearest-neighbour straight into the device pixels to keep the pixel art crisp.
class QtSurface : public Surface {
 public:
  explicit QtSurface(QWidget* target);

  void SetTarget(QWidget* target) { target_ = target; }

  // Gives the image the logical size at the ratio; reallocates only when one differs.
  void Fit(QSize logicalSize, qreal ratio);
  bool Fits(QSize logicalSize, qreal ratio) const;
  void Erase(const QColor& color);

  // While a full paint runs, draws ask for no updates: the painter shows it all at the end.
  void SetPainting(bool painting) { painting_ = painting; }

  // Shows the image on the target widget; the rest of `exposed` shows `background`.
  void Blit(QPainter& painter, const QRegion& exposed, const QColor& background) const;

  // The same without a painter: copies the exposed pixels straight into `device`, a widget's
  // paint event target, where the widget covers `area` (logical pixels). Only a plain image in
  // a 32-bit opaque-compatible format at this surface's whole-number ratio can be written so;
  // for anything else (a pixmap, another format or ratio, no device) it returns false and
  // leaves the device alone, and the caller draws with Blit.
  bool CopyInto(QPaintDevice* device, const QRect& area, const QRegion& exposed,
                const QColor& background) const;

  // A widget's paint event: the copy where the event's target allows it, else Blit with a
  // painter on the widget. `device` and `offset` are the widget's redirected() target (null
  // while a shared painter draws).
  void Show(QWidget& widget, QPaintDevice* device, QPoint offset, const QRegion& exposed,
            const QColor& background) const;

  const QImage& image() const { return image_; }
  const QFont& textFont() const { return textFont_; }
  qreal ratio() const { return ratio_; }

  void FillRect(Rect rect, Rgb color) override;
  void StretchSprite(SpriteSheet sheet, Point source, Rect target) override;
  void SelectFont(const FontDescription& font) override;
  void DrawOpaqueText(Point at, std::string_view text, Rect opaque) override;
  void DrawCenteredText(Point at, std::string_view text, Rgb color) override;

 private:
  QRect ToDevice(Rect rect) const;
  QPoint ToDevice(Point point) const;
  void Changed(const QRect& deviceRect);
  // The text font's measures, taken once per font rather than once per line.
  struct TextMetrics {
    int ascent = 0;
    int height = 0;
  };
  const TextMetrics& Metrics();
  bool DrawPlainText(QPainter& painter, QPoint baseline, const QString& text);

  QPointer<QWidget> target_;
  QImage image_;
  qreal ratio_ = 1.0;
  FontDescription font_;
  QFont textFont_;
  // Worked out on the first line drawn in a font, not when it is chosen: a font chosen and
  // never drawn in costs no font engine.
  bool fontMeasured_ = false;
  TextMetrics metrics_;
  QRawFont plainFace_;  // valid where the face lays text out by advances alone
  bool painting_ = false;
};

}  // namespace wyrm
