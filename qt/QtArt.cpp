// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtArt.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "resources/SpriteArt.h"

namespace wyrm {
namespace {

QImage ImageOf(const PixelArt& art, bool transparent) {
  // Every pixel is either fully see-through or opaque, so premultiplied values are the same as
  // plain ones; it is the format a pixmap keeps, so making the window icon converts nothing
  // (for the 256 x 256 size, Qt would start a pool of threads for that at start-up).
  QImage image(art.width, art.height,
               transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  for (int y = 0; y < art.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < art.width; ++x) {
      Rgb p = art.At(x, y);
      line[x] = transparent && p == kIconTransparent ? qRgba(0, 0, 0, 0) : qRgb(p.r, p.g, p.b);
    }
  }
  return image;
}

}  // namespace

const QImage& SheetImage(SpriteSheet sheet) {
  static const std::array<QImage, 4> sheets = {
      ImageOf(SheetArt(SpriteSheet::Head), false), ImageOf(SheetArt(SpriteSheet::Body), false),
      ImageOf(SheetArt(SpriteSheet::Tail), false), ImageOf(SheetArt(SpriteSheet::Apple), false)};
  return sheets[static_cast<std::size_t>(sheet)];
}

const QImage& IconImage() {
  static const QImage icon = ImageOf(IconArt(), true);
  return icon;
}

QImage IconImageAt(int side) {
  const QImage& icon = IconImage();
  if (side <= 0) return {};
  if (side == icon.width()) return icon;
  return icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon AppIcon() {
  QIcon icon;
  // Title bars and task lists ask for the small sizes, which are drawn on their own.
  for (int side : {16, 22, 24, 48})
    icon.addPixmap(QPixmap::fromImage(ImageOf(IconArtFor(side), true)));
  for (int factor : {1, 2, 4, 8}) icon.addPixmap(QPixmap::fromImage(IconImageAt(32 * factor)));
  return icon;
}

QColor ToQColor(Rgb color) {
  return QColor(color.r, color.g, color.b);
}

QColor SystemQColor(SystemColor color) {
  switch (color) {
    case SystemColor::Menu:
      // The game blanks cells, icons, bar strips and panel lines in white, which on its first
      // home was the menu colour as well. A grey desktop menu colour here would leave a white
      // trail behind the snake and white boxes round the panel lines, so the board's
      // background stays the white the drawing assumes.
      return Qt::white;
    case SystemColor::Window:
      return QApplication::palette().color(QPalette::Base);
  }
  return Qt::white;
}

QColor BackgroundQColor(const Background& background) {
  if (const Rgb* own = std::get_if<Rgb>(&background)) return ToQColor(*own);
  return SystemQColor(std::get<SystemColor>(background));
}

}  // namespace wyrm
