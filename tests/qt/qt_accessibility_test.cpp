// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/RealGameWindow.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// The real game on the real window as a screen reader meets it, through Qt's accessibility
// interfaces (what the desktop's accessibility bus is given): the game view, the top scores,
// the dialogs' fields and the editor's grid, named and described. The offscreen platform has
// no accessibility bus: where a test needs the change events themselves, it takes them where
// Qt would hand them to the bus (HeardChanges).
namespace wyrm::test {
namespace {

// An object without an accessibility interface, null included, gives "<no interface>", so a
// comparison fails with readable text instead of a crash. The text is asked for afresh at each
// call, so two calls around an action show what the action changed.
std::string Text(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(kind).toStdString() : "<no interface>";
}

// NoRole stands for a missing interface, so a comparison with a real role such as Canvas fails
// instead of crashing.
QAccessible::Role RoleOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->role() : QAccessible::NoRole;
}

// The changes of description a screen reader is told of while it lives, each with the text it
// carried, as Qt hands them to the accessibility bus. Qt hands nothing over without a live bus,
// which the offscreen platform never has: Live() says whether this run sees them. The run
// tests/qt/on_the_bus.sh makes (WYRM_TEST_BUS) has one, and fails without it.
class HeardChanges {
 public:
  // The log is static and outlives each listener, so it is emptied first; otherwise a test would
  // count changes an earlier test heard. For the same reason only one listener should live at a
  // time: a second one would clear the first one's log.
  HeardChanges() {
    Log().clear();
    previous_ = QAccessible::installUpdateHandler(&Record);
    if (!qEnvironmentVariableIsEmpty("WYRM_TEST_BUS")) {
      WaitUntil([] { return QAccessible::isActive(); });
      // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function and
      // cannot be used in a constructor. The test goes on after the failure is noted.
      EXPECT_TRUE(QAccessible::isActive()) << "no accessibility bus in a run that needs one";
    }
  }
  // Puts back the handler found at construction. Copying is ruled out below, since a copy's
  // destructor would restore it a second time.
  ~HeardChanges() { QAccessible::installUpdateHandler(previous_); }
  HeardChanges(const HeardChanges&) = delete;
  HeardChanges& operator=(const HeardChanges&) = delete;

  // Asked anew at each call. Tests check the current description in every run but compare counts
  // only when this is true, because without a bus the log stays empty and each count would be 0.
  bool Live() const { return QAccessible::isActive(); }

  // How many times `object` was told to have the description `text`.
  int Times(QObject* object, const std::string& text) const {
    // Matches the object by its address and the description by its whole text. The address is not
    // followed, but a later widget could be given the same one, so ask while the object still
    // lives, as the tests do from inside the open dialog.
    int times = 0;
    for (const auto& [told, description] : Log()) times += told == object && description == text;
    return times;
  }

 private:
  // Qt takes a plain function pointer as handler, which cannot carry `this`; the log is therefore
  // reached through a static function. Being local to it, the vector is made at the first use.
  static std::vector<std::pair<QObject*, std::string>>& Log() {
    static std::vector<std::pair<QObject*, std::string>> log;
    return log;
  }
  static void Record(QAccessibleEvent* event) {
    // Focus, value and other events pass through the same handler and are dropped, so that the
    // counts speak of descriptions alone.
    if (event->type() != QAccessible::DescriptionChanged) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    // The text is copied at the moment of the event, since the next change replaces it. An event
    // without an interface is still logged, with an empty text.
    Log().emplace_back(event->object(),
                       iface ? iface->text(QAccessible::Description).toStdString() : "");
  }

  QAccessible::UpdateHandler previous_ = nullptr;
};

// Searches by the accessible name because the visible text is ambiguous: Game Setup has two
// buttons showing "<" and two showing ">". ADD_FAILURE does not end the test, so the caller must
// handle the null that follows it.
QPushButton* ButtonNamed(QWidget& dialog, const std::string& name) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (Text(button, QAccessible::Name) == name) return button;
  ADD_FAILURE() << "no button " << name;
  return nullptr;
}

// A key typed as the keyboard gives it, with its text.
void Type(QWidget* to, const QString& text) {
  // Sends one press per character with key code 0, so the field has only the text to go by.
  // sendEvent returns after the field has dealt with the key, and its text and description can be
  // read at once. A character outside the basic plane would arrive as two halves.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(to, &press);
  }
}

// Both halves are needed: a Qt push button goes down on the press of Space and clicks on its
// release. The click has been handled by the time this returns.
void PressSpace(QWidget* button) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

// Each test gets a fresh window with two boards, which the expected texts rely on: the view says
// "board 1 of 2" and the number dialog offers 3. Only board 1 has an extra wall inside its border.
class AccessibilityTest : public ::testing::Test, public RealGameWindow {
 protected:
  AccessibilityTest() : RealGameWindow({Board(1, Walled()), Board(2, OpenField())}) {
    window.activateWindow();
    // Focus comes through the event loop after the activation, so it is waited for; the tests then
    // start with the keyboard on the game view.
    WaitUntil([&] { return window.view()->hasFocus(); });
  }
  ~AccessibilityTest() override {
    // Set up before close(), because a question opened by it would run its own event loop and hold
    // the destructor until answered. Tests may end with a game in play or an edited board. The
    // cast requires each such modal widget to be a QDialog.
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.close();
  }
  static BoardGrid Walled() {
    BoardGrid grid = OpenField();
    // The column comes first: this is column 16, row 15, right beside the cell where the editor's
    // cursor starts, and the dark theme test looks for it at (16, 15).
    grid[16][15] = CellCode::Wall;
    return grid;
  }
  // Runs pending events first, so that a window just opened can show. Hidden windows are passed
  // over, since a closed one may still be among the children under the same name. Null comes back
  // after a failure that does not stop the test, so callers check it with ASSERT_NE.
  OwnedWindowWidget* Owned(const QString& objectName) {
    QApplication::processEvents();
    for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>(objectName))
      if (owned->isVisible()) return owned;
    ADD_FAILURE() << "no " << objectName.toStdString();
    return nullptr;
  }
  // Sends the press alone and without text, which is enough for the grid's arrow keys and Space; a
  // button needs PressSpace.
  void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
  }
};

TEST_F(AccessibilityTest, TheGameViewIsANamedCanvasThatSaysThePanelAndTellsItsChanges) {
  QWidget* view = window.view();
  EXPECT_EQ(Text(view, QAccessible::Name), "WyrmPath game");
  EXPECT_EQ(RoleOf(view), QAccessible::Canvas);
  EXPECT_EQ(Text(view, QAccessible::Description),
            "standard, board 1 of 2, level 7, score 0, top score 45000, time 0, not playing");
  // The window lists it among its children, as a screen reader walks the tree.
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  ASSERT_NE(top, nullptr);
  // indexOfChild gives -1 for an interface that is not a child, so 0 or more means that the view
  // can be reached from the window.
  EXPECT_GE(top->indexOfChild(QAccessible::queryAccessibleInterface(view)), 0);

  // trigger() runs the command before it returns, so the description can be compared on the next
  // line. Starting replaces "not playing" with the apples and lives; pausing only adds a word at
  // the end.
  window.MenuAction(CommandId::NewGame)->trigger();
  EXPECT_EQ(Text(view, QAccessible::Description),
            "standard, board 1 of 2, level 7, score 0, top score 45000, time 0, "
            "10 apples to eat, 3 lives");
  window.MenuAction(CommandId::Pause)->trigger();
  EXPECT_EQ(Text(view, QAccessible::Description),
            "standard, board 1 of 2, level 7, score 0, top score 45000, time 0, "
            "10 apples to eat, 3 lives, paused");
}

TEST_F(AccessibilityTest, TheTopScoresAreReadRowByRowBesideTheirButtons) {
  window.MenuAction(CommandId::TopScores)->trigger();
  OwnedWindowWidget* scores = Owned(QStringLiteral("ScoreWindow"));
  ASSERT_NE(scores, nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(scores);
  ASSERT_NE(iface, nullptr);
  std::vector<std::string> rows, buttons;
  // The children are taken in the order a screen reader walks them, so rows[0] must be the best
  // score and the buttons must come in their reading order.
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child->role() == QAccessible::StaticText)
      rows.push_back(child->text(QAccessible::Name).toStdString());
    if (child->role() == QAccessible::Button)
      buttons.push_back(child->text(QAccessible::Name).toStdString());
  }
  // Fatal, because rows[0] and rows[9] are read next. Empty places count too: the tenth row says
  // "10, empty".
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "1, Vok, Standard, level 9, board 25, score 45000, time 1200");
  EXPECT_EQ(rows[9], "10, empty");
  EXPECT_EQ(buttons, (std::vector<std::string>{"Reset Scores", "Close"}));
  // Nothing of the lines shows: the picture is the table.
  EXPECT_TRUE(scores->findChild<QLabel*>()->text().isEmpty());
}

TEST_F(AccessibilityTest, DialogFieldsAreNamedByTheirLabelsAndTheArrowsSayWhatTheyDo) {
  // The name a screen reader says beside the text on the button; the test holds them apart, since
  // an arrow is called "Previous board" but must still show "<".
  struct Named {
    std::string name;
    std::string shown;
  };
  auto buttons = [](QWidget& dialog) {
    std::vector<Named> named;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      named.push_back({Text(b, QAccessible::Name), b->text().toStdString()});
    return named;
  };
  std::vector<Named> setUp;
  std::vector<std::string> fields, labels;
  // The menu action returns only after its dialog has closed, so the reading is done in this
  // callback, set up beforehand. It copies strings out because the widgets may be gone when the
  // expectations run.
  auto modal = WhenModal([&](QWidget& dialog) {
    setUp = buttons(dialog);
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      fields.push_back(Text(edit, QAccessible::Name));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
      // Asks which interfaces label this field. The field's own name is short ("Board"), while the
      // label related to it keeps the full visible text ("Play from Board Number:"); both are
      // checked.
      for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        labels.push_back(label->text(QAccessible::Name).toStdString());
    }
    static_cast<QDialog&>(dialog).reject();
  });
  window.MenuAction(CommandId::SetUpGame)->trigger();
  EXPECT_EQ(fields, (std::vector<std::string>{"Board", "Level"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"Play from Board Number:", "Select Level:"}));
  // Fatal, because the loop below uses the same index for `expected`, which has five entries.
  ASSERT_EQ(setUp.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {{"Previous board", "<"},
                                                                     {"Next board", ">"},
                                                                     {"Previous level", "<"},
                                                                     {"Next level", ">"},
                                                                     {"Ok", "Ok"}};
  for (std::size_t i = 0; i < setUp.size(); ++i) {
    EXPECT_EQ(setUp[i].name, expected[i].first);
    EXPECT_EQ(setUp[i].shown, expected[i].second) << "the visible text stays";
  }

  std::vector<Named> number;
  std::string numberField;
  modal = WhenModal([&](QWidget& dialog) {
    number = buttons(dialog);
    numberField = Text(dialog.findChild<QLineEdit*>(), QAccessible::Name);
    static_cast<QDialog&>(dialog).reject();
  });
  window.MenuAction(CommandId::AddBoard)->trigger();
  EXPECT_EQ(numberField, "Board number");
  ASSERT_EQ(number.size(), 3u);
  EXPECT_EQ(number[0].name, "Previous number");
  EXPECT_EQ(number[1].name, "Ok");
  EXPECT_EQ(number[2].name, "Next number");

  std::string nameField;
  modal = WhenModal([&](QWidget& dialog) {
    nameField = Text(dialog.findChild<QLineEdit*>(), QAccessible::Name);
    static_cast<QDialog&>(dialog).reject();
  });
  // Called directly instead of through a menu command. This dialog's field has no shorter name of
  // its own: the prompt itself is expected as its name.
  dialogs.InputText("Data Entry", "Enter name of new set:", "", 8);
  EXPECT_EQ(nameField, "Enter name of new set:");
}

TEST_F(AccessibilityTest, TheFocusedArrowSaysTheNumberAfterEachPressAndAgainAtItsBound) {
  HeardChanges heard;
  struct Said {
    std::string opened, afterOne, atBound;
    int timesAtBound = 0;
  };
  // Presses `arrow` by the keyboard until `presses` are done; notes what it says on the way.
  auto pressing = [&](const std::string& arrow, int presses, Said& said) {
    // `arrow` and `presses` are copied, since these parameters end when `pressing` returns, before
    // the dialog opens. `said` and `heard` are used by reference and belong to the test body, so
    // they must outlive the dialog.
    return WhenModal([&, arrow, presses](QWidget& dialog) {
      QPushButton* button = ButtonNamed(dialog, arrow);
      // The dialog must be closed here too; left open, it would keep the menu action from
      // returning and the test would hang.
      if (!button) return static_cast<QDialog&>(dialog).reject();
      said.opened = Text(button, QAccessible::Description);
      button->setFocus();
      for (int i = 1; i <= presses; ++i) {
        PressSpace(button);
        if (i == 1) said.afterOne = Text(button, QAccessible::Description);
      }
      said.atBound = Text(button, QAccessible::Description);
      // Counted while the button lives, and for the text it has after the last press.
      said.timesAtBound = heard.Times(button, said.atBound);
      static_cast<QDialog&>(dialog).reject();
    });
  };
  // The presses go one beyond what reaches the bound. From level 7, six presses give level 1 and
  // the seventh changes nothing; from board 1, 99 presses give board 100 and the hundredth changes
  // nothing. The bound's text is thus expected twice: once on arrival and once when the extra
  // press repeats it.
  struct Case {
    const char* name;
    CommandId command;
    std::string arrow;
    int presses;  // the last one at the bound
    Said said;
  };
  const Case cases[] = {
      {"Game Setup, board",
       CommandId::SetUpGame,
       "Next board",
       100,
       {"board 1, the first", "board 2", "board 100, the last", 2}},
      {"Game Setup, level",
       CommandId::SetUpGame,
       "Previous level",
       7,
       {"level 7", "level 6", "level 1, the first", 2}},
      {"the number dialog",
       CommandId::AddBoard,
       "Previous number",
       3,
       {"board 3", "board 2", "board 1, the first", 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Said said;
    // The callback has to wait before trigger() is called, as trigger() comes back only once the
    // dialog has been rejected.
    auto modal = pressing(c.arrow, c.presses, said);
    window.MenuAction(c.command)->trigger();
    EXPECT_EQ(said.opened, c.said.opened);
    EXPECT_EQ(said.afterOne, c.said.afterOne);
    EXPECT_EQ(said.atBound, c.said.atBound);
    if (heard.Live()) {
      EXPECT_EQ(said.timesAtBound, c.said.timesAtBound) << "reached, then pressed at the bound";
    }
  }

  // Game Setup opens with the keyboard on Ok, which says the numbers it takes; the number
  // dialog on its number, which says itself.
  struct Opened {
    CommandId command;
    const char* focused;
    const char* says;
  };
  for (auto [command, focusedOn, says] : {Opened{CommandId::SetUpGame, "Ok", "board 1, level 7"},
                                          Opened{CommandId::AddBoard, "Board number", "board 3"}}) {
    std::string focusedName, focusedSays;
    auto modal = WhenModal([&](QWidget& dialog) {
      // The dialog's own focus widget is asked for, whichever window is active. If there were
      // none, Text would give "<no interface>" and both comparisons would fail.
      QWidget* focused = dialog.focusWidget();
      focusedName = Text(focused, QAccessible::Name);
      focusedSays = Text(focused, QAccessible::Description);
      static_cast<QDialog&>(dialog).reject();
    });
    window.MenuAction(command)->trigger();
    EXPECT_EQ(focusedName, focusedOn);
    EXPECT_EQ(focusedSays, says);
  }
}

TEST_F(AccessibilityTest, ARefusedKeyInANameFieldIsHeardOnTheFieldEachTime) {
  HeardChanges heard;
  // The note is the same for a character outside the code page and for one too many. Its text
  // therefore does not change from the second refusal on, and only the count of events shows that
  // it was said again.
  const std::string note =
      "At most 8 characters, and only letters and signs of Western European languages.";
  int afterOmega = 0, afterNinth = 0, afterTenth = 0;
  std::string typed, described;
  auto modal = WhenModal([&](QWidget& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->setFocus();
    Type(edit, QString::fromUtf8("\u03a9"));  // a Greek omega: the code page has none
    afterOmega = heard.Times(edit, note);
    // The first eight letters fit and "i" is refused as the ninth, which brings the count from 1
    // to 2. The omega took no place, or "h" would have been refused as well.
    Type(edit, QStringLiteral("abcdefghi"));
    afterNinth = heard.Times(edit, note);
    Type(edit, QStringLiteral("j"));
    afterTenth = heard.Times(edit, note);
    typed = edit->text().toStdString();
    described = Text(edit, QAccessible::Description);
    static_cast<QDialog&>(dialog).reject();
  });
  dialogs.InputText("Data Entry", "Enter name of new set:", "", 8);
  EXPECT_EQ(typed, "abcdefgh");
  EXPECT_EQ(described, note);
  // Without a bus the typed text and the note on the field have still been checked; only the
  // counts are left out.
  if (!heard.Live()) return;
  EXPECT_EQ(afterOmega, 1);
  EXPECT_EQ(afterNinth, 2);
  EXPECT_EQ(afterTenth, 3);
}

TEST_F(AccessibilityTest, EachUndoInTheEditorIsHeardOnTheGridAlsoWhenItSaysTheSameAgain) {
  HeardChanges heard;
  window.MenuAction(CommandId::ModifyBoard)->trigger();
  OwnedWindowWidget* editor = Owned(QStringLiteral("BoardEditorWindow"));
  ASSERT_NE(editor, nullptr);
  QWidget* grid = editor->keyArea();
  ASSERT_NE(grid, nullptr);
  // Space draws a wall on the cursor's cell, column 15, row 15, and gives the first undo its one
  // cell to take back. The second and third undo find nothing and say the same sentence, which
  // must be told both times.
  Key(grid, Qt::Key_Space);
  auto undo = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(grid, &press);
  };
  undo();
  undo();
  undo();
  EXPECT_EQ(Text(grid, QAccessible::Description), "nothing to undo, column 15, row 15, empty");
  if (!heard.Live()) return;
  EXPECT_EQ(heard.Times(grid, "1 cell undone, column 15, row 15, empty"), 1);
  EXPECT_EQ(heard.Times(grid, "nothing to undo, column 15, row 15, empty"), 2);
}

TEST_F(AccessibilityTest, TheEditorsGridTakesTheKeyboardAndTellsTheCellUnderItsCursor) {
  window.MenuAction(CommandId::ModifyBoard)->trigger();
  OwnedWindowWidget* editor = Owned(QStringLiteral("BoardEditorWindow"));
  ASSERT_NE(editor, nullptr);
  QWidget* grid = editor->keyArea();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(editor->focusWidget(), grid) << "the keyboard starts on the grid";
  EXPECT_EQ(Text(grid, QAccessible::Name), "Board grid");
  EXPECT_EQ(RoleOf(grid), QAccessible::Canvas);
  EXPECT_EQ(Text(grid, QAccessible::Description), "column 15, row 15, empty");
  // The side of a cell in pixels. Cell (x, y) starts at (x * cell, y * cell) in the editor's
  // picture, so its corner shows the cursor's frame and its middle the cell's content.
  const int cell = game.screen().layout().CellSize;
  // Taken before the first key, as the cursor's frame appears only once the keys are used.
  QImage before = editor->grab().toImage();

  // One step right and one down take the cursor from (15, 15) to (16, 16), which is empty on this
  // board, so Space turns it into a wall. The wall at (16, 15) is passed over without being
  // changed.
  Key(grid, Qt::Key_Right);
  Key(grid, Qt::Key_Down);
  Key(grid, Qt::Key_Space);
  EXPECT_EQ(EditorBoard(game).EditGrid[16][16], CellCode::Wall);
  EXPECT_EQ(Text(grid, QAccessible::Description), "column 16, row 16, wall");
  QImage after = editor->grab().toImage();
  after.save(ShotsFolder() + QStringLiteral("/board_editor_cursor.png"));
  // No cursor until the keys were used; then a blue frame round its cell.
  EXPECT_EQ(before.pixelColor(16 * cell, 16 * cell), QColor(Qt::white));
  EXPECT_EQ(after.pixelColor(16 * cell, 16 * cell), QColor(Qt::blue));
  EXPECT_EQ(after.pixelColor(16 * cell + cell / 2, 16 * cell + cell / 2), QColor(Qt::black));

  // A click on the grid gives it the keyboard back from a button.
  QPushButton* save = FindByText<QPushButton>(*editor, QStringLiteral("Save"));
  save->setFocus();
  QPoint at(20 * cell + cell / 2, 20 * cell + cell / 2);
  // The click goes to the editor window and not to the key area, with the position counted from
  // the editor's corner. Sending it by hand does not move the focus as a real click might, so the
  // editor itself must give it to the grid.
  QMouseEvent press(QEvent::MouseButtonPress, at, editor->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &press);
  EXPECT_EQ(editor->focusWidget(), grid);
}

TEST_F(AccessibilityTest, UnderADarkThemeTheEditorsBoardIsWhiteWithBlackWalls) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    dark.setColor(role, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  // The palette belongs to the whole application. It is set before the editor is opened and put
  // back before the ASSERT below, which would otherwise leave the test with the dark palette still
  // in force for those after it.
  QApplication::setPalette(dark);
  window.MenuAction(CommandId::ModifyBoard)->trigger();
  OwnedWindowWidget* editor = Owned(QStringLiteral("BoardEditorWindow"));
  QApplication::setPalette(light);
  ASSERT_NE(editor, nullptr);
  const int cell = game.screen().layout().CellSize;
  QImage shown = editor->grab().toImage();
  // Samples the middle of a cell, away from anything drawn along its edges.
  auto at = [&](int x, int y) {
    return shown.pixelColor(x * cell + cell / 2, y * cell + cell / 2);
  };
  EXPECT_EQ(at(5, 5), QColor(Qt::white));
  EXPECT_EQ(at(29, 29), QColor(Qt::white)) << "the last cell inside the border too";
  // Cells 0 and 30 are the border and 1 to 29 the inside, so (29, 29) and (30, 30) check both
  // sides of the same corner.
  EXPECT_EQ(at(30, 30), QColor(Qt::black));
  EXPECT_EQ(at(16, 15), QColor(Qt::black));
  EXPECT_EQ(at(0, 0), QColor(Qt::black));
}

// The contrast of two colours as readers of text judge it: from 1 (the same) to 21.
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
  // sRGB value into linear light, so a channel at 0.5 counts as about 0.21; the weights add up to
  // 1, with green the heaviest.
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05 keeps
  // black from dividing by zero. White on black gives 1.05 / 0.05 = 21; white on the grey 0x353535
  // gives about 1.05 / 0.0856, or 12.3.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is drawn, measured: the list's text stands out from what is drawn behind it at least
// 4.5 : 1 under a light and under a dark theme.
TEST_F(AccessibilityTest, TheTopScoresTextCanBeReadUnderALightAndADarkTheme) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    dark.setColor(role, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Mid, QColor(0x5f, 0x5f, 0x5f));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, Qt::white);
  const std::pair<QString, QPalette> themes[] = {{QStringLiteral("light"), light},
                                                 {QStringLiteral("dark"), dark}};
  for (const auto& [name, theme] : themes) {
    SCOPED_TRACE(name.toStdString());
    // Set before the window is opened, and kept until its picture has been taken.
    QApplication::setPalette(theme);
    window.MenuAction(CommandId::TopScores)->trigger();
    OwnedWindowWidget* scores = Owned(QStringLiteral("ScoreWindow"));
    ASSERT_NE(scores, nullptr);
    QImage shown = scores->grab().toImage();
    shown.save(ShotsFolder() + QStringLiteral("/top_scores_%1.png").arg(name));
    QApplication::setPalette(light);
    // Below the last row and above the buttons nothing is drawn on the background.
    const QColor behind = shown.pixelColor(150, 220);
    // 1 is the lowest contrast there can be, so the search starts from it; if nothing were drawn,
    // the result would stay at 1 and the test would fail.
    double best = 1;
    // The strongest pixel is taken as the text's colour, because smoothed edges of letters blend
    // into the background and would measure too low. The rows stop at 214, above the sampled
    // background pixel and the buttons.
    for (int y = 0; y < 215; ++y)
      for (int x = 0; x < shown.width(); ++x)
        best = std::max(best, Contrast(shown.pixelColor(x, y), behind));
    EXPECT_GE(best, 4.5);
    // Closed before the next theme, so that Owned finds the window opened under that theme and not
    // this one.
    scores->close();
  }
}

TEST_F(AccessibilityTest, TheGamePausesWhenTheProgramLosesTheKeyboardNotForItsOwnDialog) {
  window.MenuAction(CommandId::NewGame)->trigger();
  // Fatal, because a game that is not running could not show a pause.
  ASSERT_TRUE(window.TimerRunning());
  // One of its own dialogs takes the keyboard: the program stays active and the game runs on.
  bool runningMeanwhile = false;
  // The flag starts as false and is set only in here, so the test also fails if the dialog never
  // opens.
  auto modal = WhenModal([&](QWidget& dialog) {
    runningMeanwhile = window.TimerRunning();
    static_cast<QDialog&>(dialog).accept();
  });
  window.MenuAction(CommandId::HowToPlay)->trigger();
  EXPECT_TRUE(runningMeanwhile);
  EXPECT_TRUE(window.TimerRunning());
  // The signal is emitted by hand and the application's real state stays as it is. Becoming active
  // must neither stop nor pause a running game.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(window.TimerRunning());

  // Another program has it: the game waits, paused as by the Up key, until Continue.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(window.TimerRunning());
  // An enabled Continue tells a paused game from one that has ended, which a stopped timer alone
  // would not.
  EXPECT_TRUE(window.MenuAction(CommandId::Continue)->isEnabled());
  window.MenuAction(CommandId::Continue)->trigger();
  EXPECT_TRUE(window.TimerRunning());
}

}  // namespace
}  // namespace wyrm::test
