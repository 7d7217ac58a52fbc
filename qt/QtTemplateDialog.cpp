// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtTemplateDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

#include "posix/Translation.h"
#include "qt/QtArt.h"
#include "qt/QtDialogs.h"
#include "qt/QtFrames.h"
#include "qt/QtKeyField.h"
#include "qt/QtReadable.h"
#include "qt/QtSound.h"

namespace wyrm {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsStatic(ControlKind kind) {
  return kind == ControlKind::StaticCentered || kind == ControlKind::StaticLeft ||
         kind == ControlKind::StaticRight;
}

bool IsButton(ControlKind kind) {
  return kind == ControlKind::DefaultButton || kind == ControlKind::Button;
}

// The room a one-line text needs across its control: a pixel beside a static text, the
// frame and margins of a button.
int NeededWidth(ControlKind kind, const QFontMetrics& metrics, const QString& text) {
  return metrics.horizontalAdvance(text) + (IsButton(kind) ? 8 : 1);
}

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  return {};
}

// Where controls need more room than written: a grown edge moves every coordinate at or past
// it by its growth, so what lies beyond it moves and what spans it stretches. The spans are
// given in the order of their far ends, so a wider control over narrower ones (a button
// under two columns) takes their growth before asking for its own.
class EdgeShifts {
 public:
  int operator()(int at) const {
    int shift = 0;
    for (auto [edge, by] : grown_)
      if (at >= edge) shift += by;
    return shift;
  }
  // Makes the span from `from` up to `to` at least `needed` long.
  void Need(int from, int to, int needed) {
    int now = (to + (*this)(to)) - (from + (*this)(from));
    if (needed > now) grown_.emplace_back(to, needed - now);
  }

 private:
  std::vector<std::pair<int, int>> grown_;
};

QFont DialogFont(const DialogTemplate& dialog) {
  if (dialog.fontFace.empty()) return QApplication::font();
  QFont font(ToQString(dialog.fontFace), dialog.fontPoints > 0 ? dialog.fontPoints : -1);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QtTemplateDialog::QtTemplateDialog(QWidget* owner, QPoint ownerClientOrigin,
                                   const DialogTemplate& dialog, DialogController& controller,
                                   const ShownText& shown)
    : QDialog(owner, FrameFor(FrameKind::Modal).flags), controller_(controller) {
  // An empty text stays empty: a catalogue keeps its own header under the empty id.
  auto shownText = [&shown](std::string_view english) {
    return ToQString(shown && !english.empty() ? shown(english) : std::string(english));
  };
  setObjectName(ToQString(dialog.name));
  setWindowTitle(shownText(dialog.caption));
  setFont(DialogFont(dialog));
  setModal(true);

  // The base units the usual way: the average width of the letters, rounded, and the height
  // of a line of the dialog's font.
  QFontMetrics metrics(font());
  int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = std::max((letters / 26 + 1) / 2, 1);
  baseY_ = std::max(metrics.height(), 1);
  // The layouts were made for the fonts of their day. Where a one-line English text or a
  // button's caption would not fit our font, the whole dialog grows across a little so
  // nothing is cut. These are the sizes written for the English; a longer text shown in its
  // place grows its control from them (LayOut).
  for (const ControlTemplate& control : dialog.controls) {
    if (!(IsStatic(control.kind) || IsButton(control.kind)) || control.width <= 0) continue;
    int needed = NeededWidth(control.kind, metrics, ToQString(control.text));
    while (UnitsToX(control.width) < needed && baseX_ < 4 * metrics.averageCharWidth()) ++baseX_;
  }

  move(ownerClientOrigin + QPoint(UnitsToX(dialog.x), UnitsToY(dialog.y)));
  writtenSize_ = QSize(UnitsToX(dialog.width), UnitsToY(dialog.height));
  setFixedSize(writtenSize_);
  AskForFrame(this, FrameKind::Modal);
  for (const ControlTemplate& control : dialog.controls) {
    QStringList choices;
    for (std::string_view choice : control.choices) choices << shownText(choice);
    AddControl(control, control.kind == ControlKind::Icon ? QString() : shownText(control.text),
               choices);
    // A key field is as wide as the longest key name of the player's language.
    if (control.kind == ControlKind::KeyField)
      widest_[placed_.back().widget] = shownText(control.widest);
  }
  LayOut();
  // A label names its field for a screen reader; the field is made after it.
  for (const ControlTemplate& control : dialog.controls) {
    auto label = labels_.find(&control);
    auto field = items_.find(control.labelFor);
    if (label != labels_.end() && field != items_.end()) label->second->setBuddy(field->second);
  }

  // The keyboard starts on the default button. Where there is none (the number dialog) it
  // starts on the first field, shown selected, where no button has it and Enter is Ok's: on a
  // "<" Enter would change the number instead.
  QWidget* first = defaultButton_;
  for (QLineEdit* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!first) first = field;
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    if (!first) first = button;
  if (first) first->setFocus();
}

int QtTemplateDialog::UnitsToX(int units) const {
  return (units * baseX_ + 2) / 4;
}
int QtTemplateDialog::UnitsToY(int units) const {
  return (units * baseY_ + 4) / 8;
}

void QtTemplateDialog::AddControl(const ControlTemplate& control, const QString& text,
                                  const QStringList& choices) {
  QRect rect(UnitsToX(control.x), UnitsToY(control.y), UnitsToX(control.width),
             UnitsToY(control.height));
  QWidget* widget = nullptr;

  switch (control.kind) {
    case ControlKind::DefaultButton:
    case ControlKind::Button: {
      auto* button = new QPushButton(text, this);
      // Enter is handled by the dialog (keyPressEvent), not by Qt's moving default.
      button->setAutoDefault(false);
      if (control.kind == ControlKind::DefaultButton) {
        button->setDefault(true);
        defaultButton_ = button;
      }
      int id = control.id;
      connect(button, &QPushButton::clicked, this, [this, id] { Pressed(id); });
      widget = button;
      break;
    }
    case ControlKind::StaticCentered:
    case ControlKind::StaticLeft:
    case ControlKind::StaticLeftWrapping:
    case ControlKind::StaticRight: {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->setText(text);
      Qt::Alignment across = control.kind == ControlKind::StaticCentered ? Qt::AlignHCenter
                             : control.kind == ControlKind::StaticRight  ? Qt::AlignRight
                                                                         : Qt::AlignLeft;
      label->setAlignment(across | Qt::AlignTop);
      label->setWordWrap(control.kind == ControlKind::StaticLeftWrapping);
      if (control.labelFor != 0) labels_[&control] = label;
      widget = label;
      break;
    }
    case ControlKind::EditReadOnlyRight:
    case ControlKind::EditReadOnlyCentered: {
      auto* edit = new QLineEdit(text, this);
      edit->setReadOnly(true);
      edit->setAlignment(control.kind == ControlKind::EditReadOnlyRight ? Qt::AlignRight
                                                                        : Qt::AlignHCenter);
      // The fields are a couple of digits wide: no room for the usual inner margins.
      edit->setTextMargins(0, 0, 0, 0);
      edit->setFocusPolicy(Qt::StrongFocus);
      // Made for the fonts of their day, they would cut a third digit off in ours: the field
      // grows to its widest number, from its left edge or about its centre as it aligns.
      if (!control.widest.empty()) {
        int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        // The frame, the line edit's own 2-pixel inner margin and a pixel of slack a side.
        int needed = fontMetrics().horizontalAdvance(ToQString(control.widest)) + 2 * frame + 6;
        int grow = std::max(needed - rect.width(), 0);
        if (control.kind == ControlKind::EditReadOnlyCentered)
          rect.moveLeft(rect.left() - grow / 2);
        rect.setWidth(rect.width() + grow);
      }
      widget = edit;
      break;
    }
    case ControlKind::Icon: {
      // Like the desktop's icon controls: the icon at its own size, the control made to fit
      // it. Pixel art scaled down to an odd size would lose its lines.
      auto* label = new QLabel(this);
      qreal ratio = devicePixelRatioF();
      QPixmap icon = QPixmap::fromImage(IconImageAt(qRound(IconImage().width() * ratio)));
      icon.setDevicePixelRatio(ratio);
      label->setPixmap(icon);
      rect.setSize(IconImage().size());
      widget = label;
      break;
    }
    case ControlKind::Choice: {
      auto* box = new QComboBox(this);
      box->addItems(choices);
      int id = control.id;
      connect(box, &QComboBox::currentIndexChanged, this, [this, id] {
        if (!settingChoice_ && !result_) controller_.OnChoice(id, *this);
      });
      widget = box;
      break;
    }
    case ControlKind::KeyField: {
      int id = control.id;
      widget = new QtKeyField(this, [this, id](Key key, Modifiers held) {
        if (!result_) controller_.OnKey(id, key, held, *this);
      });
      break;
    }
    case ControlKind::BlackFrame: {
      auto* frame = new QFrame(this);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::WindowText, Qt::black);
      frame->setPalette(palette);
      // Only a line around the others: it must never take their clicks.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      widget = frame;
      break;
    }
  }
  widget->setGeometry(rect);
  placed_.push_back({control.kind, widget, rect});
  if (!control.name.empty()) widget->setAccessibleName(ToQString(Tr(control.name)));
  if (control.kind == ControlKind::BlackFrame) widget->lower();
  if (control.id != 0) items_[control.id] = widget;
}

void QtTemplateDialog::LayOut() {
  std::vector<const Placed*> order;
  for (const Placed& placed : placed_) order.push_back(&placed);
  // Across: one-line texts and buttons, edge by edge from the left.
  std::ranges::sort(order, {},
                    [](const Placed* p) { return p->written.left() + p->written.width(); });
  EdgeShifts across;
  QFontMetrics metrics(font());
  for (const Placed* p : order) {
    int needed = 0;
    if (p->kind == ControlKind::Choice) {
      needed = p->widget->sizeHint().width();
    } else if (p->kind == ControlKind::KeyField) {
      // Room for the longest key name, with the field's frame and margins.
      int frame = p->widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p->widget);
      needed = metrics.horizontalAdvance(widest_[p->widget]) + 2 * frame + 6;
    } else {
      QString text = TextOf(p->widget);
      if (!(IsStatic(p->kind) || IsButton(p->kind)) || text.isEmpty()) continue;
      needed = NeededWidth(p->kind, metrics, text) + 2 * IconInset(*p);
    }
    across.Need(p->written.left(), p->written.left() + p->written.width(), needed);
  }
  auto acrossOf = [&across](const QRect& r) {
    int left = r.left() + across(r.left());
    return QRect(left, r.top(), r.left() + r.width() + across(r.left() + r.width()) - left,
                 r.height());
  };
  // Down: a wrapping text at the width it now has, edge by edge from the top.
  std::ranges::sort(order, {},
                    [](const Placed* p) { return p->written.top() + p->written.height(); });
  EdgeShifts down;
  for (const Placed* p : order) {
    const auto* label = qobject_cast<const QLabel*>(p->widget);
    if (p->kind != ControlKind::StaticLeftWrapping || !label || label->text().isEmpty()) continue;
    down.Need(p->written.top(), p->written.top() + p->written.height(),
              label->heightForWidth(acrossOf(p->written).width()));
  }
  for (const Placed& p : placed_) {
    QRect r = acrossOf(p.written);
    int top = r.top() + down(r.top());
    p.widget->setGeometry(r.left(), top, r.width(),
                          r.top() + r.height() + down(r.top() + r.height()) - top);
  }
  setFixedSize(writtenSize_.width() + across(writtenSize_.width()),
               writtenSize_.height() + down(writtenSize_.height()));
}

int QtTemplateDialog::IconInset(const Placed& text) const {
  // An icon in the left part of a centred text's rectangle (About's, beside its first lines):
  // the text, centred, keeps clear of it on both sides.
  int inset = 0;
  if (text.kind != ControlKind::StaticCentered) return inset;
  for (const Placed& icon : placed_)
    if (icon.kind == ControlKind::Icon && icon.written.intersects(text.written) &&
        icon.written.center().x() < text.written.center().x())
      inset = std::max(inset, icon.written.left() + icon.written.width() - text.written.left());
  return inset;
}

DialogResult QtTemplateDialog::Run() {
  controller_.OnInit(*this);
  if (!result_) {
    running_ = true;
    exec();
    running_ = false;
  }
  return result_.value_or(DialogResult::Rejected);
}

void QtTemplateDialog::SetControlText(int id, std::string_view text) {
  auto it = items_.find(id);
  if (it == items_.end()) return;
  QString string = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(it->second)) edit->setText(string);
  if (auto* label = qobject_cast<QLabel*>(it->second)) label->setText(string);
  if (auto* button = qobject_cast<QPushButton*>(it->second)) button->setText(string);
  // A longer text (a translated heading, a reason over several lines) grows its control.
  if (qobject_cast<QLabel*>(it->second) || qobject_cast<QPushButton*>(it->second)) LayOut();
}

void QtTemplateDialog::DescribeControl(int id, std::string_view description) {
  auto it = items_.find(id);
  if (it != items_.end()) Announce(*it->second, description);
}

void QtTemplateDialog::SetChoice(int id, int index) {
  auto it = items_.find(id);
  auto* box = it == items_.end() ? nullptr : qobject_cast<QComboBox*>(it->second);
  if (!box) return;
  // The controller's own setting is no change of the player's.
  settingChoice_ = true;
  box->setCurrentIndex(index);
  settingChoice_ = false;
}

int QtTemplateDialog::ChoiceOf(int id) const {
  auto it = items_.find(id);
  auto* box = it == items_.end() ? nullptr : qobject_cast<QComboBox*>(it->second);
  return box ? std::max(box->currentIndex(), 0) : 0;
}

void QtTemplateDialog::FocusControl(int id) {
  auto it = items_.find(id);
  if (it != items_.end()) it->second->setFocus();
}

void QtTemplateDialog::Done(DialogResult result) {
  if (result_) return;
  result_ = result;
  // The loop ends once the handler that asked for it has returned.
  if (running_) done(result == DialogResult::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

Answer QtTemplateDialog::ShowMessage(std::string_view text, std::string_view caption,
                                     MessageButtons buttons) {
  return RunMessageBox(this, text, Tr(caption), buttons);
}

void QtTemplateDialog::Beep() {
  QtSound::Shared().Beep();
}

void QtTemplateDialog::Pressed(int id) {
  if (result_) return;
  if (id == kAcceptButton) {
    if (controller_.CanClose(*this)) Accept();
  } else {
    controller_.OnButton(id, *this);
  }
}

void QtTemplateDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter presses the button that has the keyboard; where none has it, the default
      // button, or with none Ok's close check. Held, it presses once.
      if (event->isAutoRepeat()) return event->accept();
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (focused && focused->parentWidget() == this)
        focused->click();
      else if (defaultButton_)
        defaultButton_->click();
      else
        Pressed(kAcceptButton);
      return event->accept();
    }
    case Qt::Key_Escape:
      reject();
      return event->accept();
    default:
      QDialog::keyPressEvent(event);
  }
}

void QtTemplateDialog::reject() {
  Reject();
}

}  // namespace wyrm
