// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wyrm {

// The panel's texts, formatted into a fixed buffer so that a tick redrawing the time or the
// score allocates nothing. The widths are minimums: nothing is ever cut.
struct PanelText {
  std::array<char, 64> chars{};
  std::size_t length = 0;
  std::string_view view() const { return {chars.data(), length}; }
};

PanelText BoardCountText(std::int16_t boardNumber, int boardCount);
PanelText LevelText(std::int16_t level);
PanelText TopScoreText(std::int32_t topScore);
PanelText ScoreText(std::int32_t score);
PanelText TimeText(std::int32_t gameTime);

// Panel line k (1..6) holds, from the top: set name, board count, level, top score, score,
// time.
enum PanelRow { kSetNameRow = 1, kBoardCountRow, kLevelRow, kTopScoreRow, kScoreRow, kTimeRow };

}  // namespace wyrm
