// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ArtGrid.h"
#include "resources/SpriteArt.h"

// The program's icon: a green snake coiled about a black square that holds a red apple,
// its head at the right with the tongue out. Drawn in full, 32 x 32, and again pixel by pixel
// for the sizes that are no whole multiple of it, where scaling would blur it.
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

// 16 x 16: eyes of two pixels, an apple five wide, spots of one; the tongue still forks.
constexpr std::string_view kIcon16[16] = {
    "----------------", "--gggggggggg----", "-gGGgGGgGGGGgg--", "gGGGGGGGGGGGGGg-",
    "gGGKKKKKKKgGGGg-", "gGgKKKnGKKgGWWg-", "gGGKrRnRrKgGWKgR", "gGGKRpRRRKgGGGR-",
    "gGgKRRRRRKgGGGR-", "gGGKRRRRrKgGWKgR", "gGGKrRRrrKgGWWg-", "gGgKKrrrKKgGGGg-",
    "gGGKKKKKKKggggg-", "-gGGGgGGgGGGGgg-", "--ggggggggggg---", "----------------",
};
static_assert(art::IsWellFormed(kIcon16, 16, 16));

// 22 x 22 and 24 x 24: spots of two, the apple with its shine.
constexpr std::string_view kIcon22[22] = {
    "----------------------", "----------------------", "----------------------",
    "----ggggggggggg-------", "--ggGGGGGGGGGGGgg-----", "--gGGGGggGggGGGGg-----",
    "-gGGGGGGGGGGGGGGGg----", "-gGGGKKKKKKKKKgGWWg---", "-gGGGKKKKnGKKKgGWKGg--",
    "-gGgGKKrrnrrKKgGGGGg-R", "-gGgGKrRRRRRrKgGGGGgR-", "-gGGGKRpRRRRRKgGGGGgR-",
    "-gGgGKRRRRRRRKgGWKGg-R", "-gGgGKrRRRRRrKgGWWGg--", "-gGGGKKrrrrrKKgGGGg---",
    "-gGGGKKKKKKKKKGggg----", "-gGGGGGGGGGGGGg-------", "--gGGGGggGggGGGgg-----",
    "--ggGGGGGGGGGGGggg----", "----ggggggggggg-------", "----------------------",
    "----------------------",
};
static_assert(art::IsWellFormed(kIcon22, 22, 22));

constexpr std::string_view kIcon24[24] = {
    "------------------------", "------------------------", "------------------------",
    "----ggggggggggggg-------", "--ggGGGGGGGGGGGGGgg-----", "--gGGGGggGGggGGGGGg-----",
    "-gGGGGGGGGGGGGGGGGGg----", "-gGGGKKKKKKKKKKGGGGg----", "-gGGGKKKKnGKKKKgGWWGg---",
    "-gGgGKKrrnrrKKKgGWKGGg--", "-gGgGKrRRRRRrKKgGGGGGgR-", "-gGGGKRpRRRRRKKgGGGGGR--",
    "-gGGGKRpRRRRRKKgGGGGGR--", "-gGgGKRRRRRRrKKgGGGGGgR-", "-gGgGKrRRRRrKKKgGWKGGg--",
    "-gGGGKKrrrrKKKKgGWWGg---", "-gGGGKKKKKKKKKKGgggg----", "-gGGGGGGGGGGGGGg--------",
    "-gGGGGGggGGggGGGgg------", "--gGGGGGGGGGGGGGggg-----", "--ggGGGGGGGGGGgg--------",
    "----gggggggggg----------", "------------------------", "------------------------",
};
static_assert(art::IsWellFormed(kIcon24, 24, 24));

// 48 x 48: the picture drawn again with more room: spots of 3 x 3, a rounder apple.
constexpr std::string_view kIcon48[48] = {
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "--------ggggggggggggggggggggggggggg-------------",
    "------ggGGGGGGGGGGGGGGGGGGGGGGGGGGGgg-----------",
    "-----gGGGGGGGgggGGGGgggGGGGgggGGGGGGGg----------",
    "----gGGGGGGGGgggGGGGgggGGGGgggGGGGGGGGg---------",
    "----gGGGGGGGGgggGGGGgggGGGGgggGGGGGGGGg---------",
    "---gGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGg--------",
    "---gGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGg--------",
    "---gGGGGGGGGGGGGGGGGGGGGGGGGGGGggggggggg--------",
    "---gGGGGGGGggggggggggggggggggggGGGGGGGGGg-------",
    "---gGGGGGGGgKKKKKKKKKKKKKKKKKggGGGGGGGGGGg------",
    "---gGGGGGGGgKKKKKKKKnKGGKKKKKggGGGWWWWWGGGg-----",
    "---gGgggGGGgKKKKKKKKnGGGgKKKKggGGGWWWWWGGGGg----",
    "---gGgggGGGgKKKKKKKKnGggKKKKKggGGGWWKKKGGGGg----",
    "---gGgggGGGgKKKrrrrrnrrrrrKKKggGGGWWKKKGGGGg----",
    "---gGGGGGGGgKKrRRRRRRRRRRRrKKggGGGGGGGGGGGGg--RR",
    "---gGGGGGGGgKrRppRRRRRRRRRRrKggGGGGGGGGGGGGg--RR",
    "---gGGGGGGGgKrRpppRRRRRRRRRrKggGGGGGGGGGGGGRRR--",
    "---gGGGGGGGgKrRppRRRRRRRRRRrKggGGGGGGGGGGGGRRR--",
    "---gGgggGGGgKrRpRRRRRRRRRRRrKggGGGGGGGGGGGGg--RR",
    "---gGgggGGGgKrRRRRRRRRRRRRRrKggGGGWWKKKGGGGg--RR",
    "---gGgggGGGgKrRRRRRRRRRRRRRrKggGGGWWKKKGGGGg----",
    "---gGGGGGGGgKrRRRRRRRRRRRRRrKggGGGWWWWWGGGGg----",
    "---gGGGGGGGgKKrRRRRRRRRRRRrKKggGGGWWWWWGGGg-----",
    "---gGGGGGGGgKKrRRRRRRRRRRRrKKggGGGGGGGGGGg------",
    "---gGGGGGGGgKKKrRRRRRRRRRrKKKggGGGGGGGGGg-------",
    "---gGGGGGGGgKKKKrrrrKrrrrKKKKggggggggggg--------",
    "---gGGGGGGGgKKKKKKKKKKKKKKKKKg------------------",
    "---gGGGGGGGggggggggggggggggggggg----------------",
    "---gGGGGGGGGGGGGGGGGGGGGGGGGGGGGgggg------------",
    "---gGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGggg---------",
    "----gGGGGGGGGgggGGGGgggGGGGGGGGGGGggg-----------",
    "----gGGGGGGGGgggGGGGgggGGGGGGGGggg--------------",
    "-----gGGGGGGGgggGGGGgggGGGGGGgg-----------------",
    "------ggGGGGGGGGGGGGGGGGGGGGg-------------------",
    "--------ggggggggggggggggggggg-------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
    "------------------------------------------------",
};
static_assert(art::IsWellFormed(kIcon48, 48, 48));

// Decoded once; each size is its own instance, with its own pixels.
template <std::size_t Side>
PixelArt Drawn(const std::string_view (&grid)[Side]) {
  static const std::vector<Rgb> pixels = art::Decode(grid);
  return {static_cast<int>(Side), static_cast<int>(Side), pixels};
}

}  // namespace

PixelArt IconArt() {
  static const std::vector<Rgb> icon = art::Decode(kIcon);
  return {32, 32, icon};
}

PixelArt IconArtFor(int side) {
  switch (side) {
    case 16:
      return Drawn(kIcon16);
    case 22:
      return Drawn(kIcon22);
    case 24:
      return Drawn(kIcon24);
    case 48:
      return Drawn(kIcon48);
    default:
      return IconArt();
  }
}

}  // namespace wyrm
