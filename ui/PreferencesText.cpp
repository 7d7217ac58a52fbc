// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PreferencesText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {

namespace {

// Each key with its two words; the value is the index of its word.
struct KeyRow {
  std::string_view key;
  std::array<std::string_view, 2> words;
  int (*get)(const Preferences&);
  void (*set)(Preferences&, int);
};

constexpr std::array<KeyRow, 4> kKeys{{
    {"turns",
     {"immediate", "queued"},
     [](const Preferences& p) { return static_cast<int>(p.turns); },
     [](Preferences& p, int v) { p.turns = static_cast<TurnTiming>(v); }},
    {"steering",
     {"turns", "directions"},
     [](const Preferences& p) { return static_cast<int>(p.steering); },
     [](Preferences& p, int v) { p.steering = static_cast<Steering>(v); }},
    {"fullscreen",
     {"off", "on"},
     [](const Preferences& p) { return p.fullscreen ? 1 : 0; },
     [](Preferences& p, int v) { p.fullscreen = v == 1; }},
    {"sound",
     {"off", "on"},
     [](const Preferences& p) { return p.sound ? 1 : 0; },
     [](Preferences& p, int v) { p.sound = v == 1; }},
}};

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r";
  const std::size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A line's key and value; none for a blank line, a comment or a line without `=`.
struct Setting {
  std::string_view key, value;
};

std::optional<Setting> SettingOf(std::string_view line) {
  line = Trim(line);
  const std::size_t equals = line.find('=');
  if (line.empty() || line.front() == '#' || equals == std::string_view::npos) return {};
  return Setting{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

const KeyRow* RowOf(std::string_view key) {
  for (const KeyRow& row : kKeys)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

ReadPreferences ParsePreferences(std::string_view text) {
  ReadPreferences read;
  // The last line of each key counts, good or bad: a bad one gives the default.
  std::array<std::optional<std::string>, kKeys.size()> badValue;
  std::size_t number = 0;
  for (std::string_view line : Lines(text)) {
    ++number;
    const std::string lineNumber = std::to_string(number);
    const std::optional<Setting> setting = SettingOf(line);
    if (!setting) {
      const std::string_view trimmed = Trim(line);
      if (!trimmed.empty() && trimmed.front() != '#')
        read.warnings.push_back(Format(Tr("line %1: not a key = value line, ignored"), lineNumber));
      continue;
    }
    const KeyRow* row = RowOf(setting->key);
    if (!row) {
      read.warnings.push_back(
          Format(Tr("line %1: unknown key %2, ignored"), lineNumber, setting->key));
      continue;
    }
    const auto index = static_cast<std::size_t>(row - kKeys.data());
    const auto word = std::find(row->words.begin(), row->words.end(), setting->value);
    badValue[index].reset();
    if (word != row->words.end()) {
      row->set(read.values, static_cast<int>(word - row->words.begin()));
      continue;
    }
    const std::string_view fallback = row->words[static_cast<std::size_t>(row->get({}))];
    row->set(read.values, row->get({}));
    // The key and its words are the file's own, never translated.
    badValue[index] = Format(Tr("line %1: %2 is %3 or %4, not '%5': %6 is used"), lineNumber,
                             row->key, row->words[0], row->words[1], setting->value, fallback);
  }
  for (const auto& warning : badValue)
    if (warning) read.warnings.push_back(*warning);
  return read;
}

std::string RewritePreferences(std::string_view text, const Preferences& before,
                               const Preferences& after) {
  const std::vector<std::string_view> lines = Lines(text);
  // Where each key's last line is; the earlier ones go.
  std::array<std::optional<std::size_t>, kKeys.size()> last;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (const std::optional<Setting> setting = SettingOf(lines[i]))
      if (const KeyRow* row = RowOf(setting->key))
        last[static_cast<std::size_t>(row - kKeys.data())] = i;

  auto written = [&](const KeyRow& row) {
    return std::string(row.key) + " = " +
           std::string(row.words[static_cast<std::size_t>(row.get(after))]);
  };
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Setting> setting = SettingOf(lines[i]);
    const KeyRow* row = setting ? RowOf(setting->key) : nullptr;
    if (!row) {
      out.append(lines[i]).append("\n");
      continue;
    }
    const auto index = static_cast<std::size_t>(row - kKeys.data());
    if (last[index] != i) continue;
    if (row->get(before) == row->get(after))
      out.append(lines[i]).append("\n");
    else
      out.append(written(*row)).append("\n");
  }
  for (std::size_t index = 0; index < kKeys.size(); ++index)
    if (!last[index] && kKeys[index].get(before) != kKeys[index].get(after))
      out.append(written(kKeys[index])).append("\n");
  return out;
}

}  // namespace wyrm
