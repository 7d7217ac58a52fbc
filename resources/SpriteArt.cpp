// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/SpriteArt.h"

#include "resources/ArtGrid.h"

// The snake is drawn once, moving Up; the rows for Right, Down and Left are the same cells
// turned clockwise by one, two and three quarter turns at load. Quarter turns move whole
// pixels, so every direction is an exact copy. The right-turn bend is the left-turn bend
// mirrored, and the second tail frame the first one mirrored.
//
// The body is a band 8 pixels wide, columns 4 to 11 of a cell moving Up, outlined in shade
// green, with shaded spots down the spine every 8 pixels. Every piece crosses a side it joins
// at exactly those 8 pixels and straight across for the two outermost lines (scaling a cell
// to 14 pixels drops one of them), so neighbouring pieces meet without a step at any cell
// size and in every turn; a side a piece does not join stays white.
namespace wyrm {
namespace {

using art::Cell;
using art::CellText;

// Key: . white  G green  g shade green  K black  W white of the eyes  R red tongue.
// The head's two frames: looking to its left with the tongue out, then looking to its right
// with the tongue flicked half in.
constexpr CellText kHeadLookingLeft{{
    "................",
    "......R..R......",
    ".......RR.......",
    ".......RR.......",
    ".....ggRRgg.....",
    "....gGgGGgGg....",
    "...gGGGGGGGGg...",
    "..gGKKWGGKKWGg..",
    "..gGKKWGGKKWGg..",
    "..gGWWWGGWWWGg..",
    "..gGGGGGGGGGGg..",
    "...gGGGggGGGg...",
    "....gGGggGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
}};

constexpr CellText kHeadLookingRight{{
    "................",
    "................",
    "......R..R......",
    ".......RR.......",
    ".....ggRRgg.....",
    "....gGgGGgGg....",
    "...gGGGGGGGGg...",
    "..gGWKKGGWKKGg..",
    "..gGWKKGGWKKGg..",
    "..gGWWWGGWWWGg..",
    "..gGGGGGGGGGGg..",
    "...gGGGggGGGg...",
    "....gGGggGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
}};

constexpr CellText kStraight{{
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGggGGg....",
    "....gGGggGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGggGGg....",
    "....gGGggGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGGGGGg....",
}};

// The bend of a left turn into Up: entered from the left side, left by the top.
constexpr CellText kLeftBend{{
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "...gGGggGGGg....",
    "..gGGGggGGg.....",
    "ggGGGGGGGGg.....",
    "GGGGGGGGGGg.....",
    "GGggGGGGGg......",
    "GGggGGGGg.......",
    "GGGGGGGg........",
    "GGGGGGg.........",
    "GGGggg..........",
    "ggg.............",
    "................",
    "................",
    "................",
    "................",
}};

// The tail's front joins the segment ahead at the top; the tip curls to one side.
constexpr CellText kTailSwingLeft{{
    "....gGGGGGGg....",
    "....gGGGGGGg....",
    "....gGGggGGg....",
    "....gGGggGGg....",
    "....gGGGGGGg....",
    "....gGGGGGg.....",
    "....gGGGGGg.....",
    "....gGGGGg......",
    "....gGGGGg......",
    "....gGGGg.......",
    "....gGGg........",
    "...gGGg.........",
    "...gGg..........",
    "..gGg...........",
    "..gg............",
    "................",
}};

// Key: . white  R red  r dark red  p pink shine  n brown stem  G green  g shade green.
constexpr CellText kApple{{
    "................",
    "...........ggg..",
    "........n.gGGg..",
    "........ngGGg...",
    "...rrrr.nrrrr...",
    "..rRRRRrRRRRRr..",
    ".rRRppRRRRRRRRr.",
    ".rRppRRRRRRRRRr.",
    ".rRpRRRRRRRRRRr.",
    ".rRRRRRRRRRRRRr.",
    ".rRRRRRRRRRRRRr.",
    ".rRRRRRRRRRRRRr.",
    "..rRRRRRRRRRRr..",
    "..rrRRRRRRRRrr..",
    "....rrrrrrrr....",
    "................",
}};

static_assert(art::IsWellFormed(kHeadLookingLeft, 16, 16));
static_assert(art::IsWellFormed(kHeadLookingRight, 16, 16));
static_assert(art::IsWellFormed(kStraight, 16, 16));
static_assert(art::IsWellFormed(kLeftBend, 16, 16));
static_assert(art::IsWellFormed(kTailSwingLeft, 16, 16));
static_assert(art::IsWellFormed(kApple, 16, 16));

// One sheet row per direction, each column's cell turned to face it.
std::vector<Rgb> DirectionSheet(std::initializer_list<Cell> columns) {
  art::Sheet sheet(static_cast<int>(columns.size()), 4);
  for (int d = 0; d < 4; ++d) {
    int column = 0;
    for (const Cell& cell : columns) sheet.Put(column++, d, cell.Turned(d));
  }
  return sheet.pixels();
}

}  // namespace

PixelArt SheetArt(SpriteSheet sheet) {
  static const std::vector<Rgb> head =
      DirectionSheet({Cell(kHeadLookingLeft), Cell(kHeadLookingRight)});
  static const std::vector<Rgb> body =
      DirectionSheet({Cell(kStraight), Cell(kLeftBend), Cell(kLeftBend).Mirrored()});
  static const std::vector<Rgb> tail =
      DirectionSheet({Cell(kTailSwingLeft), Cell(kTailSwingLeft).Mirrored()});
  static const std::vector<Rgb> apple = art::Decode(kApple);
  switch (sheet) {
    case SpriteSheet::Head:
      return {32, 64, head};
    case SpriteSheet::Body:
      return {48, 64, body};
    case SpriteSheet::Tail:
      return {32, 64, tail};
    case SpriteSheet::Apple:
      return {16, 16, apple};
  }
  return {};
}

}  // namespace wyrm
