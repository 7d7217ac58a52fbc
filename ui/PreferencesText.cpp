// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PreferencesText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "ui/KeyBindings.h"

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

// The file's rows: the keys of kKeys, then one per action a player may give a key.
constexpr std::size_t kRowCount = kKeys.size() + kBoundActionCount;

std::optional<BoundAction> ActionOf(std::size_t row) {
  if (row < kKeys.size()) return std::nullopt;
  return static_cast<BoundAction>(row - kKeys.size());
}

std::string_view RowKey(std::size_t row) {
  if (std::optional<BoundAction> action = ActionOf(row)) return ActionFileKey(*action);
  return kKeys[row].key;
}

std::optional<std::size_t> RowOf(std::string_view key) {
  for (std::size_t row = 0; row < kRowCount; ++row)
    if (RowKey(row) == key) return row;
  return std::nullopt;
}

// The row's value as the file writes it; none for a key left to its default, which has no
// line.
std::optional<std::string> Written(std::size_t row, const Preferences& p) {
  if (std::optional<BoundAction> action = ActionOf(row)) {
    const std::optional<Key> key = p.KeyFor(*action);
    if (!key) return std::nullopt;
    return std::string(GameKeyName(*key));
  }
  return std::string(kKeys[row].words[static_cast<std::size_t>(kKeys[row].get(p))]);
}

// Sets the row from the file's word; a bad one sets the default and gives the warning.
std::optional<std::string> Set(std::size_t row, std::string_view value, Preferences& p,
                               const std::string& lineNumber) {
  if (std::optional<BoundAction> action = ActionOf(row)) {
    const std::optional<Key> key = KeyNamed(value);
    p.KeyFor(*action).reset();
    if (!key)
      return Format(Tr("line %1: %2 is the name of a key (such as A, 1, F1, Left or Comma), "
                       "not '%3': the default key is used"),
                    lineNumber, RowKey(row), value);
    if (IsReservedFor(*key, *action))
      return Format(Tr("line %1: %2 cannot be %3, which the game keeps for itself: the default "
                       "key is used"),
                    lineNumber, RowKey(row), value);
    p.KeyFor(*action) = key;
    return std::nullopt;
  }
  const KeyRow& keyRow = kKeys[row];
  const auto word = std::find(keyRow.words.begin(), keyRow.words.end(), value);
  if (word != keyRow.words.end()) {
    keyRow.set(p, static_cast<int>(word - keyRow.words.begin()));
    return std::nullopt;
  }
  const std::string_view fallback = keyRow.words[static_cast<std::size_t>(keyRow.get({}))];
  keyRow.set(p, keyRow.get({}));
  // The key and its words are the file's own, never translated.
  return Format(Tr("line %1: %2 is %3 or %4, not '%5': %6 is used"), lineNumber, keyRow.key,
                keyRow.words[0], keyRow.words[1], value, fallback);
}

}  // namespace

ReadPreferences ParsePreferences(std::string_view text) {
  ReadPreferences read;
  // Each warning by its line, said in the file's order. The last line of each key counts,
  // good or bad: a bad one gives the default.
  std::vector<std::pair<std::size_t, std::string>> warnings;
  std::array<std::optional<std::pair<std::size_t, std::string>>, kRowCount> badValue;
  std::array<std::size_t, kRowCount> lastLine{};
  std::size_t number = 0;
  for (std::string_view line : Lines(text)) {
    ++number;
    const std::string lineNumber = std::to_string(number);
    const std::optional<Setting> setting = SettingOf(line);
    if (!setting) {
      const std::string_view trimmed = Trim(line);
      if (!trimmed.empty() && trimmed.front() != '#')
        warnings.emplace_back(number,
                              Format(Tr("line %1: not a key = value line, ignored"), lineNumber));
      continue;
    }
    const std::optional<std::size_t> row = RowOf(setting->key);
    if (!row) {
      warnings.emplace_back(
          number, Format(Tr("line %1: unknown key %2, ignored"), lineNumber, setting->key));
      continue;
    }
    badValue[*row].reset();
    lastLine[*row] = number;
    if (std::optional<std::string> bad = Set(*row, setting->value, read.values, lineNumber))
      badValue[*row].emplace(number, std::move(*bad));
  }
  for (auto& warning : badValue)
    if (warning) warnings.push_back(std::move(*warning));
  // Two actions given one key: the later line gives way, as the dialog would refuse it.
  std::vector<std::size_t> bound;
  for (std::size_t row = kKeys.size(); row < kRowCount; ++row)
    if (read.values.KeyFor(*ActionOf(row))) bound.push_back(row);
  std::sort(bound.begin(), bound.end(),
            [&](std::size_t a, std::size_t b) { return lastLine[a] > lastLine[b]; });
  for (std::size_t row : bound) {
    const BoundAction action = *ActionOf(row);
    const Key key = *read.values.KeyFor(action);
    if (!RefusalOf(read.values, action, key)) continue;
    read.values.KeyFor(action).reset();
    warnings.emplace_back(lastLine[row],
                          Format(Tr("line %1: %2 cannot be %3, which another action has: the "
                                    "default key is used"),
                                 std::to_string(lastLine[row]), RowKey(row), GameKeyName(key)));
  }
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& warning : warnings) read.warnings.push_back(std::move(warning.second));
  return read;
}

std::string RewritePreferences(std::string_view text, const Preferences& before,
                               const Preferences& after) {
  const std::vector<std::string_view> lines = Lines(text);
  // Where each key's last line is; the earlier ones go.
  std::array<std::optional<std::size_t>, kRowCount> last;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (const std::optional<Setting> setting = SettingOf(lines[i]))
      if (const std::optional<std::size_t> row = RowOf(setting->key)) last[*row] = i;

  // A changed key's line; none where it goes back to its default, which has no line.
  auto written = [&](std::size_t row) -> std::optional<std::string> {
    const std::optional<std::string> value = Written(row, after);
    if (!value) return std::nullopt;
    return std::string(RowKey(row)) + " = " + *value;
  };
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Setting> setting = SettingOf(lines[i]);
    const std::optional<std::size_t> row = setting ? RowOf(setting->key) : std::nullopt;
    if (!row) {
      out.append(lines[i]).append("\n");
      continue;
    }
    if (last[*row] != i) continue;
    if (Written(*row, before) == Written(*row, after))
      out.append(lines[i]).append("\n");
    else if (const std::optional<std::string> line = written(*row))
      out.append(*line).append("\n");
  }
  for (std::size_t row = 0; row < kRowCount; ++row)
    if (!last[row] && Written(row, before) != Written(row, after))
      if (const std::optional<std::string> line = written(row)) out.append(*line).append("\n");
  return out;
}

}  // namespace wyrm
