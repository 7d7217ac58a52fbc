// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace wyrm::test {

// A surface that renders into an in-memory RGB image, so tests can look at pixels. Text is
// not rasterised: each text call fills its opaque rectangle and is recorded for inspection.
class FakeSurface : public Surface {
 public:
  struct TextCall {
    Point at;
    std::string text;
    Rect opaque;  // empty for centred text
    bool centred = false;
    Rgb color = kBlack;
    int fontHeight = 0;  // height of the font selected at the time (opaque text)
  };

  FakeSurface(int width, int height, Rgb background = kWhite);

  void FillRect(Rect rect, Rgb color) override;
  void StretchSprite(SpriteSheet sheet, Point source, Rect target) override;
  void SelectFont(const FontDescription& font) override;
  void DrawOpaqueText(Point at, std::string_view text, Rect opaque) override;
  void DrawCenteredText(Point at, std::string_view text, Rgb color) override;

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb Pixel(int x, int y) const;
  void Resize(int width, int height, Rgb fill);
  void Clear(Rgb color) { FillRect({0, 0, width_, height_}, color); }

  // True when every pixel of `rect` (clipped to the image) has `color`.
  bool IsFilled(Rect rect, Rgb color) const;
  // True when `rect` shows exactly the 16 x 16 cell at `source` of `sheet`, scaled.
  bool ShowsSprite(SpriteSheet sheet, Point source, Rect rect) const;
  // The latest text drawn whose top-left is `at`, or "" when there is none.
  std::string TextAt(Point at) const;
  // Writes the image as a PNG-free binary PPM, for looking at a failing test.
  bool SavePpm(const std::string& path) const;

  std::vector<TextCall> texts;
  int fontsSelected = 0;
  FontDescription font;
  int spriteCopies = 0;
  int fills = 0;
  // The union of what every call touched since the last reset, for "draws only what changed".
  long long touchedPixels = 0;

 private:
  void Touch(Rect rect);
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace wyrm::test
