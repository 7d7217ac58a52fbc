// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window owes its files as it closes: the board set's changes and the top scores
// that could not be written when the player made them (another program held the folder's
// lock, the disk was full). They are written once more here; a player who closes the window
// is asked what to do with a write that still fails, and an end asked from outside retries
// for a while and then reports what it could not write.
#include <chrono>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"

namespace wyrm {
namespace {

// An end from outside (a logout, SIGTERM) starts no new try after this, and waits this long
// between tries: another program's write of the largest set takes well under a second.
constexpr std::chrono::milliseconds kEndRetry{5000};
constexpr std::chrono::milliseconds kEndRetryPause{250};

using Unwritten = std::vector<std::pair<std::string, std::string>>;

std::string Question(const Unwritten& failed) {
  std::string text = Tr(text::kUnwrittenAtCloseHeading);
  text += "\n";
  for (const auto& file : failed) text += "\n" + file.first;
  return text + "\n\n" + Tr(text::kUnwrittenAtCloseQuestion);
}

}  // namespace

Unwritten GameWindow::WriteOwedChanges() {
  Unwritten failed;
  if (FileError error = sets_.file().WriteBackUntold()) {
    const std::string& path = game_.loaded.SetPath;
    failed.emplace_back(
        Format(Tr("The board set %1: %2."), path, error.reason),
        Format(Tr("Cannot save the board set %1: %2. The changes made to it are lost."), path,
               error.reason));
  }
  if (FileError error = scores_.WriteBackAtClose()) {
    const std::string& path = scores_.Path();
    failed.emplace_back(
        Format(Tr("The top scores %1: %2."), path, error.reason),
        Format(Tr("Cannot save the top scores %1: %2. The changes made to it are lost."), path,
               error.reason));
  }
  return failed;
}

bool GameWindow::WriteBeforeClosing() {
  // The game stands still while the player answers, and goes on if they go back to it (unless
  // the program lost the keyboard meanwhile: then it waits for Continue).
  bool paused = false;
  for (;;) {
    Unwritten failed = WriteOwedChanges();
    if (failed.empty()) return true;
    if (game_.IsRunning()) {
      PauseGame();
      paused = true;
    }
    platform_.dialogs.Beep();
    switch (platform_.dialogs.ShowMessage(Question(failed), text::kErrorCaption,
                                          MessageButtons::RetryDiscardCancel)) {
      case Answer::Yes:
        continue;
      case Answer::No:
        sets_.file().GiveUpChanges();
        scores_.GiveUpChanges();
        return true;
      default:
        if (paused && game_.round.InGame) ResumeAfterQuestion();
        return false;
    }
  }
}

bool GameWindow::WriteAtEnd() {
  Clock& clock = platform_.clock;
  const std::chrono::milliseconds start = clock.Steady();
  Unwritten failed = WriteOwedChanges();
  while (!failed.empty() && clock.Steady() - start < kEndRetry) {
    clock.Sleep(kEndRetryPause);
    failed = WriteOwedChanges();
  }
  // Nobody may be there to answer: each loss is said, and the exit status tells of it.
  for (const auto& file : failed) ShowError(file.second, text::kErrorCaption);
  return failed.empty();
}

}  // namespace wyrm
