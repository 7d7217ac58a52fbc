// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <functional>
#include <string>

#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "resources/DialogTemplates.h"
#include "tests/qt/QtTestSupport.h"

namespace wyrm::test {
namespace {

// What a window asks the window manager for, as the test reads it off the widget.
struct Frame {
  bool dialog = false;  // a dialog (transient for its owner) rather than a plain window
  bool close = false;
  bool menu = false;
  bool minimise = false;
  bool maximise = false;
  bool helper = false;  // declared a helper window, for managers that read only the type
  bool fixed = false;   // no sizing border: the size cannot change

  bool operator==(const Frame&) const = default;
};

Frame FrameOf(const QWidget& window) {
  Qt::WindowFlags flags = window.windowFlags();
  return {(flags & Qt::WindowType_Mask) == Qt::Dialog,
          bool(flags & Qt::WindowCloseButtonHint),
          bool(flags & Qt::WindowSystemMenuHint),
          bool(flags & Qt::WindowMinimizeButtonHint),
          bool(flags & Qt::WindowMaximizeButtonHint),
          window.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar),
          window.minimumSize() == window.maximumSize()};
}

std::ostream& operator<<(std::ostream& out, const Frame& f) {
  return out << "dialog " << f.dialog << " close " << f.close << " menu " << f.menu << " minimise "
             << f.minimise << " maximise " << f.maximise << " helper " << f.helper << " fixed "
             << f.fixed;
}

class Quiet : public OwnedWindowEvents, public DialogController {
 public:
  void OnPaint(Surface&) override {}
  void OnLeftButtonPressed(Point) override {}
  void OnMouseMove(Point) override {}
  void OnLeftButtonReleased(Point) override {}
  void OnButton(int) override {}
  void OnClosed() override {}
  void OnInit(DialogHost&) override {}
  void OnButton(int, DialogHost&) override {}
  bool CanClose(DialogHost&) override { return true; }
};

class FramesTest : public ::testing::Test, public WithApp {
 protected:
  FramesTest() : dialogs(window) {
    window.Attach(events);
    window.show();
    WaitUntil([&] { return window.isVisible(); });
  }

  // The frame of the modal window that `open` shows, which is then cancelled.
  Frame ModalFrame(const std::function<void()>& open) {
    Frame frame;
    auto modal = WhenModal([&](QWidget& shown) {
      frame = FrameOf(shown);
      shown.close();
    });
    open();
    return frame;
  }

  Frame OwnedFrame(bool closeBox) {
    OwnedWindowLook look;
    look.caption = "Board";
    look.position = {10, 10};
    look.outerWidth = 217;
    look.outerHeight = 258;
    look.closeBox = closeBox;
    auto handle = window.CreateOwnedWindow(look, quiet);
    return FrameOf(*static_cast<QtOwnedWindow*>(handle.get())->widget());
  }

  RecordingEvents events;
  QtMainWindow window;
  QtDialogs dialogs;
  Quiet quiet;
};

TEST_F(FramesTest, EachKindOfWindowAsksForItsOwnFrame) {
  // dialog, close, menu, minimise, maximise, helper, fixed
  const Frame game{false, true, true, true, true, false, false};
  const Frame editor{false, false, false, false, false, true, true};
  // The toolkit gives every window with a close control its window menu too.
  const Frame scores{false, true, true, false, false, true, true};
  const Frame modal{true, true, true, false, false, false, true};
  struct Case {
    std::string kind;
    std::function<Frame()> frame;
    Frame want;
  } cases[] = {
      {"game window", [&] { return FrameOf(window); }, game},
      {"board editor", [&] { return OwnedFrame(false); }, editor},
      {"top scores", [&] { return OwnedFrame(true); }, scores},
      {"template dialog",
       [&] { return ModalFrame([&] { dialogs.RunDialog(kDialogGetInt, quiet); }); }, modal},
      {"message box",
       [&] {
         return ModalFrame(
             [&] { dialogs.ShowMessage("text", "WyrmPath Message", MessageButtons::OkCancel); });
       },
       modal},
      {"text input",
       [&] { return ModalFrame([&] { dialogs.InputText("Data Entry", "Name:", "", 8); }); }, modal},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame(), c.want) << c.kind;
}

int TitleWidth(const QString& caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption);
}

TEST_F(FramesTest, MessageBoxesAndTheTextInputLeaveRoomForTheirWholeCaption) {
  // A title bar holds a window icon and three buttons of at least 16 pixels beside the caption.
  const int frameButtons = 4 * 16;
  struct Case {
    const char* text;
    const char* caption;
  } cases[] = {
      {"Cannot the first board", "WyrmPath Error Message"},
      {"OK", "WyrmPath Message"},
  };
  for (const Case& c : cases) {
    int width = 0;
    auto modal = WhenModal([&](QWidget& box) {
      width = box.width();
      box.close();
    });
    dialogs.ShowMessage(c.text, c.caption, MessageButtons::Ok);
    QString caption = QString::fromLatin1(c.caption);
    EXPECT_GE(width, TitleWidth(caption) + frameButtons) << c.caption;
  }
  int input = 0;
  auto modal = WhenModal([&](QWidget& shown) {
    input = shown.width();
    shown.close();
  });
  dialogs.InputText("Name of the Board Set to Create Now", "Name:", "", 8);
  EXPECT_GE(input,
            TitleWidth(QStringLiteral("Name of the Board Set to Create Now")) + frameButtons);
}

}  // namespace
}  // namespace wyrm::test
