// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/qt/QtTestSupport.h"
#include "tests/qt/RealGameWindow.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// Options -> Preferences on the real window, as the keyboard and a screen reader meet it:
// every control named with its value heard, keys bound by pressing them, the refused ones
// said on their field, and Cancel changing nothing.
namespace wyrm::test {
namespace {

// Drives the Preferences dialog through key presses and clicks and reads it back through Qt's
// accessibility interface, then checks what the game holds once the dialog has gone. Each test
// hands WithDialog a function that runs while the dialog is open; it finds controls with Named,
// copies what it hears into local strings and ends the dialog. Most expectations come after that,
// on those copies and on game.preferences(). The fixture's preferences path lies in a temporary
// folder.
std::string Text(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(kind).toStdString() : "<no interface>";
}

std::string TextOf(QWidget* control) {
  auto* button = qobject_cast<QPushButton*>(control);
  return button ? button->text().toStdString() : std::string();
}

// What a screen reader says of a control: its name, or where Qt names a list by its value (as
// it does on Linux), the label it is related to; then its value.
struct Heard {
  std::string name, value;
  bool operator==(const Heard&) const = default;
  // GoogleTest finds this by its name and uses it to print a mismatch as "Go up = W" instead of
  // raw bytes.
  friend void PrintTo(const Heard& h, std::ostream* out) { *out << h.name << " = " << h.value; }
};

Heard HeardOf(QWidget* control) {
  Heard heard{Text(control, QAccessible::Name), Text(control, QAccessible::Value)};
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  // For a list the related label's text replaces the name, so the result is "Turns:" with its
  // colon whichever name the platform gives. With no related label the first name stays.
  if (qobject_cast<QComboBox*>(control))
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
      heard.name = label->text(QAccessible::Name).toStdString();
  return heard;
}

class PreferencesDialogTest : public ::testing::Test, public RealGameWindow {
 protected:
  // The base class and the members are built before this body runs, so both the game and `path`
  // are ready for loading.
  PreferencesDialogTest() : RealGameWindow({Board(1, OpenField())}) {
    EXPECT_TRUE(game.LoadPreferences(path).empty());
  }
  ~PreferencesDialogTest() override {
    // Set before the close, so that a box opened by closing, with a game still going for instance,
    // is turned down and does not wait for a player.
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.close();
  }

  // Opens the dialog from the menu and lets `act` use it; it must end it.
  void WithDialog(const std::function<void(QDialog&)>& act) {
    bool opened = false;
    auto modal = WhenModal([&](QWidget& dialog) {
      opened = true;
      act(static_cast<QDialog&>(dialog));
      // A dialog still open would keep its modal loop running and the test would hang, so it is
      // rejected here after the failure is noted.
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        static_cast<QDialog&>(dialog).reject();
      }
    });
    window.MenuAction(CommandId::Preferences)->trigger();
    // The checks inside `act` run only if the dialog opened; without this line a menu item that
    // did nothing could pass them by.
    EXPECT_TRUE(opened);
  }

  // The control of that accessible name.
  static QWidget* Named(QDialog& dialog, const std::string& name) {
    // Fields and lists match by accessible name, "Ok" and "Cancel" by the text on the button.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (control->accessibleName().toStdString() == name || TextOf(control) == name)
        return control;
    ADD_FAILURE() << "no control " << name;
    return &dialog;
  }

  // Declared before `path`, which is made from it: members are initialised in order of
  // declaration.
  TempDir config;
  std::string path = config.File("wyrmpath/wyrmpath.conf");
};

TEST_F(PreferencesDialogTest, EveryControlIsNamedItsValueHeardAndTabGoesThroughThemAll) {
  std::vector<Heard> tabbed;
  std::string pauseDescription, byMnemonic;
  WithDialog([&](QDialog& dialog) {
    // A label's letter reaches its field once the dialog is the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Tab from the first control, where the keyboard starts, round to it again.
    QWidget* start = dialog.focusWidget();
    QWidget* at = start;
    // Each control is recorded before Tab leaves it, so the start is listed once. The limit of 20,
    // above the 14 expected, ends the loop if focus never comes round.
    do {
      tabbed.push_back(HeardOf(at));
      QTest::keyClick(at, Qt::Key_Tab);
      at = dialog.focusWidget();
    } while (at != start && tabbed.size() < 20);
    pauseDescription = Text(Named(dialog, "Pause"), QAccessible::Description);
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    byMnemonic = Text(dialog.focusWidget(), QAccessible::Name);
    dialog.reject();
  });
  // The order counts as well as the content: this is the Tab order, with the default keys as
  // values.
  const std::vector<Heard> expected = {
      {"Turns:", "Immediate"},
      {"Steering:", "Turn left and right"},
      {"Full screen:", "Off"},
      {"Sound:", "On"},
      {"Turn left", "Left"},
      {"Turn right", "Right"},
      {"Pause", "Up"},
      {"Continue", "Down"},
      {"Go up", "W"},
      {"Go left", "A"},
      {"Go down", "S"},
      {"Go right", "D"},
      {"Ok", ""},
      {"Cancel", ""},
  };
  EXPECT_EQ(tabbed, expected);
  EXPECT_EQ(pauseDescription, "press a key to give it this action");
  EXPECT_EQ(byMnemonic, "Go left") << "Alt and a label's letter reach its field";
}

TEST_F(PreferencesDialogTest, APressedKeyIsBoundAndABoundOrReservedOneIsRefusedWithItsWord) {
  std::string bound, refusedBound, refusedReserved, refusedAlt, note, upStays;
  WithDialog([&](QDialog& dialog) {
    QWidget* left = Named(dialog, "Go left");
    QWidget* up = Named(dialog, "Go up");
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Q);
    bound = Text(left, QAccessible::Value);
    up->setFocus();
    // Q was given to Go left a moment ago and Ok has not been pressed, so the refusal must look at
    // the keys as edited in the dialog, not at the game's stored ones.
    QTest::keyClick(up, Qt::Key_Q);
    refusedBound = Text(up, QAccessible::Description);
    QTest::keyClick(up, Qt::Key_Plus);
    refusedReserved = Text(up, QAccessible::Description);
    // Read before the next refused key, while the note should still match the word about Plus.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->wordWrap()) note = label->text().toStdString();
    QTest::keyClick(up, Qt::Key_X, Qt::AltModifier);
    refusedAlt = Text(up, QAccessible::Description);
    upStays = Text(up, QAccessible::Value);
    static_cast<QPushButton*>(Named(dialog, "Ok"))->click();
  });
  EXPECT_EQ(bound, "Q");
  EXPECT_EQ(refusedBound, "Q is already the key of Go left: press another key");
  EXPECT_EQ(refusedReserved, "Plus is kept for the game's own use: press another key");
  EXPECT_EQ(note, refusedReserved) << "the word is on the dialog too";
  EXPECT_EQ(refusedAlt, "Alt and its letters are kept for the menus: press another key");
  EXPECT_EQ(upStays, "W");
  // Defaults with one key changed: comparing the whole object shows that the three refused presses
  // left nothing behind.
  Preferences expected;
  expected.KeyFor(BoundAction::GoLeft) = Key::Q;
  EXPECT_EQ(game.preferences(), expected);
}

TEST_F(PreferencesDialogTest, CancelAndEscapeChangeNothing) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    WithDialog([&](QDialog& dialog) {
      static_cast<QComboBox*>(Named(dialog, "Steering"))->setCurrentIndex(1);
      QWidget* pause = Named(dialog, "Pause");
      pause->setFocus();
      QTest::keyClick(pause, Qt::Key_F2);
      // Shows that there is an edit to throw away; otherwise the check after the dialog would
      // prove nothing.
      EXPECT_EQ(Text(pause, QAccessible::Value), "F2");
      // Escape goes to the key field itself, which binds the keys pressed in it, and must still
      // end the dialog.
      if (escape)
        QTest::keyClick(pause, Qt::Key_Escape);
      else
        static_cast<QPushButton*>(Named(dialog, "Cancel"))->click();
    });
    EXPECT_EQ(game.preferences(), Preferences{});
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(PreferencesDialogTest, AKeyOfTheLayoutsBoundInTheDialogReachesTheGameAndTheOldOneNoLonger) {
  WithDialog([&](QDialog& dialog) {
    QWidget* carryOn = Named(dialog, "Continue");
    carryOn->setFocus();
    QTest::keyClick(carryOn, Qt::Key_Eacute);
    static_cast<QPushButton*>(Named(dialog, "Ok"))->click();
  });
  window.MenuAction(CommandId::NewGame)->trigger();
  window.MenuAction(CommandId::Pause)->trigger();
  ASSERT_TRUE(game.game().IsPaused());
  // Down is the default key of Continue, so the game staying paused shows that the new key
  // replaced it and was not merely added.
  QTest::keyClick(window.view(), Qt::Key_Down);
  EXPECT_TRUE(game.game().IsPaused());
  QTest::keyClick(window.view(), Qt::Key_Eacute);
  EXPECT_FALSE(game.game().IsPaused());
}

}  // namespace
}  // namespace wyrm::test
