// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/WindowHost.h"
#include "ui/ScoreBook.h"

namespace wyrm {

class ScoreWindow;

// The open top scores windows. Every opening makes a further window, each showing the score
// book's table; all of them paint it again when it changes. A window that closes is kept
// until the game window's next message (DropClosed), as it closes from inside its own
// handlers.
class ScoreWindows : public ScoreTableView {
 public:
  ScoreWindows(WindowHost& host, Dialogs& dialogs, ScoreBook& book);
  ~ScoreWindows();
  ScoreWindows(const ScoreWindows&) = delete;
  ScoreWindows& operator=(const ScoreWindows&) = delete;

  void Open();
  // The table changed: every open window shows it as it is now.
  void ScoreTableChanged() override;
  // Called by a window as it goes away.
  void Closed(ScoreWindow* window);
  // Lets go of the windows that have closed.
  void DropClosed();

  // The newest open window; none once any window has closed.
  const ScoreWindow* Newest() const { return newest_; }
  ScoreWindow* Newest() { return newest_; }
  std::size_t Count() const { return open_.size(); }

 private:
  WindowHost& host_;
  Dialogs& dialogs_;
  ScoreBook& book_;
  std::vector<std::unique_ptr<ScoreWindow>> open_;
  std::vector<std::unique_ptr<ScoreWindow>> closed_;
  ScoreWindow* newest_ = nullptr;
};

}  // namespace wyrm
