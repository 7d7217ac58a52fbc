#include "resources/SpriteArt.h"

#include <vector>

// Stand-in pictures until the pixel art lands: plain shapes with the right layout.
namespace wyrm {
namespace {

std::vector<Rgb> MakeSheet(int w, int h, Rgb fill) {
  std::vector<Rgb> px(static_cast<std::size_t>(w * h), kWhite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x % 16 > 2 && x % 16 < 13 && y % 16 > 2 && y % 16 < 13)
        px[static_cast<std::size_t>(y * w + x)] = fill;
  return px;
}

}  // namespace

PixelArt SheetArt(SpriteSheet sheet) {
  static const std::vector<Rgb> head = MakeSheet(32, 64, kGreen);
  static const std::vector<Rgb> body = MakeSheet(48, 64, kGreen);
  static const std::vector<Rgb> tail = MakeSheet(32, 64, kShadeGreen);
  static const std::vector<Rgb> apple = MakeSheet(16, 16, kRed);
  switch (sheet) {
    case SpriteSheet::Head: return {32, 64, head};
    case SpriteSheet::Body: return {48, 64, body};
    case SpriteSheet::Tail: return {32, 64, tail};
    case SpriteSheet::Apple: return {16, 16, apple};
  }
  return {};
}

PixelArt IconArt() {
  static const std::vector<Rgb> icon = MakeSheet(32, 32, kGreen);
  return {32, 32, icon};
}

}  // namespace wyrm
