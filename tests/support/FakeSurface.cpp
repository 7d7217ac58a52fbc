// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakeSurface.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "resources/SpriteArt.h"

namespace wyrm::test {

// Renders fills and sprites into one array of colours, stored row by row with pixel (x, y) at y *
// width + x, and records text instead of drawing it. Drawing clips to the image, while counters
// and text records grow with the calls made. Tests then compare the pixels or look up the texts.
FakeSurface::FakeSurface(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), background) {}

void FakeSurface::Resize(int width, int height, Rgb fill) {
  width_ = width;
  height_ = height;
  // The old picture isn't kept or scaled, but recorded texts and counters are.
  pixels_.assign(static_cast<std::size_t>(width * height), fill);
}

Rgb FakeSurface::Pixel(int x, int y) const {
  // Unchecked, so the caller must stay inside the image: with width 640, (640, 0) would read pixel
  // (0, 1).
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void FakeSurface::Touch(Rect rect) {
  // Adds the full area before clipping, and overlaps count again: two 10 x 10 fills of the same
  // place add 200. Widening first keeps the product from overflowing int.
  if (rect.width > 0 && rect.height > 0)
    touchedPixels += static_cast<long long>(rect.width) * rect.height;
}

void FakeSurface::FillRect(Rect rect, Rgb color) {
  ++fills;
  Touch(rect);
  int x0 = std::max(rect.left, 0), y0 = std::max(rect.top, 0);
  int x1 = std::min(rect.left + rect.width, width_), y1 = std::min(rect.top + rect.height, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
}

void FakeSurface::StretchSprite(SpriteSheet sheet, Point source, Rect target) {
  ++spriteCopies;
  Touch(target);
  PixelArt art = SheetArt(sheet);
  // Must come before the divisions by width and height below.
  if (target.width <= 0 || target.height <= 0) return;
  int x0 = std::max(target.left, 0), y0 = std::max(target.top, 0);
  int x1 = std::min(target.left + target.width, width_);
  int y1 = std::min(target.top + target.height, height_);
  // Each target column's source column, the same on every row; -1 where it leaves the sheet.
  static thread_local std::vector<int> columns;
  columns.clear();
  for (int x = x0; x < x1; ++x) {
    // Picks the nearest source pixel at or before the scaled position. At width 14, offset 6 gives
    // 6 and offset 7 gives 8, so source columns 7 and 15 are skipped.
    int sx = source.x + (x - target.left) * 16 / target.width;
    columns.push_back(sx >= 0 && sx < art.width ? sx : -1);
  }
  for (int y = y0; y < y1; ++y) {
    int sy = source.y + (y - target.top) * 16 / target.height;
    // Rows beyond the sheet leave the target's pixels as they were.
    if (sy < 0 || sy >= art.height) continue;
    Rgb* row = &pixels_[static_cast<std::size_t>(y * width_ + x0)];
    const Rgb* from = &art.pixels[static_cast<std::size_t>(sy * art.width)];
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i] >= 0) row[i] = from[columns[i]];
  }
}

void FakeSurface::SelectFont(const FontDescription& newFont) {
  ++fontsSelected;
  font = newFont;
}

void FakeSurface::DrawOpaqueText(Point at, std::string_view text, Rect opaque) {
  // The background goes through FillRect, so opaque text also counts in `fills` and
  // `touchedPixels`; centred text counts in neither.
  FillRect(opaque, kWhite);
  texts.push_back({at, std::string(text), opaque, false, kBlack, font.pixelSize});
}

void FakeSurface::DrawCenteredText(Point at, std::string_view text, Rgb color) {
  texts.push_back({at, std::string(text), {}, true, color, 0});
}

// A rectangle wholly outside the image has no pixel to differ and gives true.
bool FakeSurface::IsFilled(Rect rect, Rgb color) const {
  int x0 = std::max(rect.left, 0), y0 = std::max(rect.top, 0);
  int x1 = std::min(rect.left + rect.width, width_), y1 = std::min(rect.top + rect.height, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!(Pixel(x, y) == color)) return false;
  return true;
}

bool FakeSurface::ShowsSprite(SpriteSheet sheet, Point source, Rect rect) const {
  PixelArt art = SheetArt(sheet);
  for (int ty = 0; ty < rect.height; ++ty)
    for (int tx = 0; tx < rect.width; ++tx) {
      // Uses the same scaling as StretchSprite, so the two must change together. Nothing is
      // clipped here, so `rect` must lie inside the image.
      Rgb want = art.At(source.x + tx * 16 / rect.width, source.y + ty * 16 / rect.height);
      if (!(Pixel(rect.left + tx, rect.top + ty) == want)) return false;
    }
  return true;
}

std::string FakeSurface::TextAt(Point at) const {
  // Searches from the newest record back, so text drawn over older text at the same point wins.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    if (it->at == at) return it->text;
  return "";
}

bool FakeSurface::SavePpm(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", width_, height_);
  for (Rgb p : pixels_) {
    unsigned char c[3] = {p.r, p.g, p.b};
    std::fwrite(c, 1, 3, f);
  }
  // Buffered bytes may be written only at the close, so its result counts as part of the save.
  return std::fclose(f) == 0;
}

}  // namespace wyrm::test
