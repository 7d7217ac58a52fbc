// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/SavedGame.h"

#include "scores/EntryLayout.h"

namespace wyrm {

// Encode returns an array of entry_layout::kSize bytes, so the two separately written sizes must
// agree.
static_assert(kSavedGameSize == entry_layout::kSize);

std::array<std::uint8_t, kSavedGameSize> EncodeSavedGame(const SavedGame& game) {
  return entry_layout::Encode(game);
}

std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes) {
  // The shared Decode does not check the length, so 52 bytes must stop here.
  if (bytes.size() < kSavedGameSize) return std::nullopt;
  return entry_layout::Decode<SavedGame>(bytes);
}

}  // namespace wyrm
