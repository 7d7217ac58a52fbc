// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>

namespace wyrm {

// Notes the window system's time of every key and mouse event the program receives, in any
// of its windows, before anything handles it: the time an input of the game's is stamped
// with, whatever the widget or menu it went to.
class InputTime : public QObject {
 public:
  InputTime();
  ~InputTime() override;
  InputTime(const InputTime&) = delete;
  InputTime& operator=(const InputTime&) = delete;

  std::int64_t LatestMs() const { return latestMs_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::int64_t latestMs_ = 0;
};

}  // namespace wyrm
