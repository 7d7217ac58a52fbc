// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtFreshInput.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace wyrm {
namespace {

// The desktop stamps input with a millisecond clock of its own (the X server's, the
// compositor's), 32 bits wide, whose zero we cannot ask for. A key that arrives as it is
// pressed ties that clock to ours: a box's first showing is then a time on the desktop's
// clock, and an event stamped before it was pressed before the box was there to see.
// Comparisons go modulo 2^32, as the clock wraps after 49 days.
using Stamp = std::uint32_t;

bool Before(Stamp a, Stamp b) {
  return static_cast<std::int32_t>(a - b) < 0;
}

// The two clocks are joined only as closely as a key's way to us takes: a key pressed a few
// milliseconds before the showing cannot be told from one pressed after it, and counts.
constexpr Stamp kJoinSlackMs = 20;

class FreshInputGuard : public QObject {
 public:
  FreshInputGuard() : QObject(qApp) { clock_.start(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        NoteShown(watched);
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        // The shortcut check comes first and carries the key's time and repeat too: held
        // back there, a button's letter does not press it. A widget's window hands its keys
        // on to the widget, which is judged.
        if (watched->inherits("QWidgetWindow")) break;
        if (Stale(watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() : nullptr,
                  *static_cast<QKeyEvent*>(event))) {
          event->accept();
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Box {
    QPointer<QWidget> widget;
    std::optional<Stamp> shownAt;  // less the slack; unknown before a key told the time
    std::set<int> down;            // keys pressed afresh while it is open, not yet released
  };

  // The desktop's time now, as the last key that arrived in time tells it.
  std::optional<Stamp> Now() const {
    if (!lastStamp_) return std::nullopt;
    return *lastStamp_ + static_cast<Stamp>(clock_.elapsed() - lastArrival_);
  }

  void Arrived(Stamp stamp) {
    lastStamp_ = stamp;
    lastArrival_ = clock_.elapsed();
  }

  void NoteShown(QObject* watched) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow()) return;
    std::erase_if(boxes_, [](const Box& box) { return box.widget.isNull(); });
    // Its first showing counts; shown again, it keeps what it has seen.
    if (BoxOf(dialog)) return;
    std::optional<Stamp> now = Now();
    if (now) *now -= kJoinSlackMs;
    boxes_.push_back({dialog, now, {}});
  }

  Box* BoxOf(const QWidget* window) {
    auto box = std::find_if(boxes_.begin(), boxes_.end(),
                            [window](const Box& each) { return each.widget == window; });
    return box == boxes_.end() ? nullptr : &*box;
  }

  // Whether the key event stems from before the box of `window` showed. A stamp of 0 is no
  // time at all (an event made by a program, not typed): only its repeat flag counts.
  bool Stale(const QWidget* window, const QKeyEvent& key) {
    const auto stamp = static_cast<Stamp>(key.timestamp());
    Box* box = BoxOf(window);
    const bool old = box && stamp != 0 && box->shownAt && Before(stamp, *box->shownAt);
    if (stamp != 0 && !old) Arrived(stamp);
    if (!box) return false;
    if (old) return true;
    const int code = key.key();
    if (key.type() == QEvent::KeyRelease) {
      // The release of a key that went down before the box, or whose press was held back.
      if (!box->down.contains(code)) return true;
      if (!key.isAutoRepeat()) box->down.erase(code);
      return false;
    }
    if (key.isAutoRepeat()) return !box->down.contains(code);
    box->down.insert(code);
    return false;
  }

  QElapsedTimer clock_;
  std::optional<Stamp> lastStamp_;
  qint64 lastArrival_ = 0;
  std::vector<Box> boxes_;
};

}  // namespace

void InstallFreshInputGuard() {
  static FreshInputGuard* guard = [] {
    auto* made = new FreshInputGuard;
    qApp->installEventFilter(made);
    return made;
  }();
  (void)guard;
}

}  // namespace wyrm
