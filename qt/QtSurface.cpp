// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSurface.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qt/QtArt.h"

namespace wyrm {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole pixels covering the span from (left, top) up to, not including, (right, bottom):
// rounded outward, so a fractional ratio never leaves a sliver out.
QRect Outward(qreal left, qreal top, qreal right, qreal bottom) {
  return QRect(
      QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
      QPoint(static_cast<int>(std::ceil(right)) - 1, static_cast<int>(std::ceil(bottom)) - 1));
}

// The largest pixel size whose cell (ascent plus descent) fits `cellHeight`, as a font
// measured by its line height asks. Never below one pixel: a zero-sized layout still gets text.
int PixelSizeForCell(QFont font, int cellHeight) {
  if (cellHeight <= 1) return 1;
  // Each size measured loads a font engine, which costs milliseconds at start-up. A font's
  // cell grows in proportion to its size, so one measure gives a close guess to step from.
  // The first measure is at a size a sans face's cell usually just fits or just outgrows, so
  // it is often one of the two sizes the answer needs measured anyway.
  auto height = [&font](int size) {
    font.setPixelSize(size);
    return QFontMetrics(font).height();
  };
  auto fits = [&height, cellHeight](int size) { return height(size) <= cellHeight; };
  int first = std::max(cellHeight * 5 / 6, 1);
  int size = std::clamp(first * cellHeight / std::max(height(first), 1), 1, cellHeight);
  while (size > 1 && !fits(size)) --size;
  while (size < cellHeight && fits(size + 1)) ++size;
  return size;
}

QFont::Weight ToQtWeight(int weight) {
  // Qt's weights use the same 100 to 900 scale; 0 asks for the default.
  if (weight <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

}  // namespace

QtSurface::QtSurface(QWidget* target) : target_(target), image_(1, 1, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  QtSurface::SelectFont(font_);  // by name: a constructor reaches only its own class's
}

bool QtSurface::Fits(QSize logicalSize, qreal ratio) const {
  QSize device(std::max(qRound(logicalSize.width() * ratio), 1),
               std::max(qRound(logicalSize.height() * ratio), 1));
  return ratio == ratio_ && image_.size() == device;
}

void QtSurface::Fit(QSize logicalSize, qreal ratio) {
  if (Fits(logicalSize, ratio)) return;
  bool rescaled = ratio != ratio_;
  ratio_ = ratio;
  image_ = QImage(std::max(qRound(logicalSize.width() * ratio), 1),
                  std::max(qRound(logicalSize.height() * ratio), 1), QImage::Format_RGB32);
  image_.fill(Qt::white);
  // The game chose its font in logical pixels; on another screen it needs other device ones.
  if (rescaled) SelectFont(font_);
}

void QtSurface::Erase(const QColor& color) {
  image_.fill(color);
}

void QtSurface::Blit(QPainter& painter, const QRegion& exposed, const QColor& background) const {
  QRectF shown(0, 0, image_.width() / ratio_, image_.height() / ratio_);
  // The image holds device pixels. With the painter scaled back to device pixels and clipped
  // to one exposed rectangle at a time, that rectangle's part of the image is copied row by
  // row. Drawn whole through the clip of all of them, the toolkit would walk every row of
  // the image, several times the work of a play tick's repaint.
  painter.save();
  painter.scale(1 / ratio_, 1 / ratio_);
  for (const QRect& rect : exposed) {
    QRect device = Outward(rect.left() * ratio_, rect.top() * ratio_, (rect.right() + 1) * ratio_,
                           (rect.bottom() + 1) * ratio_);
    painter.setClipRect(device);
    // The image is opaque: the background shows only where it does not reach.
    if (!shown.contains(QRectF(rect))) painter.fillRect(device, background);
    QRect inImage = device & image_.rect();
    if (!inImage.isEmpty()) painter.drawImage(inImage.topLeft(), image_, inImage);
  }
  painter.restore();
}

bool QtSurface::CopyInto(QPaintDevice* device, const QRect& area, const QRegion& exposed,
                         const QColor& background) const {
  if (!device || device->devType() != QInternal::Image) return false;
  auto& target = *static_cast<QImage*>(device);
  // The image's pixels are opaque 0xffRRGGBB words, the same in all three formats.
  QImage::Format format = target.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  // At a fractional ratio the painter's rounding decides which device pixels an edge covers.
  if (target.devicePixelRatio() != ratio_ || ratio_ != std::floor(ratio_) || ratio_ < 1)
    return false;
  const int ratio = static_cast<int>(ratio_);
  const QPoint origin = area.topLeft() * ratio;
  const QRect mine = QRect(origin, area.size() * ratio) & target.rect();
  const QRgb fill = background.rgb();
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (const QRect& rect : exposed) {
    QRect out = QRect(origin + rect.topLeft() * ratio, rect.size() * ratio) & mine;
    if (out.isEmpty()) continue;
    // Columns from `split` on lie beyond the image's right edge, rows below it entirely.
    const int split = std::clamp(origin.x() + image_.width(), out.left(), out.right() + 1);
    for (int y = out.top(); y <= out.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
      int from = y - origin.y();
      int end = out.left();
      if (from < image_.height()) {
        const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(from));
        std::copy(source + (out.left() - origin.x()), source + (split - origin.x()),
                  row + out.left());
        end = split;
      }
      std::fill(row + end, row + out.right() + 1, fill);
    }
  }
  return true;
}

void QtSurface::Show(QWidget& widget, QPaintDevice* device, QPoint offset, const QRegion& exposed,
                     const QColor& background) const {
  if (CopyInto(device, QRect(-offset, widget.size()), exposed, background)) return;
  QPainter painter(&widget);
  Blit(painter, exposed, background);
}

QRect QtSurface::ToDevice(Rect rect) const {
  if (rect.width <= 0 || rect.height <= 0) return {};
  int left = qRound(rect.left * ratio_), top = qRound(rect.top * ratio_);
  int right = qRound((rect.left + rect.width) * ratio_);
  int bottom = qRound((rect.top + rect.height) * ratio_);
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPoint QtSurface::ToDevice(Point point) const {
  return QPoint(qRound(point.x * ratio_), qRound(point.y * ratio_));
}

void QtSurface::Changed(const QRect& deviceRect) {
  if (painting_ || !target_ || deviceRect.isEmpty()) return;
  target_->update(Outward(deviceRect.left() / ratio_, deviceRect.top() / ratio_,
                          (deviceRect.right() + 1) / ratio_, (deviceRect.bottom() + 1) / ratio_));
}

void QtSurface::FillRect(Rect rect, Rgb color) {
  QRect device = ToDevice(rect) & image_.rect();
  if (device.isEmpty()) return;
  // A solid colour on the opaque image needs no painter: the rows are set straight.
  QRgb value = ToQColor(color).rgb();
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = device.top(); y <= device.bottom(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + device.left(), device.width(), value);
  Changed(device);
}

void QtSurface::StretchSprite(SpriteSheet sheet, Point source, Rect target) {
  const QImage& art = SheetImage(sheet);
  QRect device = ToDevice(target);
  QRect shown = device & image_.rect();
  if (device.isEmpty() || shown.isEmpty()) return;
  // Nearest neighbour, sampling each target pixel's centre, straight into device pixels.
  // Every row samples the same columns, so they are worked out once.
  const int artWidth = art.width(), artHeight = art.height();
  const int width = shown.width();
  QVarLengthArray<int, 64> columns(width);
  for (int i = 0; i < width; ++i)
    columns[i] =
        source.x + (2 * (shown.left() + i - device.left()) + 1) * 16 / (2 * device.width());
  uchar* bits = image_.bits();  // detaches once, not once a row
  const qsizetype stride = image_.bytesPerLine();
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    int sy = source.y + (2 * (y - device.top()) + 1) * 16 / (2 * device.height());
    if (sy < 0 || sy >= artHeight) continue;
    const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(sy));
    auto* to = reinterpret_cast<QRgb*>(bits + y * stride) + shown.left();
    for (int i = 0; i < width; ++i)
      if (columns[i] >= 0 && columns[i] < artWidth) to[i] = from[columns[i]];
  }
  Changed(shown);
}

void QtSurface::SelectFont(const FontDescription& font) {
  font_ = font;
  QFont chosen(QString::fromStdString(font.family));
  // Helvetica is rarely installed; fontconfig then offers the nearest sans face, or the
  // nearest fixed-pitch one where that is asked for.
  chosen.setStyleHint(font.fixedPitch ? QFont::Monospace : QFont::SansSerif);
  chosen.setFixedPitch(font.fixedPitch);
  chosen.setWeight(ToQtWeight(font.weight));
  const int devicePixels = std::max(qRound(font.pixelSize * ratio_), 1);
  if (font.measure == FontDescription::Measure::LineHeight)
    chosen.setPixelSize(PixelSizeForCell(chosen, devicePixels));
  else
    chosen.setPixelSize(devicePixels);
  textFont_ = chosen;
  fontMeasured_ = false;
}

const QtSurface::TextMetrics& QtSurface::Metrics() {
  if (fontMeasured_) return metrics_;
  fontMeasured_ = true;
  QFontMetrics metrics(textFont_);
  metrics_ = {metrics.ascent(), metrics.height()};
  // A face with none of the tables that kern, join or reorder glyphs puts each glyph one
  // advance after the one before, whatever the shaper makes of it.
  QRawFont face = QRawFont::fromFont(textFont_);
  bool plain = face.isValid() && !textFont_.underline() && !textFont_.strikeOut();
  for (const char* table : {"GSUB", "GPOS", "kern", "morx", "kerx", "mort"})
    plain = plain && face.fontTable(table).isEmpty();
  plainFace_ = plain ? face : QRawFont();
  return metrics_;
}

// Printable ASCII in a plain face is drawn from its glyphs at their advances: the same
// pixels as the painter's own text drawing, without the shaper's work, which is most of
// what a panel line costs. Anything else is left to the painter.
bool QtSurface::DrawPlainText(QPainter& painter, QPoint baseline, const QString& text) {
  if (!plainFace_.isValid()) return false;
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  QList<quint32> glyphs = plainFace_.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return false;
  QList<QPointF> advances = plainFace_.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions(glyphs.size());
  qreal x = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    positions[i] = QPointF(x, 0);
    x += advances[i].x();
  }
  QGlyphRun run;
  run.setRawFont(plainFace_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(baseline, run);
  return true;
}

void QtSurface::DrawOpaqueText(Point at, std::string_view text, Rect opaque) {
  QString string = ToQString(text);
  const TextMetrics& metrics = Metrics();
  QPoint origin = ToDevice(at);
  QRect box = ToDevice(opaque);
  // Like text drawn in opaque mode: its own character cells get the white background too.
  // The panel's boxes mostly hold the whole row to the right edge already; then the text
  // needs no measuring, which lays it out a second time.
  QRect row = QRect(origin, QSize(image_.width() - origin.x(), metrics.height)) & image_.rect();
  QRect cells;
  if (!box.contains(row))
    cells = QRect(origin, QSize(QFontMetrics(textFont_).horizontalAdvance(string), metrics.height));

  QPainter painter(&image_);
  painter.fillRect(box, Qt::white);
  painter.fillRect(cells, Qt::white);
  painter.setFont(textFont_);
  painter.setPen(Qt::black);
  QPoint baseline(origin.x(), origin.y() + metrics.ascent);
  if (!DrawPlainText(painter, baseline, string)) painter.drawText(baseline, string);
  painter.end();
  Changed((box | cells) & image_.rect());
}

void QtSurface::DrawCenteredText(Point at, std::string_view text, Rgb color) {
  QString string = ToQString(text);
  const QFont& font = textFont_;
  QFontMetrics metrics(font);
  QPoint centre = ToDevice(at);
  int width = metrics.horizontalAdvance(string);
  QRect cells(centre.x() - width / 2, centre.y(), width, metrics.height());

  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(ToQColor(color));
  painter.drawText(cells.left(), cells.top() + metrics.ascent(), string);
  painter.end();
  // Antialiased edges may reach a pixel beyond the advance.
  Changed(cells.adjusted(-2, 0, 2, 0) & image_.rect());
}

}  // namespace wyrm
