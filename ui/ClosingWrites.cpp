// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window owes its files as it closes: the board set's changes and the top scores
// that could not be written when the player made them (another program held the folder's
// lock, the disk was full). They are written once more here; a player who closes the window
// is asked what to do with a write that still fails, and an end asked from outside retries
// for a while and then reports what it could not write.
#include <chrono>

#include "resources/Texts.h"
#include "ui/GameWindow.h"

namespace wyrm {
namespace {

// An end from outside (a logout, SIGTERM) starts no new try after this, and waits this long
// between tries: another program's write of the largest set takes well under a second.
constexpr std::chrono::milliseconds kEndRetry{5000};
constexpr std::chrono::milliseconds kEndRetryPause{250};

std::string Question(const std::vector<std::string>& failed) {
  std::string text = text::kUnwrittenAtCloseHeading;
  text += "\n";
  for (std::string file : failed) {
    file[0] = 'T';  // each begins "the ..."
    text += "\n" + file + ".";
  }
  return text + "\n\n" + text::kUnwrittenAtCloseQuestion;
}

}  // namespace

std::vector<std::string> GameWindow::WriteOwedChanges() {
  std::vector<std::string> failed;
  if (FileError error = sets_.file().WriteBackUntold())
    failed.push_back("the board set " + game_.loaded.SetPath + ": " + error.reason);
  if (FileError error = scores_.WriteBackAtClose())
    failed.push_back("the top scores " + scores_.Path() + ": " + error.reason);
  return failed;
}

bool GameWindow::WriteBeforeClosing() {
  // The game stands still while the player answers, and goes on if they go back to it (unless
  // the program lost the keyboard meanwhile: then it waits for Continue).
  bool paused = false;
  for (;;) {
    std::vector<std::string> failed = WriteOwedChanges();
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
  std::vector<std::string> failed = WriteOwedChanges();
  while (!failed.empty() && clock.Steady() - start < kEndRetry) {
    clock.Sleep(kEndRetryPause);
    failed = WriteOwedChanges();
  }
  // Nobody may be there to answer: each loss is said, and the exit status tells of it.
  for (const std::string& file : failed)
    ShowError("Cannot save " + file + ". " + text::kLostAtEnd, text::kErrorCaption);
  return failed.empty();
}

}  // namespace wyrm
