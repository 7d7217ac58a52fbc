// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/Texts.h"

namespace wyrm {

// The panel's texts, formatted into a fixed buffer so that a tick redrawing the time or the
// score allocates nothing. The widths are minimums: nothing is ever cut.
struct PanelText {
  std::array<char, 64> chars{};
  std::size_t length = 0;
  std::string_view view() const { return {chars.data(), length}; }
};

// Each from its format in Texts.h, or from the translation of it given as `format`, which
// takes the same values in the same order.
PanelText BoardCountText(std::int16_t boardNumber, int boardCount,
                         const char* format = text::kBoardCountFormat);
PanelText LevelText(std::int16_t level, const char* format = text::kLevelFormat);
PanelText TopScoreText(std::int32_t topScore, const char* format = text::kTopScoreFormat);
PanelText ScoreText(std::int32_t score, const char* format = text::kScoreFormat);
PanelText TimeText(std::int32_t gameTime, const char* format = text::kTimeFormat);

// Panel line k (1..6) holds, from the top: set name, board count, level, top score, score,
// time.
enum PanelRow { kSetNameRow = 1, kBoardCountRow, kLevelRow, kTopScoreRow, kScoreRow, kTimeRow };
// Below them, while a replay is watched, the line that says so.
inline constexpr int kReplayRow = kTimeRow + 1;

}  // namespace wyrm
