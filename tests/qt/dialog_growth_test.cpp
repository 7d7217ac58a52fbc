// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "qt/QtMainWindow.h"
#include "qt/QtTemplateDialog.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ReferencePictures.h"
#include "tests/qt/ShownLanguages.h"
#include "tests/qt/TextCuts.h"

// The template dialogs with texts longer than their English: each control shows its text
// whole, growing to it, and what lies beyond it moves as it grows.
namespace wyrm::test {
namespace {

class Idle : public DialogController {
 public:
  void OnInit(DialogHost& host) override {
    if (onInit) onInit(host);
  }
  void OnButton(int, DialogHost&) override {}
  bool CanClose(DialogHost&) override { return true; }
  std::function<void(DialogHost&)> onInit;
};

// A reason of the editor's question, and one of the length a translation may give it.
constexpr char kReason[] = "The border wall is broken at (0, 5)";
constexpr char kLongReason[] =
    "Die Mauer um das Spielfeld hat bei (0, 5) eine Lücke, durch die die Schlange das Spielfeld "
    "verlassen könnte, ohne den Ausgang oben in der Mauer zu nehmen.";

struct Shown {
  const DialogTemplate* dialog;
  const char* picture;
};
const Shown kDialogs[] = {
    {&kDialogAbout, "about_long.png"},
    {&kDialogHowTo, "how_to_play_long.png"},
    {&kDialogSetUp, "setup_long.png"},
    {&kDialogGetInt, "get_int_long.png"},
    {&kDialogUnplayable, "editor_question_long.png"},
    {&kDialogPreferences, "preferences_long.png"},
};

// The texts the editor's question is given once it opens, as a language shows them.
void SetQuestionTexts(const DialogTemplate& dialog, const ShownLanguage& language,
                      const std::string& reason, DialogHost& host) {
  if (&dialog != &kDialogUnplayable) return;
  host.SetControlText(dlg::UnplayableHeading, language.shown(text::kRiskyBoardHeading));
  host.SetControlText(dlg::UnplayableReason, reason);
}

// The dialog's controls in the template's order.
std::vector<QWidget*> Controls(QDialog& dialog) {
  QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return {children.begin(), children.end()};
}

bool IsFrame(const QWidget* widget) {
  return widget->metaObject() == &QFrame::staticMetaObject;
}

// Where a one-line label's text is drawn, as its alignment places it; empty for the others.
QRect TextExtent(const QLabel& label) {
  if (label.wordWrap() || label.text().isEmpty()) return {};
  const int width = label.fontMetrics().horizontalAdvance(label.text());
  const Qt::Alignment align = label.alignment();
  const int left = align & Qt::AlignHCenter ? (label.width() - width) / 2
                   : align & Qt::AlignRight ? label.width() - width
                                            : 0;
  return {label.x() + left, label.y(), width,
          std::min(label.height(), label.fontMetrics().height())};
}

class DialogGrowthTest : public ::testing::Test, public WithApp {
 protected:
  DialogGrowthTest() {
    window.show();
    WaitUntil([&] { return window.isVisible(); });
  }

  QtMainWindow window;
  Idle controller;
};

// In every language, and with texts much longer than the English, no control cuts its text,
// and the room between controls, and between them and the dialog's edges, stays as written.
TEST_F(DialogGrowthTest, NoControlCutsItsTextAndTheRoomBetweenControlsStays) {
  std::vector<ShownLanguage> languages = ShippedLanguages();
  languages.push_back(LongStandIns());
  const ShownLanguage english = ShippedLanguages().front();
  for (const ShownLanguage& language : languages)
    for (const Shown& each : kDialogs) {
      const DialogTemplate& dialog = *each.dialog;
      SCOPED_TRACE(language.name + ", " + std::string(dialog.name));
      const bool isEnglish = language.name == english.name;
      QtTemplateDialog written(&window, window.ClientOrigin(), dialog, controller);
      SetQuestionTexts(dialog, english, kReason, written);
      QtTemplateDialog shown(&window, window.ClientOrigin(), dialog, controller, language.shown);
      SetQuestionTexts(dialog, language, isEnglish ? kReason : kLongReason, shown);

      std::vector<QWidget*> before = Controls(written), after = Controls(shown);
      ASSERT_EQ(before.size(), after.size());
      for (QWidget* control : after) {
        EXPECT_EQ(CutText(*control), "");
        EXPECT_TRUE(shown.rect().contains(control->geometry()));
        // Nor does a text run over an icon, a button or a field.
        auto* label = qobject_cast<QLabel*>(control);
        if (!label || TextExtent(*label).isEmpty()) continue;
        for (QWidget* other : after) {
          auto* otherLabel = qobject_cast<QLabel*>(other);
          if (IsFrame(other) || (otherLabel && otherLabel->pixmap().isNull())) continue;
          EXPECT_FALSE(TextExtent(*label).intersects(other->geometry()))
              << label->text().toStdString();
        }
      }
      for (std::size_t a = 0; a < before.size(); ++a) {
        const QRect was = before[a]->geometry(), is = after[a]->geometry();
        const QRect dialogWas = written.rect(), dialogIs = shown.rect();
        EXPECT_GE(dialogIs.width() - (is.x() + is.width()),
                  dialogWas.width() - (was.x() + was.width()));
        EXPECT_GE(dialogIs.height() - (is.y() + is.height()),
                  dialogWas.height() - (was.y() + was.height()));
        for (std::size_t b = 0; b < before.size(); ++b) {
          const QRect other = before[b]->geometry(), otherIs = after[b]->geometry();
          // What lay beyond a control still does, as far from it as written.
          if (other.x() >= was.x() + was.width()) {
            EXPECT_GE(otherIs.x() - (is.x() + is.width()), other.x() - (was.x() + was.width()));
          }
          if (other.y() >= was.y() + was.height()) {
            EXPECT_GE(otherIs.y() - (is.y() + is.height()), other.y() - (was.y() + was.height()));
          }
          // A frame still holds what it held.
          if (IsFrame(before[a]) && !IsFrame(before[b]) && was.contains(other)) {
            EXPECT_TRUE(is.contains(otherIs)) << b;
          }
        }
      }
      // The English keeps the written sizes; the stand-ins, longer throughout, make each of
      // these dialogs grow (a translation need not: it only must not be cut).
      if (isEnglish) {
        EXPECT_EQ(shown.size(), written.size());
      } else if (language.name == LongStandIns().name) {
        EXPECT_TRUE(shown.width() > written.width() || shown.height() > written.height());
      }
    }
}

// One text longer than the English widens its control (or, wrapping, makes it taller); the
// controls beyond its far edge move by as much, those spanning that edge stretch by as much,
// the others stay, and the dialog grows by as much.
TEST_F(DialogGrowthTest, ALongerTextGrowsItsControlAndMovesWhatLiesBeyondByAsMuch) {
  struct Case {
    const char* what;
    const DialogTemplate* dialog;
    const char* english;  // in the template, or the reason set once the dialog opens
    const char* longer;
    bool down;  // a wrapping text grows down, the others across
  };
  const Case cases[] = {
      {"a label beside fields", &kDialogSetUp,
       "Select Level:", "Choisir le niveau de difficulté :", false},
      {"a button beside a button", &kDialogUnplayable, "Store Anyway",
       "Das Spielfeld trotzdem speichern", false},
      {"a centred button under others", &kDialogHowTo, "Ok", "Einverstanden", false},
      {"a paragraph above the rest", &kDialogHowTo,
       "The object of the game is to remove the apples from the board before the timer runs "
       "out and with out eating an obstacle or yourself.",
       "Ziel des Spiels ist es, alle Äpfel vom Spielfeld zu fressen, bevor der Zeitbalken "
       "abgelaufen ist, ohne dabei gegen ein Hindernis zu stoßen oder sich selbst zu beißen.",
       true},
      {"a reason set once the dialog is open", &kDialogUnplayable, kReason, kLongReason, true},
      {"a note at the foot inside a frame", &kDialogAbout,
       "Free software under the GNU GPL, version 3 or later: play it, change it and share it.",
       "Logiciel libre sous la licence publique générale GNU, version 3 ou toute version "
       "ultérieure : vous pouvez y jouer, le modifier et le partager avec qui vous voulez.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool setLater = std::string_view(c.english) == kReason;
    auto one = [&c](std::string_view english) {
      return std::string(english == c.english ? c.longer : english);
    };
    QtTemplateDialog written(&window, window.ClientOrigin(), *c.dialog, controller);
    QtTemplateDialog shown(&window, window.ClientOrigin(), *c.dialog, controller, one);
    if (setLater) {
      written.SetControlText(dlg::UnplayableReason, c.english);
      shown.SetControlText(dlg::UnplayableReason, c.longer);
    }
    std::vector<QWidget*> before = Controls(written), after = Controls(shown);
    // The grown control is the one showing the longer text.
    std::size_t grown = before.size();
    for (std::size_t i = 0; i < after.size(); ++i) {
      auto* label = qobject_cast<QLabel*>(after[i]);
      auto* button = qobject_cast<QPushButton*>(after[i]);
      QString text = label ? label->text() : button ? button->text() : QString();
      if (text == QString::fromUtf8(c.longer)) grown = i;
    }
    ASSERT_LT(grown, after.size());
    EXPECT_EQ(CutText(*after[grown]), "");

    // Across or down, each rectangle as a span: its start and its far end.
    auto start = [&c](const QRect& r) { return c.down ? r.y() : r.x(); };
    auto end = [&c](const QRect& r) { return c.down ? r.y() + r.height() : r.x() + r.width(); };
    auto size = [&c](const QWidget& w) { return c.down ? w.height() : w.width(); };
    const QRect grownWas = before[grown]->geometry();
    const int by = end(after[grown]->geometry()) - end(grownWas);
    EXPECT_GT(by, 0);
    EXPECT_EQ(start(after[grown]->geometry()), start(grownWas));
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (i == grown) continue;
      const QRect was = before[i]->geometry(), is = after[i]->geometry();
      const bool beyond = start(was) >= end(grownWas);
      const bool spans = !beyond && end(was) >= end(grownWas);
      EXPECT_EQ(start(is), start(was) + (beyond ? by : 0)) << i;
      EXPECT_EQ(end(is), end(was) + (beyond || spans ? by : 0)) << i;
      // Across it the control stays as it was.
      EXPECT_EQ(c.down ? is.x() : is.y(), c.down ? was.x() : was.y()) << i;
      EXPECT_EQ(c.down ? is.width() : is.height(), c.down ? was.width() : was.height()) << i;
    }
    EXPECT_EQ(size(shown), size(written) + by);
    EXPECT_EQ(c.down ? shown.width() : shown.height(), c.down ? written.width() : written.height());
  }
}

// The dialogs with the long stand-ins, as the player would see them, kept for a person to
// look at and compared with the references.
TEST_F(DialogGrowthTest, TheDialogsWithLongTexts) {
  const ShownLanguage language = LongStandIns();
  for (const Shown& each : kDialogs) {
    controller.onInit = [&](DialogHost& host) {
      SetQuestionTexts(*each.dialog, language, kLongReason, host);
    };
    QtTemplateDialog shown(&window, window.ClientOrigin(), *each.dialog, controller,
                           language.shown);
    bool shot = false;
    auto modal = WhenModal([&](QWidget& dialog) {
      SaveAndCompare(dialog.grab().toImage(), each.picture);
      shot = true;
      shown.Done(DialogResult::Accepted);
    });
    shown.Run();
    EXPECT_TRUE(shot) << each.picture;
  }
}

}  // namespace
}  // namespace wyrm::test
