// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "boards/Windows1252.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "qt/QtByteNamedFiles.h"
#include "qt/QtFocusReturn.h"
#include "qt/QtFrames.h"
#include "qt/QtFreshInput.h"
#include "qt/QtMainWindow.h"
#include "qt/QtReadable.h"
#include "qt/QtSound.h"
#include "qt/QtTemplateDialog.h"
#include "resources/Texts.h"

namespace wyrm {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game keeps typed names in fixed buffers of one byte a character: the text may hold
// only characters of that code page, and no more of them than the buffer has room for.
bool FitsNameField(const QString& text, int maxLength) {
  QList<uint> characters = text.toUcs4();
  return characters.size() <= maxLength &&
         std::all_of(characters.begin(), characters.end(),
                     [](uint c) { return Windows1252Byte(static_cast<char32_t>(c)).has_value(); });
}

class NameFieldValidator : public QValidator {
 public:
  NameFieldValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
  State validate(QString& input, int&) const override {
    return FitsNameField(input, maxLength_) ? Acceptable : Invalid;
  }

 private:
  int maxLength_;
};

// Qt's file dialog keeps its folder history and view in the user's QtProject.conf, beside
// every other Qt program's. The game writes nothing outside its play folder: Qt's settings
// are pointed at a place that cannot hold a file, so the dialog neither reads nor writes any.
void KeepFileDialogSettingsOut() {
  static const bool kept = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)kept;
}

QString CutToFit(QString text, int maxLength) {
  while (!text.isEmpty() && !FitsNameField(text, maxLength)) text.chop(1);
  return text;
}

}  // namespace

namespace {

// Each kind of box: its buttons, and each button's answer. Enter presses at first the button
// of the kind's DefaultAnswer.
struct BoxAnswer {
  QMessageBox::StandardButton button;
  Answer answer;
};
struct BoxKind {
  QMessageBox::StandardButtons buttons;
  std::vector<BoxAnswer> answers;  // any other end (Escape, the close box) is the last one's
};

BoxKind KindOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok, {{QMessageBox::Ok, Answer::Ok}}};
    case MessageButtons::OkCancel:
    case MessageButtons::LosingOkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel,
              {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}}};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No,
              {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}};
    case MessageButtons::SaveDiscardCancel:
      return {QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
              {{QMessageBox::Save, Answer::Yes},
               {QMessageBox::Discard, Answer::No},
               {QMessageBox::Cancel, Answer::Cancel}}};
    case MessageButtons::RetryDiscardCancel:
      return {QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel,
              {{QMessageBox::Retry, Answer::Yes},
               {QMessageBox::Discard, Answer::No},
               {QMessageBox::Cancel, Answer::Cancel}}};
  }
  return KindOf(MessageButtons::Ok);
}

// The game's own words for the buttons of its three-answer questions.
void NameButtons(QMessageBox& box, MessageButtons buttons) {
  auto name = [&box](QMessageBox::StandardButton button, const char* text) {
    box.button(button)->setText(QString::fromStdString(Tr(text)));
  };
  if (buttons == MessageButtons::SaveDiscardCancel) {
    name(QMessageBox::Save, text::kStoreAnswer);
    name(QMessageBox::Discard, text::kThrowAwayAnswer);
    name(QMessageBox::Cancel, text::kGoBackAnswer);
  }
  if (buttons == MessageButtons::RetryDiscardCancel) {
    name(QMessageBox::Retry, text::kRetryAnswer);
    name(QMessageBox::Discard, text::kQuitWithoutSavingAnswer);
    name(QMessageBox::Cancel, text::kGoBackAnswer);
  }
}

}  // namespace

Answer RunMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                     MessageButtons buttons) {
  BoxKind kind = KindOf(buttons);
  FocusReturn back(*owner);
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), kind.buttons,
                  back.owner());
  back.Watch(box);
  AskForFrame(&box, FrameKind::Modal);
  box.setTextFormat(Qt::PlainText);
  // A held key or a hasty Enter must not do what the default answer would not.
  for (const BoxAnswer& answer : kind.answers)
    if (answer.answer == DefaultAnswer(buttons)) box.setDefaultButton(answer.button);
  NameButtons(box, buttons);
  FitCaption(box);
  int pressed = box.exec();
  for (const BoxAnswer& answer : kind.answers)
    if (answer.button == pressed) return answer.answer;
  return kind.answers.back().answer;
}

QtDialogs::QtDialogs(QtMainWindow& owner) : owner_(owner) {
  InstallFreshInputGuard();
}

void QtDialogs::Beep() {
  if (!alone_) QtSound::Shared().Beep();
}

void QtDialogs::SetSoundOn(bool on) {
  QtSound::Shared().SetOn(on);
}

// The captions and the game's button words come here in English and are translated as they
// are shown; the texts come translated by whoever made them.
Answer QtDialogs::ShowMessage(std::string_view text, std::string_view englishCaption,
                              MessageButtons buttons) {
  const std::string caption = Tr(englishCaption);
  if (alone_) {
    // A question is answered no, and work not saved is not saved; what the player should have
    // read is not lost. Confirmed changes that could not be written are not given up here:
    // the end goes back, and the end's own retries take them on.
    if (buttons == MessageButtons::OkCancel || buttons == MessageButtons::LosingOkCancel ||
        buttons == MessageButtons::RetryDiscardCancel)
      return Answer::Cancel;
    if (buttons != MessageButtons::Ok) return Answer::No;
    std::fprintf(stderr, "wyrmpath: %.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return Answer::Ok;
  }
  Open open(open_);
  return RunMessageBox(&owner_, text, caption, buttons);
}

std::size_t QtDialogs::Choose(std::string_view text, std::string_view englishCaption,
                              std::span<const std::string> choices, std::size_t preferred,
                              std::size_t back) {
  const std::string caption = Tr(englishCaption);
  if (alone_) {
    std::fprintf(stderr, "wyrmpath: %.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return back;
  }
  Open open(open_);
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::NoButton,
                  &owner_);
  AskForFrame(&box, FrameKind::Modal);
  box.setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> buttons;
  for (const std::string& choice : choices)
    buttons.push_back(box.addButton(ToQString(choice), QMessageBox::ActionRole));
  if (preferred < buttons.size())
    box.setDefaultButton(static_cast<QPushButton*>(buttons[preferred]));
  if (back < buttons.size()) box.setEscapeButton(buttons[back]);
  FitCaption(box);
  box.exec();
  auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return chosen == buttons.end() ? back : static_cast<std::size_t>(chosen - buttons.begin());
}

std::optional<std::string> QtDialogs::OpenFile(std::string_view pattern) {
  return ChooseFile(pattern, false);
}

std::optional<std::string> QtDialogs::SaveFile(std::string_view pattern) {
  return ChooseFile(pattern, true);
}

std::optional<std::string> QtDialogs::ChooseFile(std::string_view pattern, bool save) {
  if (alone_) return std::nullopt;
  Open open(open_);
  QString filter = ToQString(pattern);
  KeepFileDialogSettingsOut();
  FocusReturn back(owner_);
  QFileDialog dialog(back.owner(), QString::fromStdString(save ? Tr("Save") : Tr("Open")),
                     QDir::currentPath(), QStringLiteral("%1 (%1)").arg(filter));
  dialog.setObjectName(save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
  // Qt's own dialog: the same on every desktop, and its filter can ignore letter case, as
  // "*.set" must also list "Mine.SET".
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The game asks before it replaces a file, in its own words.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A name of a file that does not exist yet is an answer too; the game decides what it means.
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets the pattern's, as "game1" means "game1.sav".
  QString extension = filter.section(QLatin1Char('.'), -1);
  if (filter.contains(QLatin1Char('.')) && !extension.contains(QLatin1Char('*')) &&
      !extension.contains(QLatin1Char('?')))
    dialog.setDefaultSuffix(extension);
  std::optional<std::string> byteNamed;
  AddByteNamedFiles(dialog, std::string(pattern), byteNamed);
  back.Watch(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (byteNamed) return byteNamed;
  if (dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> QtDialogs::InputText(std::string_view title, std::string_view prompt,
                                                std::string_view initial, int maxLength) {
  if (alone_) return std::nullopt;
  Open open(open_);
  FocusReturn back(owner_);
  QDialog dialog(back.owner(), FrameFor(FrameKind::Modal).flags);
  AskForFrame(&dialog, FrameKind::Modal);
  dialog.setObjectName(QStringLiteral("InputText"));
  back.Watch(dialog);
  dialog.setWindowTitle(QString::fromStdString(Tr(title)));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(ToQString(prompt), &dialog);
  layout->addWidget(label);
  auto* edit = new QLineEdit(&dialog);
  // The prompt names the field for a screen reader.
  label->setBuddy(edit);
  int limit = std::max(maxLength, 0);
  edit->setMaxLength(std::max(limit, 1));
  edit->setValidator(new NameFieldValidator(limit, edit));
  edit->setText(CutToFit(ToQString(initial), limit));
  edit->selectAll();
  layout->addWidget(edit);
  // A refused key is not just swallowed: the player hears it and reads why, and a screen
  // reader says why on the field, which has the keyboard.
  auto* refused =
      new QLabel(QString::fromStdString(Format(
                     Tr("At most %1 characters, and only letters and signs of Western European "
                        "languages."),
                     limit)),
                 &dialog);
  refused->setObjectName(QStringLiteral("Refused"));
  refused->setWordWrap(true);
  refused->hide();
  layout->addWidget(refused);
  QObject::connect(edit, &QLineEdit::inputRejected, refused, [refused, edit] {
    QtSound::Shared().Beep();
    Announce(*edit, refused->text().toStdString());
    if (refused->isVisible()) return;
    refused->show();
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // A modal frame of a fixed size, which follows its contents (the refusal note); wide enough
  // for the field and for the caption in the window manager's title bar.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  QMargins margins = layout->contentsMargins();
  layout->addStrut(std::max(240, CaptionWidth(dialog.windowTitle())) - margins.left() -
                   margins.right());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text().toStdString();
}

DialogResult QtDialogs::RunDialog(const DialogTemplate& dialog, DialogController& controller) {
  if (alone_) return DialogResult::Rejected;
  Open open(open_);
  FocusReturn back(owner_);
  // The template's words are English; each is shown in the player's language, and a longer
  // translation grows its control.
  QtTemplateDialog shown(back.owner(), owner_.ClientOrigin(), dialog, controller,
                         [](std::string_view english) { return Tr(english); });
  back.Watch(shown);
  return shown.Run();
}

}  // namespace wyrm
