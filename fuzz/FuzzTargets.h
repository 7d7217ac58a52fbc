// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The readers that take bytes from files the player may hand us, each with the properties it
// must keep for any input. A broken property prints what broke and aborts, so the fuzzers
// and the corpus replay in the ordinary test run both stop on it.
namespace wyrm::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int BoardSetReader(const std::uint8_t* data, std::size_t size);
int ScoreTableReader(const std::uint8_t* data, std::size_t size);
int SavedGameReader(const std::uint8_t* data, std::size_t size);
int ReplayReader(const std::uint8_t* data, std::size_t size);
int NameValidator(const std::uint8_t* data, std::size_t size);

// The target of that name ("board_set", "score_table", "saved_game", "replay",
// "name"), or null.
Target TargetNamed(std::string_view name);

}  // namespace wyrm::fuzz
