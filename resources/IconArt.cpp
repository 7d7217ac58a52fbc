// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ArtGrid.h"
#include "resources/SpriteArt.h"

// The program's icon: a green snake coiled about a black square that holds a red apple,
// its head at the right with the tongue out. Drawn in full, 32 x 32.
namespace wyrm {
namespace {

// Key: - see-through  G green  g shade green  K black  W white of the eyes  R red  r dark red
//      p pink shine  n brown stem.
constexpr std::string_view kIcon[32] = {
    "--------------------------------", "--------------------------------",
    "--------------------------------", "--------------------------------",
    "------gggggggggggggggg----------", "----ggGGGGGGGGGGGGGGGGgg--------",
    "---gGGGGggGGGggGGGggGGGGg-------", "---gGGGGggGGGggGGGggGGGGg-------",
    "--gGGGGGGGGGGGGGGGGGGGGGGg------", "--gGGGGGggggggggggggGGGGGg------",
    "--gGGGGgKKKKKKKKKKKKgGGGGGg-----", "--gGGGGgKKKKKKnKGGKKgGGWWWGg----",
    "--gGggGgKKKKKKnGGgKKgGGWKKGGg---", "--gGggGgKKKrrrnrrrKKgGGWKKGGg--R",
    "--gGGGGgKKrRRRRRRRrKgGGGGGGGgRR-", "--gGGGGgKrRppRRRRRrKgGGGGGGGgRR-",
    "--gGGGGgKrRpRRRRRRrKgGGWKKGGg--R", "--gGggGgKrRRRRRRRRrKgGGWKKGGg---",
    "--gGggGgKrRRRRRRRRrKgGGWWWGg----", "--gGGGGgKKrRRRRRRrKKgGGGGGg-----",
    "--gGGGGgKKKrrrrrrKKKgggggg------", "--gGGGGgKKKKKKKKKKKK------------",
    "--gGGGGGgggggggggg--------------", "--gGGGGGGGGGGGGGGGggg---g-------",
    "---gGGGGggGGGggGGGGGGggg--------", "---gGGGGggGGGggGGGGGGgg---------",
    "----ggGGGGGGGGGGGGggg-----------", "------gggggggggggg--------------",
    "--------------------------------", "--------------------------------",
    "--------------------------------", "--------------------------------",
};
static_assert(art::IsWellFormed(kIcon, 32, 32));

}  // namespace

PixelArt IconArt() {
  static const std::vector<Rgb> icon = art::Decode(kIcon);
  return {32, 32, icon};
}

}  // namespace wyrm
