// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wyrmicon OUTDIR NAME SIZE...: draws the game's icon into OUTDIR/hicolor/NxN/apps/NAME.png for
// each size and OUTDIR/hicolor/scalable/apps/NAME.svg, from the pixel art the game's window
// uses, so the menu icon and the game never differ: the sizes drawn on their own grid as they
// are, the others from the 32 x 32 picture.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "resources/SpriteArt.h"

namespace {

QImage ArtImage(const wyrm::PixelArt& art) {
  QImage image(art.width, art.height, QImage::Format_ARGB32);
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width; ++x) {
      wyrm::Rgb p = art.At(x, y);
      image.setPixel(x, y, p == wyrm::kIconTransparent ? qRgba(0, 0, 0, 0) : qRgb(p.r, p.g, p.b));
    }
  return image;
}

// Whole multiples keep the pixels sharp; other sizes are averaged down from a large copy.
QImage Scaled(const QImage& art, int size) {
  if (size % art.width() == 0)
    return art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage big = art.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One rect per horizontal run of a colour; see-through pixels are left out.
std::string Svg(const wyrm::PixelArt& art) {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 " +
      std::to_string(art.width) + " " + std::to_string(art.height) +
      "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width;) {
      wyrm::Rgb p = art.At(x, y);
      int end = x + 1;
      while (end < art.width && art.At(end, y) == p) ++end;
      if (!(p == wyrm::kIconTransparent)) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", p.r, p.g, p.b);
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" + colour + "\"/>\n";
      }
      x = end;
    }
  return svg + "</svg>\n";
}

bool Fail(const QString& path) {
  std::fprintf(stderr, "wyrmicon: cannot write %s\n", qPrintable(path));
  return false;
}

bool WritePng(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  return image.save(path, "PNG") || Fail(path);
}

bool WriteText(const std::string& text, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(path);
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit() || Fail(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Usage: wyrmicon OUTDIR NAME SIZE...\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
  const QString name = QString::fromLocal8Bit(argv[2]);
  const wyrm::PixelArt art = wyrm::IconArt();
  const QImage image = ArtImage(art);
  bool ok = true;
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int size = 0;
    auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    if (error != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 1024) {
      std::fprintf(stderr, "wyrmicon: bad size %s\n", argv[i]);
      return 2;
    }
    const wyrm::PixelArt own = wyrm::IconArtFor(size);
    const QImage drawn = own.width == size ? ArtImage(own) : Scaled(image, size);
    ok = WritePng(drawn, root + QString("%1x%1/apps/%2.png").arg(size).arg(name)) && ok;
  }
  ok = WriteText(Svg(art), root + "scalable/apps/" + name + ".svg") && ok;
  return ok ? 0 : 1;
}
