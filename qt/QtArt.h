// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace wyrm {

// The game's pixel art as Qt images, made once from the art tables, and the desktop colours
// the game names.

// A sprite sheet as an opaque 32-bit image, for cell copies.
const QImage& SheetImage(SpriteSheet sheet);

// The 32 x 32 icon with its see-through pixels transparent.
const QImage& IconImage();

// The icon at `side` pixels: whole multiples are copied pixel for pixel (2x, 4x, 8x), any
// other size is scaled without smoothing.
QImage IconImageAt(int side);

// The application icon: 32 x 32 and its 2x, 4x and 8x enlargements.
QIcon AppIcon();

QColor ToQColor(Rgb color);

// The desktop's colour for a SystemColor, from the widget palette of the current style.
QColor SystemQColor(SystemColor color);
QColor BackgroundQColor(const Background& background);

}  // namespace wyrm
