// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtTemplateDialog.h"
#include "resources/DialogTemplates.h"
#include "tests/qt/QtTestSupport.h"
#include "ui/GetIntDialog.h"

namespace wyrm::test {
namespace {

// A controller that records what reaches it and ends the dialog as told.
class ScriptedController : public DialogController {
 public:
  void OnInit(DialogHost& host) override {
    log.push_back("init");
    if (onInit) onInit(host);
  }
  void OnButton(int id, DialogHost& host) override {
    log.push_back("button " + std::to_string(id));
    if (onButton) onButton(id, host);
  }
  bool CanClose(DialogHost&) override {
    log.push_back("can close");
    return canClose;
  }
  std::vector<std::string> log;
  bool canClose = true;
  std::function<void(DialogHost&)> onInit;
  std::function<void(int, DialogHost&)> onButton;
};

class DialogsTest : public ::testing::Test, public WithApp {
 protected:
  DialogsTest() : dialogs(window) {
    window.show();
    WaitUntil([&] { return window.isVisible(); });
  }

  QtMainWindow window;
  QtDialogs dialogs;
  ScriptedController controller;
};

TEST_F(DialogsTest, InformationDialogsEndAcceptedByTheirOkButton) {
  for (const DialogTemplate* dialog : {&kDialogAbout, &kDialogHowTo}) {
    ScriptedController info;
    info.onButton = [](int id, DialogHost& host) {
      if (id == 101) host.Accept();
    };
    auto modal = WhenModal([&](QWidget& shown) {
      EXPECT_EQ(shown.windowTitle().toStdString(), dialog->caption);
      FindByText(shown, QStringLiteral("Ok"))->click();
    });
    EXPECT_EQ(dialogs.RunDialog(*dialog, info), DialogResult::Accepted) << dialog->name;
    EXPECT_EQ(info.log, (std::vector<std::string>{"init", "button 101"}));
  }
}

TEST_F(DialogsTest, ButtonsReachTheControllerWhichSetsTextsAndEndsTheDialog) {
  controller.onButton = [](int id, DialogHost& host) {
    if (id == 102) host.SetControlText(104, "31");
    if (id == 101) host.Accept();
  };
  QString shownText;
  auto modal = WhenModal([&](QWidget& shown) {
    FindByText(shown, QStringLiteral("<"))->click();
    shownText = shown.findChild<QLineEdit*>()->text();
    FindByText(shown, QStringLiteral("Ok"))->click();
  });
  EXPECT_EQ(dialogs.RunDialog(kDialogGetInt, controller), DialogResult::Accepted);
  EXPECT_EQ(shownText, QStringLiteral("31"));
  EXPECT_EQ(controller.log, (std::vector<std::string>{"init", "button 102", "button 101"}));
}

TEST_F(DialogsTest, TheAcceptingButtonAsksTheCloseCheckAndStaysOpenOnANo) {
  controller.canClose = false;
  auto modal = WhenModal([&](QWidget& shown) {
    QAbstractButton* ok = FindByText(shown, QStringLiteral("Ok"));
    ok->click();
    EXPECT_TRUE(shown.isVisible());
    controller.canClose = true;
    ok->click();
  });
  EXPECT_EQ(dialogs.RunDialog(kDialogSetUp, controller), DialogResult::Accepted);
  EXPECT_EQ(controller.log, (std::vector<std::string>{"init", "can close", "can close"}));
}

// Keys as the desktop delivers them: to the dialog's window, which hands them to whatever
// in it has the keyboard (in the number dialog, the number it starts on).
void Type(QWidget& dialog, Qt::Key key) {
  QTest::keyClick(dialog.windowHandle(), key);
}

TEST_F(DialogsTest, EnterPressesTheDefaultButtonOrAsksTheCloseCheckAndEscapeCancels) {
  struct Case {
    const DialogTemplate* dialog;
    std::string enter;  // what Enter asks of the controller
  };
  const Case cases[] = {{&kDialogAbout, "button 101"},
                        {&kDialogHowTo, "button 101"},
                        {&kDialogSetUp, "can close"},
                        {&kDialogGetInt, "can close"}};  // no default button
  for (const Case& c : cases) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.dialog->name) + " key " + std::to_string(key));
      ScriptedController shown;
      shown.onButton = [](int id, DialogHost& host) {
        if (id == 101) host.Accept();
      };
      auto modal = WhenModal([&](QWidget& dialog) { Type(dialog, key); });
      bool escape = key == Qt::Key_Escape;
      EXPECT_EQ(dialogs.RunDialog(*c.dialog, shown),
                escape ? DialogResult::Rejected : DialogResult::Accepted);
      std::vector<std::string> asked{"init"};
      if (!escape) asked.push_back(c.enter);
      EXPECT_EQ(shown.log, asked);
    }
  }
}

// A control of `dialog` by its name for a screen reader, else by its text.
QWidget* Control(QWidget& dialog, const QString& name) {
  for (QWidget* control : dialog.findChildren<QWidget*>())
    if (control->accessibleName() == name) return control;
  return FindByText(dialog, name);
}

// Enter presses the button that has the keyboard, whichever it is; the default button (or Ok's
// close check where there is none) only where no button has it.
TEST_F(DialogsTest, EnterPressesTheButtonThatHasTheKeyboardAndElseTheDefault) {
  struct Case {
    const DialogTemplate* dialog;
    const char* focused;
    std::string enter;  // what Enter asks of the controller
  };
  const Case cases[] = {
      {&kDialogAbout, "Ok", "button 101"},
      {&kDialogSetUp, "Previous board", "button 102"},
      {&kDialogSetUp, "Next level", "button 203"},
      {&kDialogSetUp, "Ok", "can close"},
      {&kDialogSetUp, "Board", "can close"},  // a field: the default button's
      {&kDialogGetInt, "Previous number", "button 102"},
      {&kDialogGetInt, "Ok", "button 101"},
      {&kDialogGetInt, "Next number", "button 103"},
      {&kDialogGetInt, "Board number", "can close"},  // no default button: the close check
      {&kDialogUnplayable, "Store Anyway", "can close"},
      {&kDialogUnplayable, "Go Back", "button 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog->name) + " on " + c.focused);
    ScriptedController shown;
    shown.onButton = [](int, DialogHost& host) { host.Reject(); };
    shown.canClose = true;
    auto modal = WhenModal([&](QWidget& dialog) {
      QWidget* control = Control(dialog, QString::fromLatin1(c.focused));
      if (!control) return static_cast<QDialog&>(dialog).reject();
      control->setFocus(Qt::TabFocusReason);
      Type(dialog, Qt::Key_Return);
      if (dialog.isVisible()) static_cast<QDialog&>(dialog).reject();
    });
    dialogs.RunDialog(*c.dialog, shown);
    EXPECT_EQ(shown.log, (std::vector<std::string>{"init", c.enter}));
  }
}

TEST_F(DialogsTest, EnterInTheNumberDialogTakesTheNumberShownWhereNoButtonHasTheKeyboard) {
  struct Case {
    const char* name;
    std::vector<QString> clicks;  // with the mouse, which also moves the focus
    std::vector<Qt::Key> keys;
    DialogResult result;
    bool accepted;
    std::int16_t value;
  };
  const Case cases[] = {
      {"Enter as it opens, on the number", {}, {Qt::Key_Return}, DialogResult::Accepted, true, 7},
      {"Enter on > after a click there, then Escape",
       {">"},
       {Qt::Key_Enter, Qt::Key_Escape},
       DialogResult::Rejected,
       false,
       9},
      {"Enter on < after a click there, then Tab to Ok and Enter",
       {"<"},
       {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return},
       DialogResult::Accepted,
       true,
       5},
      {"Escape", {">"}, {Qt::Key_Escape}, DialogResult::Rejected, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetIntDialog number(7);
    auto modal = WhenModal([&](QWidget& dialog) {
      for (const QString& text : c.clicks)
        QTest::mouseClick(FindByText(dialog, text), Qt::LeftButton);
      for (Qt::Key key : c.keys)
        if (dialog.isVisible()) Type(dialog, key);
    });
    EXPECT_EQ(dialogs.RunDialog(kDialogGetInt, number), c.result);
    EXPECT_EQ(number.Accepted, c.accepted);
    EXPECT_EQ(number.Value, c.value);
  }
}

TEST_F(DialogsTest, TheCloseBoxRejectsWithoutAsking) {
  auto modal = WhenModal([&](QWidget& shown) { shown.close(); });
  EXPECT_EQ(dialogs.RunDialog(kDialogAbout, controller), DialogResult::Rejected);
  EXPECT_EQ(controller.log, (std::vector<std::string>{"init"}));
}

TEST_F(DialogsTest, DialogEndedWhileSettingUpReturnsAtOnce) {
  controller.onInit = [](DialogHost& host) { host.Reject(); };
  EXPECT_EQ(dialogs.RunDialog(kDialogGetInt, controller), DialogResult::Rejected);
}

TEST_F(DialogsTest, MessageBoxOfADialogIsOwnedByTheDialog) {
  QWidget* owner = nullptr;
  controller.onButton = [&](int, DialogHost& host) {
    auto modal = WhenModal([&](QWidget& box) {
      owner = box.parentWidget();
      FindByText(box, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(host.ShowMessage("No such board", "WyrmPath Error Message", MessageButtons::Ok),
              Answer::Ok);
    host.Reject();
  };
  QWidget* dialog = nullptr;
  auto modal = WhenModal([&](QWidget& shown) {
    dialog = &shown;
    FindByText(shown, QStringLiteral(">"))->click();
  });
  dialogs.RunDialog(kDialogGetInt, controller);
  EXPECT_NE(owner, nullptr);
  EXPECT_EQ(owner, dialog);
}

TEST_F(DialogsTest, OkCancelMessageBoxReportsTheAnswer) {
  for (auto [button, want] : {std::pair{"OK", Answer::Ok}, {"Cancel", Answer::Cancel}}) {
    QString caption;
    auto modal = WhenModal([&, button = button](QWidget& box) {
      caption = box.windowTitle();
      FindByText(box, QString::fromLatin1(button))->click();
    });
    EXPECT_EQ(dialogs.ShowMessage("Save this Game?", "WyrmPath Message", MessageButtons::OkCancel),
              want);
    EXPECT_EQ(caption, QStringLiteral("WyrmPath Message"));
  }
}

// Each kind of message box as the player meets it: its buttons, what Enter answers as it opens
// (what keeps the player's work where an answer would lose it) and what Escape answers.
TEST_F(DialogsTest, EachMessageBoxOffersItsButtonsAndEnterGivesTheAnswerThatKeepsWork) {
  struct Case {
    MessageButtons kind;
    QStringList buttons;  // sorted
    Answer enter, escape;
  };
  const Case cases[] = {
      {MessageButtons::Ok, {"OK"}, Answer::Ok, Answer::Ok},
      {MessageButtons::OkCancel, {"Cancel", "OK"}, Answer::Ok, Answer::Cancel},
      {MessageButtons::LosingOkCancel, {"Cancel", "OK"}, Answer::Cancel, Answer::Cancel},
      {MessageButtons::YesNo, {"No", "Yes"}, Answer::No, Answer::No},
      {MessageButtons::SaveDiscardCancel,
       {"Go Back", "Store", "Throw Away"},
       Answer::Yes,
       Answer::Cancel},
      {MessageButtons::RetryDiscardCancel,
       {"Go Back", "Quit Without Saving", "Retry"},
       Answer::Yes,
       Answer::Cancel},
  };
  for (const Case& c : cases) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " key " << key);
      QStringList buttons;
      auto modal = WhenModal([&](QWidget& box) {
        for (QAbstractButton* button : static_cast<QMessageBox&>(box).buttons())
          buttons << button->text().remove(QLatin1Char('&'));
        Type(box, key);
      });
      EXPECT_EQ(dialogs.ShowMessage("A question", "WyrmPath Message", c.kind),
                key == Qt::Key_Escape ? c.escape : c.enter);
      buttons.sort();
      EXPECT_EQ(buttons, c.buttons);
    }
  }
}

// A question answered in the game's own words: Enter takes the preferred answer, Escape the
// one that goes back, a click the button clicked; each button shows its choice.
TEST_F(DialogsTest, AChoiceQuestionAnswersByIndexWithEnterAndEscapeOnTheirOwnChoices) {
  const std::vector<std::string> choices = {"Store Mine", "Keep Theirs", "Store as Board 6",
                                            "Go Back"};
  struct Case {
    const char* how;
    std::function<void(QWidget&)> answer;
    std::size_t chosen;
  } cases[] = {
      {"Enter", [](QWidget& box) { Type(box, Qt::Key_Return); }, 2},
      {"Escape", [](QWidget& box) { Type(box, Qt::Key_Escape); }, 3},
      {"a click", [](QWidget& box) { FindByText(box, QStringLiteral("Keep Theirs"))->click(); }, 1},
  };
  for (const Case& c : cases) {
    QStringList shown;
    auto modal = WhenModal([&](QWidget& box) {
      for (QPushButton* button : box.findChildren<QPushButton*>()) shown << button->text();
      c.answer(box);
    });
    EXPECT_EQ(
        dialogs.Choose("Another program has changed board 3.", "WyrmPath Message", choices, 2, 3),
        c.chosen)
        << c.how;
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Go Back", "Keep Theirs", "Store Mine", "Store as Board 6"}))
        << c.how;
  }
}

// Every control of every template lies inside its dialog, no one-line text is cut, and the
// frame drawn over the others never takes their clicks.
TEST_F(DialogsTest, TemplateControlsFitTheirDialogAndTheirTexts) {
  for (const DialogTemplate* dialog :
       {&kDialogAbout, &kDialogHowTo, &kDialogSetUp, &kDialogGetInt}) {
    QtTemplateDialog shown(&window, window.ClientOrigin(), *dialog, controller);
    QRect client = shown.rect();
    EXPECT_EQ(client.size(), QSize(shown.UnitsToX(dialog->width), shown.UnitsToY(dialog->height)));
    for (QWidget* child : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(client.contains(child->geometry())) << dialog->name;
    for (QLabel* label : shown.findChildren<QLabel*>()) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << dialog->name << ": " << label->text().toStdString();
    }
    for (QPushButton* button : shown.findChildren<QPushButton*>()) {
      QPoint centre = button->geometry().center();
      EXPECT_EQ(shown.childAt(centre), button) << dialog->name;
    }
  }
}

// The columns of `image` that hold dark (text) pixels, as one horizontal span.
std::pair<int, int> InkSpan(const QImage& image) {
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 150) left = std::min(left, x), right = std::max(right, x);
  return {left, right};
}

// Each number the set-up and number dialogs can show is drawn whole inside its field, with
// the game window at two sizes (two cell sizes); the ctest run at twice the screen density
// repeats it there.
TEST_F(DialogsTest, NumberFieldsShowEveryNumberTheyCanHoldWhole) {
  struct Case {
    const DialogTemplate* dialog;
    const char* text;  // as the game formats it
  };
  const Case cases[] = {
      {&kDialogSetUp, "  1"},  {&kDialogSetUp, "100"},    {&kDialogSetUp, " 10"},
      {&kDialogGetInt, " 32"}, {&kDialogGetInt, "32767"}, {&kDialogGetInt, "-32768"},
  };
  for (QSize size : {QSize(640, 480), QSize(1024, 768)}) {
    window.resize(size);
    QApplication::processEvents();
    for (const Case& c : cases) {
      QtTemplateDialog shown(&window, window.ClientOrigin(), *c.dialog, controller);
      int field = c.dialog == &kDialogGetInt ? 104 : std::string_view(c.text) == " 10" ? 201 : 101;
      shown.SetControlText(field, c.text);
      QLineEdit* edit = nullptr;
      for (QLineEdit* each : shown.findChildren<QLineEdit*>())
        if (each->text() == QLatin1String(c.text)) edit = each;
      ASSERT_NE(edit, nullptr) << c.text;
      QImage image = edit->grab().toImage();
      image.save(ShotsFolder() + QStringLiteral("/number_field_%1_%2x%3.png")
                                     .arg(QString::fromLatin1(c.text).trimmed())
                                     .arg(size.width())
                                     .arg(image.devicePixelRatio()));
      auto [left, right] = InkSpan(image);
      QFontMetricsF metrics(edit->font());
      qreal ratio = image.devicePixelRatio();
      qreal whole = metrics.tightBoundingRect(QString::fromLatin1(c.text).trimmed()).width();
      EXPECT_GE(right - left + 1, (whole - 2) * ratio) << c.text << " in " << c.dialog->name;
      // Clear of the frame at both ends.
      EXPECT_GT(left, 1) << c.text;
      EXPECT_LT(right, image.width() - 2) << c.text;
    }
  }
}

TEST_F(DialogsTest, TemplateDialogSitsRelativeToTheOwnersClientArea) {
  QtTemplateDialog shown(&window, QPoint(300, 200), kDialogAbout, controller);
  EXPECT_EQ(shown.pos(), QPoint(300 + shown.UnitsToX(21), 200 + shown.UnitsToY(65)));
  // Dialog units come from the dialog's own font: About's 10-point face makes other units
  // than the system font's.
  QtTemplateDialog system(&window, QPoint(0, 0), kDialogHowTo, controller);
  EXPECT_EQ(system.UnitsToY(8), system.fontMetrics().height());
  EXPECT_EQ(shown.UnitsToY(8), shown.fontMetrics().height());
}

TEST_F(DialogsTest, InputTextLimitsTheLengthAndReturnsTheTextOnlyOnOk) {
  int maxLength = 0;
  auto modal = WhenModal([&](QWidget& shown) {
    auto* edit = shown.findChild<QLineEdit*>();
    maxLength = edit->maxLength();
    EXPECT_EQ(edit->text(), QStringLiteral("Vok"));
    edit->selectAll();
    edit->insert(QStringLiteral("Nine char"));  // one too many
    EXPECT_EQ(edit->text(), QStringLiteral("Nine cha"));
    edit->setText(QStringLiteral("Ada"));
    FindByText(shown, QStringLiteral("OK"))->click();
  });
  EXPECT_EQ(dialogs.InputText("Top Score", "Enter Name:", "Vok", 8), "Ada");
  EXPECT_EQ(maxLength, 8);

  // Each character takes one byte of the record: eight accented letters fit. A letter the
  // record's code page lacks is refused, and the player hears and reads why.
  const QString eight = QString::fromUtf8("\xc3\x89lo\xc3\xafse \xe2\x82\xac");  // "Éloïse €"
  modal = WhenModal([&](QWidget& shown) {
    auto* edit = shown.findChild<QLineEdit*>();
    auto* refused = shown.findChild<QLabel*>(QStringLiteral("Refused"));
    ASSERT_TRUE(edit && refused);
    edit->clear();
    edit->insert(eight);
    EXPECT_EQ(edit->text(), eight);
    EXPECT_FALSE(refused->isVisible());
    edit->backspace();
    QKeyEvent omega(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xce\xa9"));
    QApplication::sendEvent(edit, &omega);
    EXPECT_EQ(edit->text(), eight.chopped(1));
    EXPECT_TRUE(refused->isVisible());
    edit->insert(eight.right(1));
    FindByText(shown, QStringLiteral("OK"))->click();
  });
  EXPECT_EQ(dialogs.InputText("Top Score", "Enter Name:", "", 8), eight.toStdString());
}

class OpenFileTest : public DialogsTest {
 protected:
  OpenFileTest() : previous(QDir::currentPath()) {
    for (const char* name : {"mine.Set", "OTHER.SET", "standard.set", "notes.txt"}) {
      QFile file(folder.filePath(QString::fromLatin1(name)));
      file.open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(folder.path());
  }
  ~OpenFileTest() override { QDir::setCurrent(previous); }

  // The names the dialog lists, once its folder has been read.
  // The file dialog may still be busy with its folder listing (its name field's completer
  // among it) and ignore an accept; ask again until it closes, and give up loudly rather
  // than hang the run.
  static void AcceptUntilClosed(QFileDialog& dialog, const QString& name) {
    QPointer<QFileDialog> open(&dialog);
    auto* retry = new QTimer(&dialog);
    auto tries = std::make_shared<int>(0);
    QObject::connect(retry, &QTimer::timeout, &dialog, [open, tries, name] {
      if (!open || !open->isVisible()) return;
      if (++*tries > 200) {
        ADD_FAILURE() << "the file dialog would not accept";
        return static_cast<QDialog*>(open.data())->reject();
      }
      TypeName(*open, name);
      static_cast<QDialog*>(open.data())->accept();
    });
    TypeName(dialog, name);
    static_cast<QDialog&>(dialog).accept();
    retry->start(50);
  }

  // The answer goes into the name field, as a player types it; a selection made while the
  // listing still loads can be lost.
  static void TypeName(QFileDialog& dialog, const QString& name) {
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      edit->setText(name);
    else
      dialog.selectFile(name);
  }

  static std::vector<std::string> Listed(QFileDialog& dialog) {
    std::vector<std::string> names;
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    WaitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= 3; });
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      names.push_back(
          view->model()->index(row, 0, view->rootIndex()).data().toString().toStdString());
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir folder;
  QString previous;
};

TEST_F(OpenFileTest, PatternListsMatchingFilesWhateverTheirLetterCase) {
  std::vector<std::string> listed;
  auto modal = WhenModal([&](QWidget& shown) {
    auto& dialog = static_cast<QFileDialog&>(shown);
    listed = Listed(dialog);
    if (listed.size() != 3) return static_cast<QDialog&>(dialog).reject();
    AcceptUntilClosed(dialog, QStringLiteral("mine.Set"));
  });
  auto chosen = dialogs.OpenFile("*.set");
  EXPECT_EQ(listed, (std::vector<std::string>{"OTHER.SET", "mine.Set", "standard.set"}));
  // The path exactly as chosen, letter case and all.
  EXPECT_EQ(chosen, QDir(folder.path()).filePath("mine.Set").toStdString());
}

TEST_F(OpenFileTest, ANameTypedWithoutAnExtensionGetsThePatternsOne) {
  struct Case {
    const char* pattern;
    const char* typed;
    const char* answer;
  };
  const Case cases[] = {
      {"*.sav", "game1", "game1.sav"},
      {"*.set", "mine", "mine.set"},
      {"*.sav", "old.SAV", "old.SAV"},
      {"*.sav", "notes.txt", "notes.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto modal = WhenModal([&](QWidget& shown) {
      AcceptUntilClosed(static_cast<QFileDialog&>(shown), QString::fromUtf8(c.typed));
    });
    EXPECT_EQ(dialogs.OpenFile(c.pattern),
              QDir(folder.path()).filePath(QString::fromUtf8(c.answer)).toStdString());
  }
}

TEST_F(OpenFileTest, NameOfAFileNotYetThereIsAnAnswerAndCancelIsNone) {
  auto modal = WhenModal([&](QWidget& shown) {
    auto& dialog = static_cast<QFileDialog&>(shown);
    AcceptUntilClosed(dialog, QStringLiteral("Brand New.set"));
  });
  EXPECT_EQ(dialogs.OpenFile("*.set"), QDir(folder.path()).filePath("Brand New.set").toStdString());
  modal = WhenModal([&](QWidget& shown) { static_cast<QFileDialog&>(shown).reject(); });
  EXPECT_EQ(dialogs.OpenFile("*.sav"), std::nullopt);
}

// Saving asks where to write in a dialog that says it saves, and gives back the name typed,
// a file already there too (the game asks about replacing it).
TEST_F(OpenFileTest, TheSaveDialogSaysItSavesAndGivesTheNameTyped) {
  const struct {
    const char* typed;
    const char* answer;
  } cases[] = {{"mine.Set", "mine.Set"}, {"game1", "game1.wyrmreplay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString title;
    bool saving = false;
    auto modal = WhenModal([&](QWidget& shown) {
      auto& dialog = static_cast<QFileDialog&>(shown);
      title = dialog.windowTitle();
      saving = dialog.acceptMode() == QFileDialog::AcceptSave;
      AcceptUntilClosed(dialog, QString::fromUtf8(c.typed));
    });
    EXPECT_EQ(dialogs.SaveFile("*.wyrmreplay"),
              QDir(folder.path()).filePath(QString::fromUtf8(c.answer)).toStdString());
    EXPECT_EQ(title, QStringLiteral("Save"));
    EXPECT_TRUE(saving);
  }
}

// Qt lists no file whose name is not UTF-8; the game's own list beside the dialog's shows
// those the pattern takes, and the one chosen comes back byte for byte.
TEST_F(OpenFileTest, FilesNamedInBytesThatAreNoUtf8AreListedAndComeBackAsTheyAre) {
  const std::string here = QFile::encodeName(folder.path()).toStdString();
  for (const char* name : {"caf\xE9.set", "\xFF\xFE.SET", "caf\xE9.txt", ".hidden\xE9.set"}) {
    std::FILE* file = std::fopen((here + "/" + name).c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  ASSERT_EQ(::mkdir((here + "/folder\xE9.set").c_str(), 0700), 0);

  std::vector<QString> shown;
  auto modal = WhenModal([&](QWidget& dialog) {
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ByteNamedFiles"));
    if (!list || !list->isVisibleTo(&dialog)) return static_cast<QDialog&>(dialog).reject();
    for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text());
    // Chosen as a player does, with Enter on the row.
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.OpenFile("*.set"), here + "/caf\xE9.set");
  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("caf\uFFFD.set"),
                                         QStringLiteral("\uFFFD\uFFFD.SET")}));

  // Where every name is UTF-8 the list stays out of sight.
  for (const char* name : {"caf\xE9.set", "\xFF\xFE.SET"}) std::remove((here + "/" + name).c_str());
  bool hidden = false;
  modal = WhenModal([&](QWidget& dialog) {
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ByteNamedFiles"));
    hidden = list && !list->isVisibleTo(&dialog);
    static_cast<QDialog&>(dialog).reject();
  });
  EXPECT_EQ(dialogs.OpenFile("*.set"), std::nullopt);
  EXPECT_TRUE(hidden);
}

// The dialog's history would land in the user's QtProject.conf, outside the play folder. The
// test is a process of its own, so Qt has not yet looked for its settings folder.
TEST_F(OpenFileTest, TheDialogLeavesNoSettingsFileInTheUsersHome) {
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  auto modal = WhenModal([&](QWidget& shown) {
    AcceptUntilClosed(static_cast<QFileDialog&>(shown), QStringLiteral("mine.Set"));
  });
  EXPECT_TRUE(dialogs.OpenFile("*.set").has_value());
  modal = WhenModal([&](QWidget& shown) { static_cast<QFileDialog&>(shown).reject(); });
  EXPECT_EQ(dialogs.OpenFile("*.sav"), std::nullopt);
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  QStringList left;
  QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) left << it.next();
  EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

}  // namespace
}  // namespace wyrm::test
