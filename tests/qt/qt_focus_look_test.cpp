// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>

#include "qt/QtMainWindow.h"
#include "tests/qt/QtTestSupport.h"

// Which button Enter presses shows in every window: the one that has the keyboard, the
// default one and a plain one each look apart, in the desktop's light colours and dark ones.
namespace wyrm::test {
namespace {

QPalette DarkColours() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Button, QColor(60, 60, 60));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return dark;
}

// Whether two pictures of a button differ where an eye sees it: a line of pixels, each at
// least a quarter of the grey scale apart.
bool LookApart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return true;
  int seen = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      seen += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 64;
  return seen >= 10;
}

TEST(FocusLook, TheFocusedTheDefaultAndAPlainButtonLookApartInLightAndDarkColours) {
  TestApp();
  QtMainWindow window;  // which puts the game's look on the application
  for (bool dark : {false, true})
    for (bool tabbed : {false, true}) {
      SCOPED_TRACE(std::string(dark ? "dark" : "light") +
                   (tabbed ? ", moved by Tab" : ", as the window opens"));
      QDialog box(&window);
      if (dark) box.setPalette(DarkColours());
      auto* row = new QHBoxLayout(&box);
      QPushButton* buttons[3];  // the default, then two others
      for (QPushButton*& button : buttons) {
        button = new QPushButton(QStringLiteral("Go Back"), &box);
        button->setAutoDefault(false);
        button->setFixedSize(90, 28);
        row->addWidget(button);
      }
      buttons[0]->setDefault(true);
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
      auto focus = [&](int from, int to, Qt::Key key) {
        if (!tabbed) return buttons[to]->setFocus(Qt::OtherFocusReason);
        buttons[from]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&box, key);
        ASSERT_EQ(QApplication::focusWidget(), buttons[to]);
      };
      focus(0, 1, Qt::Key_Tab);
      const QImage asDefault = buttons[0]->grab().toImage();
      const QImage focused = buttons[1]->grab().toImage();
      const QImage plain = buttons[2]->grab().toImage();
      focus(1, 0, Qt::Key_Backtab);
      const QImage focusedDefault = buttons[0]->grab().toImage();
      EXPECT_TRUE(LookApart(focused, asDefault));
      EXPECT_TRUE(LookApart(focused, plain));
      EXPECT_TRUE(LookApart(asDefault, plain));
      EXPECT_TRUE(LookApart(focusedDefault, asDefault));
    }
}

}  // namespace
}  // namespace wyrm::test
