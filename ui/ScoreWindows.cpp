// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScoreWindows.h"

#include <algorithm>

#include "ui/ScoreWindow.h"

namespace wyrm {

ScoreWindows::ScoreWindows(WindowHost& host, Dialogs& dialogs, ScoreBook& book)
    : host_(host), dialogs_(dialogs), book_(book) {}

// Defined here, where the window's type is complete.
ScoreWindows::~ScoreWindows() = default;

void ScoreWindows::Open() {
  open_.push_back(std::make_unique<ScoreWindow>(host_, dialogs_, book_, *this));
  newest_ = open_.back().get();
}

void ScoreWindows::ScoreTableChanged() {
  for (const auto& window : open_) window->Repaint();
}

void ScoreWindows::Closed(ScoreWindow* window) {
  // Its own close handler is running: keep the object alive until that has returned.
  auto it = std::find_if(open_.begin(), open_.end(),
                         [window](const auto& open) { return open.get() == window; });
  if (it != open_.end()) {
    closed_.push_back(std::move(*it));
    open_.erase(it);
  }
  newest_ = nullptr;
}

void ScoreWindows::DropClosed() {
  closed_.clear();
}

}  // namespace wyrm
