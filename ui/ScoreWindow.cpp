// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScoreWindow.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "boards/Windows1252.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"
#include "ui/ScoreBook.h"
#include "ui/ScoreColumns.h"
#include "ui/ScoreWindows.h"

namespace wyrm {
namespace {

constexpr int kRowHeight = 20;

OwnedWindowLook ScoreWindowSpec() {
  OwnedWindowLook look;
  look.objectName = "ScoreWindow";
  look.caption = Tr(text::kScoresCaption);
  look.position = {100, 100};
  look.outerWidth = ScoreWindow::kOuterWidth;
  look.outerHeight = ScoreWindow::kOuterHeight;
  look.background = ScoreWindow::kBackground;
  look.closeBox = true;
  look.buttons = {
      {ScoreWindow::kResetId, Tr(text::kResetScoresButton), ScoreWindow::kResetRect, false},
      {ScoreWindow::kCloseId, Tr(text::kCloseButton), ScoreWindow::kCloseRect, true}};
  return look;
}

template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  char text[32];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The five cells of one entry. The time keeps all its digits, however many seconds it holds.
std::array<std::string, 5> EntryCells(const ScoreRecord& entry) {
  return {Windows1252ToShown(FieldText(entry.Name)), Formatted("%10" PRId32, entry.Score),
          Formatted("%2d", static_cast<int>(entry.Level)),
          Formatted("%2d", static_cast<int>(entry.BoardNumber)),
          Formatted("%5" PRId32, entry.Time)};
}

// The entries as a screen reader reads them, one line over each drawn row, each saying
// what its numbers are; a cleared entry is just its place.
std::vector<ReadableLine> ReadableRows(const ScoreTable& table) {
  std::vector<ReadableLine> lines;
  for (int i = 1; i <= kScoreEntries; ++i) {
    const ScoreRecord& entry = table[static_cast<std::size_t>(i - 1)];
    std::string name = Windows1252ToShown(FieldText(entry.Name));
    std::string set = Windows1252ToShown(FieldText(entry.SetName));
    std::string text;
    if (name.empty() && entry.Score == 0)
      text = Format(Tr("%1, empty"), i);
    else
      text = Format(Tr("%1, %2, %3, level %4, board %5, score %6, time %7"), i,
                    name.empty() ? Tr("no name") : name, set.empty() ? Tr("no set") : set,
                    entry.Level, entry.BoardNumber, entry.Score, entry.Time);
    lines.push_back({{0, kRowHeight * i, ScoreWindow::kOuterWidth, kRowHeight}, std::move(text)});
  }
  return lines;
}

}  // namespace

ScoreWindow::ScoreWindow(WindowHost& host, Dialogs& dialogs, ScoreBook& book, ScoreWindows& owner)
    : dialogs_(dialogs), book_(book), owner_(owner) {
  Open(host, ScoreWindowSpec());
  window().SetReadableLines(ReadableRows(book_.Table()));
}

void ScoreWindow::OnPaint(Surface& surface) {
  surface.SelectFont(ScoreListFont());
  for (const ScoreColumn& column : kScoreColumns)
    surface.DrawCenteredText({column.Centre(), 0}, TrIn(kScoreColumnContext, column.heading),
                             kTextColor);
  for (int i = 1; i <= kScoreEntries; ++i) {
    auto cells = EntryCells(book_.Table()[static_cast<std::size_t>(i - 1)]);
    for (int column = 0; column < 5; ++column)
      surface.DrawCenteredText(
          {kScoreColumns[static_cast<std::size_t>(column)].Centre(), kRowHeight * i},
          cells[static_cast<std::size_t>(column)], kTextColor);
  }
  // The table may have changed since it was last read (another window's reset).
  if (IsOpen()) window().SetReadableLines(ReadableRows(book_.Table()));
}

void ScoreWindow::OnButton(int id) {
  if (id == kResetId) ResetScores();
  if (id == kCloseId) Close();
}

void ScoreWindow::Closed() {
  owner_.Closed(this);
}

void ScoreWindow::Repaint() {
  if (IsOpen()) window().Repaint();
}

void ScoreWindow::ResetScores() {
  // One press of a button clears what cannot be had back: it asks first, and No is the
  // answer a held key or a hasty Enter gives.
  const bool yes = dialogs_.ShowMessage(Tr(text::kClearTopScores), text::kMessageCaption,
                                        MessageButtons::YesNo) == Answer::Yes;
  // The question belongs to the game window, which the desktop brings forward as it goes:
  // the keyboard comes back here, where the player was.
  Raise();
  if (!yes) return;
  dialogs_.Beep();
  book_.Change({ScoreChange::Kind::Reset});
  book_.Changed();
}

}  // namespace wyrm
