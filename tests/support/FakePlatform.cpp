// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ui/Commands.h"

namespace wyrm::test {

// Stands in for the desktop, so tests run the game without real windows, dialogs or waiting. The
// window host passes paint, timer, size and close events to the game, and owned windows list
// themselves with it while they live. Dialog calls are logged and answered from queues the test
// fills beforehand; an empty queue fails the test but still gives an answer, so the game can carry
// on. The clock moves by calls made to it, not by real time.
Rgb FakeBackgroundColor(const Background& background) {
  if (const Rgb* own = std::get_if<Rgb>(&background)) return *own;
  switch (std::get<SystemColor>(background)) {
    case SystemColor::Menu:
      return kFakeMenuColor;
    case SystemColor::Window:
      return kFakeWindowColor;
  }
  return kWhite;
}

std::string KeyName(Key key) {
  // The enum value is the index, so these names must stay in the order of Key, ahead of the
  // letters.
  static constexpr const char* kNames[] = {"Space", "Page Up", "Page Down", "Left",   "Up",
                                           "Right", "Down",    "Insert",    "Delete", "F10",
                                           "F11",   "Escape",  "+",         "-"};
  const int at = static_cast<int>(key);
  if (!IsFirstKey(key)) return std::string(GameKeyName(key));
  // Letters are computed from their distance to Key::A: two places after it gives "C".
  if (at >= static_cast<int>(Key::A))
    return std::string(1, static_cast<char>('A' + at - static_cast<int>(Key::A)));
  return kNames[at];
}

std::string AnswerName(Answer answer) {
  static constexpr const char* kNames[] = {"Ok", "Cancel", "Yes", "No"};
  return kNames[static_cast<int>(answer)];
}

// --- FakeOwnedWindow

FakeOwnedWindow::FakeOwnedWindow(FakeWindowHost& host, const OwnedWindowLook& look_,
                                 OwnedWindowEvents& events)
    : look(look_),
      surface(look_.outerWidth, std::max(look_.outerHeight - kFakeCaptionHeight, 0),
              FakeBackgroundColor(look_.background)),
      host_(host),
      events_(events) {
  // A raw pointer, which the destructor takes out again, so the host's list holds no destroyed
  // window.
  host_.owned.push_back(this);
  for (std::size_t i = 0; i < look.buttons.size(); ++i)
    if (look.buttons[i].isDefault) focus = i;
}

const ButtonSpec* FakeOwnedWindow::FocusedButton() const {
  // A focus outside the list means no focused button, as with index 0 when the window has no
  // buttons.
  return focus < look.buttons.size() ? &look.buttons[focus] : nullptr;
}

void FakeOwnedWindow::PressEnter() {
  if (const ButtonSpec* button = FocusedButton(); button && !closed) events_.OnButton(button->id);
}

FakeOwnedWindow::~FakeOwnedWindow() {
  std::erase(host_.owned, this);
}

void FakeOwnedWindow::Repaint() {
  if (closed) return;
  ++repaints;
  surface.Clear(FakeBackgroundColor(look.background));
  events_.OnPaint(surface);
}

// Unlike Repaint, this leaves the repaints count alone and empties the recorded texts, so a test
// sees just what this one paint wrote.
void FakeOwnedWindow::Uncover() {
  if (closed) return;
  surface.Clear(FakeBackgroundColor(look.background));
  surface.texts.clear();
  events_.OnPaint(surface);
}

void FakeOwnedWindow::Close() {
  if (closed) return;
  // Set before the event, so a Close made from inside OnClosed returns at once and the event comes
  // once.
  closed = true;
  events_.OnClosed();
}

// --- FakeWindowHost

FakeWindowHost::FakeWindowHost() : surface(640, 480 - kFakeMenuBarHeight, kFakeMenuColor) {
  // Every command gets an entry here, even a disabled one, because SetCommandEnabled fails the
  // test for an id it cannot find.
  for (const Command& command : Commands())
    menu[Number(command.id)] = IsAvailable(command.available, kFactsBeforeSetUp);
}

void FakeWindowHost::Repaint() {
  ++repaints;
  surface.Clear(kFakeMenuColor);
  if (events_) events_->OnPaint();
}

int FakeWindowHost::StartTimer(int intervalMs) {
  // At most one timer may run. EXPECT is used because a fatal ASSERT cannot stand in a function
  // that returns a value.
  EXPECT_TRUE(timers.empty()) << "a second timer started while one runs";
  // Ids count upward and are not reused, so the id of a stopped timer cannot match a later one.
  const int id = nextTimerId_++;
  timers[id] = intervalMs;
  ++timerStarts;
  return id;
}

void FakeWindowHost::Tick() {
  // Goes over a copy, since OnTimer may start or stop timers. The count check skips one stopped
  // earlier in this tick, and one started now waits for the next tick.
  for (auto [id, interval] : std::map<int, int>(timers))
    if (events_ && timers.count(id)) events_->OnTimer(id);
}

void FakeWindowHost::SetCommandEnabled(int commandId, bool enabled) {
  auto it = menu.find(commandId);
  ASSERT_NE(it, menu.end()) << "no menu item " << commandId;
  it->second = enabled;
}

bool FakeWindowHost::IsCommandEnabled(int commandId) const {
  auto it = menu.find(commandId);
  return it != menu.end() && it->second;
}

void FakeWindowHost::CloseWindow() {
  if (closed) return;
  // The game may refuse here, and then nothing changes; EndUnasked skips this question.
  if (events_ && !events_->OnCloseRequest()) return;
  EndUnasked();
}

// Ends the window without asking. Closed is set and the timers dropped before OnDestroy, so a
// nested close does nothing and no later tick reaches the game. The owned windows are closed from
// a copy of the list, because a window destroyed meanwhile erases itself from the original.
void FakeWindowHost::EndUnasked() {
  if (closed) return;
  closed = true;
  timers.clear();
  if (events_) allWritten = events_->OnDestroy();
  // The desktop takes the owned windows with their owner.
  for (FakeOwnedWindow* window : std::vector<FakeOwnedWindow*>(owned)) window->Close();
}

std::unique_ptr<OwnedWindow> FakeWindowHost::CreateOwnedWindow(const OwnedWindowLook& look,
                                                               OwnedWindowEvents& events) {
  auto window = std::make_unique<FakeOwnedWindow>(*this, look, events);
  // The first paint comes during creation, so OnPaint runs before the caller holds the returned
  // window.
  window->Repaint();
  return window;
}

void FakeWindowHost::Resize(int outerWidth, int outerHeight, SizeKind kind) {
  if (kind == SizeKind::Normal || kind == SizeKind::FullScreen)
    surface.Resize(outerWidth, std::max(outerHeight - kFakeMenuBarHeight, 0), kFakeMenuColor);
  // Full screen and minimized are not remembered, so leaving full screen goes back to the last
  // normal or maximized size.
  if (kind == SizeKind::Normal || kind == SizeKind::Maximized)
    restoreWidth_ = outerWidth, restoreHeight_ = outerHeight, restoreKind_ = kind;
  // The size event comes before the paint, so the game can lay itself out anew first. A minimized
  // window is not painted.
  if (events_) events_->OnSize(outerWidth, outerHeight, kind);
  if (kind != SizeKind::Minimized) Repaint();
}

void FakeWindowHost::Show() {
  shown = true;
  if (fullScreen) return Resize(screenWidth, screenHeight, SizeKind::FullScreen);
  Resize(640, 480);
}

void FakeWindowHost::SetFullScreen(bool on) {
  if (fullScreen == on) return;
  fullScreen = on;
  // Before Show only the flag is kept; Show reads it and opens at the screen's size.
  if (!shown) return;
  if (on) return Resize(screenWidth, screenHeight, SizeKind::FullScreen);
  Resize(restoreWidth_, restoreHeight_, restoreKind_);
}

std::vector<FakeOwnedWindow*> FakeWindowHost::OwnedWindows(const std::string& caption) const {
  std::vector<FakeOwnedWindow*> found;
  // A closed window stays listed until its object is destroyed, so it has to be filtered out here.
  for (FakeOwnedWindow* window : owned)
    if (!window->closed && window->look.caption == caption) found.push_back(window);
  return found;
}

std::vector<CommandId> FakeWindowHost::EnabledCommands() const {
  std::vector<CommandId> ids;
  for (auto [id, enabled] : menu)
    if (enabled) ids.push_back(static_cast<CommandId>(id));
  return ids;
}

// --- FakeDialogHost

FakeDialogHost::FakeDialogHost(const DialogTemplate& dialog_, DialogController& controller,
                               FakeDialogs& dialogs)
    : dialog(dialog_), controller_(controller), dialogs_(dialogs) {
  for (const ControlTemplate& control : dialog.controls)
    if (control.id != 0) controlText[control.id] = std::string(control.text);
}

void FakeDialogHost::Done(DialogResult ended) {
  // The first result stands; a later call cannot change how the dialog ended.
  if (!result) result = ended;
}

// A message from inside a dialog takes nothing from the scripted answers and does not run
// whileModal. It returns Ok whatever the buttons, and is recorded with true to tell it from a
// FakeDialogs message.
Answer FakeDialogHost::ShowMessage(std::string_view text, std::string_view caption,
                                   MessageButtons buttons) {
  dialogs_.log.push_back("message:" + std::string(text));
  dialogs_.messages.push_back({std::string(text), std::string(caption), buttons, true, Answer::Ok,
                               ++dialogs_.answeredCount});
  return Answer::Ok;
}

void FakeDialogHost::Beep() {
  dialogs_.Beep();
}

void FakeDialogHost::Press(int id) {
  ASSERT_FALSE(result.has_value()) << "pressed " << id << " in a dialog that has ended";
  bool exists = std::any_of(dialog.controls.begin(), dialog.controls.end(),
                            [id](const ControlTemplate& c) { return c.id == id; });
  ASSERT_TRUE(exists) << dialog.name << " has no control " << id;
  // The accept button must first pass CanClose, and on a refusal Accept is skipped. Other buttons
  // go straight to the controller.
  if (id == kAcceptButton) {
    if (controller_.CanClose(*this)) Accept();
  } else {
    controller_.OnButton(id, *this);
  }
}

void FakeDialogHost::PressEnter() {
  // Enter presses the default button if the template has one, and Press then makes its own checks.
  // Without one, Enter acts like the accept button.
  for (const ControlTemplate& control : dialog.controls)
    if (control.kind == ControlKind::DefaultButton) return Press(control.id);
  ASSERT_FALSE(result.has_value()) << "Enter in a dialog that has ended";
  if (controller_.CanClose(*this)) Accept();
}

int FakeDialogHost::ChoiceOf(int id) const {
  auto it = choice.find(id);
  // A choice nobody has set reads as 0, the first entry.
  return it == choice.end() ? 0 : it->second;
}

namespace {

const ControlTemplate* ControlOf(const DialogTemplate& dialog, int id) {
  for (const ControlTemplate& control : dialog.controls)
    if (control.id == id) return &control;
  return nullptr;
}

}  // namespace

void FakeDialogHost::Choose(int id, int index) {
  ASSERT_FALSE(result.has_value()) << "chose in a dialog that has ended";
  const ControlTemplate* control = ControlOf(dialog, id);
  ASSERT_TRUE(control && control->kind == ControlKind::Choice)
      << dialog.name << " has no choice " << id;
  // The cast also catches a negative index: -1 becomes a huge unsigned number and fails the check.
  ASSERT_LT(static_cast<std::size_t>(index), control->choices.size());
  // Picking the entry already selected is no change and sends no event, so choosing 0 on an
  // untouched control does nothing.
  if (ChoiceOf(id) == index) return;
  // Stored before the event, so a controller asking for the choice inside OnChoice gets the new
  // index.
  choice[id] = index;
  controller_.OnChoice(id, *this);
}

void FakeDialogHost::PressKey(int id, Key key, Modifiers held) {
  ASSERT_FALSE(result.has_value()) << "pressed a key in a dialog that has ended";
  const ControlTemplate* control = ControlOf(dialog, id);
  ASSERT_TRUE(control && control->kind == ControlKind::KeyField)
      << dialog.name << " has no key field " << id;
  // As in every dialog, these three keep their meaning.
  if (key == Key::Escape) return PressEscape();
  if (key == Key::Return) return PressEnter();
  if (key == Key::Tab) return;
  controller_.OnKey(id, key, held, *this);
}

// --- FakeDialogs

void FakeDialogs::Beep() {
  ++beeps;
  log.push_back("beep");
}

Answer FakeDialogs::ShowMessage(std::string_view text, std::string_view caption,
                                MessageButtons buttons) {
  // Set just while whileModal runs, so the hook can see which buttons the open question offers.
  asking = buttons;
  if (whileModal) whileModal();
  asking.reset();
  // Recorded after the hook, so anything the hook opens comes earlier in the log, and
  // messages.back() below is this question.
  log.push_back("message:" + std::string(text));
  messages.push_back(
      {std::string(text), std::string(caption), buttons, false, Answer::Ok, ++answeredCount});
  // A plain Ok message needs no script and leaves the queued answers for real questions.
  if (buttons == MessageButtons::Ok) return Answer::Ok;
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << text;
    messages.back().answer = Answer::Cancel;
    return Answer::Cancel;
  }
  // A queued nullopt takes the default answer for these buttons.
  Answer answer = answers.front().value_or(DefaultAnswer(buttons));
  answers.pop_front();
  messages.back().answer = answer;
  return answer;
}

std::size_t FakeDialogs::Choose(std::string_view text, std::string_view caption,
                                std::span<const std::string> choices, std::size_t preferred,
                                std::size_t back) {
  askingChoices.assign(choices.begin(), choices.end());
  if (whileModal) whileModal();
  askingChoices.clear();
  log.push_back("message:" + std::string(text));
  messages.push_back({std::string(text),
                      std::string(caption),
                      MessageButtons::Ok,
                      false,
                      Answer::Ok,
                      ++answeredCount,
                      {choices.begin(), choices.end()},
                      preferred,
                      back,
                      back});
  // Back is the result when the queue is empty, the queued answer is nullopt, or no choice
  // matches.
  std::size_t chosen = back;
  if (choiceAnswers.empty()) {
    ADD_FAILURE() << "unscripted question: " << text;
  } else if (choiceAnswers.front()) {
    auto it = std::find_if(choices.begin(), choices.end(), [&](const std::string& c) {
      // The script gives the start of a choice, and the first match wins: "Re" among "Open",
      // "Replace" and "Rename" gives index 1.
      return c.starts_with(*choiceAnswers.front());
    });
    if (it == choices.end())
      ADD_FAILURE() << "no choice \"" << *choiceAnswers.front() << "\" in: " << text;
    else
      chosen = static_cast<std::size_t>(it - choices.begin());
  }
  if (!choiceAnswers.empty()) choiceAnswers.pop_front();
  messages.back().chosen = chosen;
  return chosen;
}

std::optional<std::string> FakeDialogs::OpenFile(std::string_view pattern) {
  return AnswerFile("open:", pattern);
}

std::optional<std::string> FakeDialogs::SaveFile(std::string_view pattern) {
  return AnswerFile("save:", pattern);
}

std::optional<std::string> FakeDialogs::AnswerFile(std::string_view kind,
                                                   std::string_view pattern) {
  if (whileModal) whileModal();
  log.push_back(std::string(kind) + std::string(pattern));
  filePatterns.emplace_back(pattern);
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "unscripted file-open dialog for " << pattern;
    return std::nullopt;
  }
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  // "*.set" gives ".set". For a pattern without a dot, rfind returns npos, which min cuts to the
  // length, so the extension is empty.
  const std::string_view extension = pattern.substr(std::min(pattern.rfind('.'), pattern.size()));
  // The extension is added to a name without a dot: "my" becomes "my.set", while "my.old" stays. A
  // wildcard extension, as in "*.*", or an existing folder adds nothing.
  if (answer && extension.find_first_of("*?") == std::string_view::npos &&
      std::filesystem::path(*answer).filename().string().find('.') == std::string::npos &&
      !std::filesystem::is_directory(*answer))
    *answer += extension;
  return answer;
}

std::optional<std::string> FakeDialogs::InputText(std::string_view title, std::string_view prompt,
                                                  std::string_view initial, int maxLength) {
  if (whileModal) whileModal();
  log.push_back("input:" + std::string(title));
  inputs.push_back({std::string(title), std::string(prompt), std::string(initial), maxLength,
                    std::nullopt, ++answeredCount});
  if (inputAnswers.empty()) {
    ADD_FAILURE() << "unscripted text input: " << prompt;
    return std::nullopt;
  }
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  // Cut to the limit in characters, as the real dialog takes no more.
  if (answer) {
    std::size_t end = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut falls
    // between characters. With a limit of 2, "née" stops at the last "e", keeping "né", which is
    // three bytes.
    for (int kept = 0; end < answer->size(); ++end)
      if ((static_cast<unsigned char>((*answer)[end]) & 0xC0) != 0x80 && kept++ == maxLength) break;
    answer->resize(end);
  }
  inputs.back().answer = answer;
  return answer;
}

DialogResult FakeDialogs::RunDialog(const DialogTemplate& dialog, DialogController& controller) {
  if (whileModal) whileModal();
  log.push_back("dialog:" + std::string(dialog.name));
  dialogsRun.emplace_back(dialog.name);
  // The host lives only for this call, so a script must not keep a reference to it.
  FakeDialogHost host(dialog, controller, *this);
  controller.OnInit(host);
  if (dialogScripts.empty()) {
    ADD_FAILURE() << "unscripted dialog " << dialog.name;
    return DialogResult::Rejected;
  }
  // Taken off the queue before it runs, so a dialog opened from within this script gets the next
  // one.
  DialogScript script = std::move(dialogScripts.front());
  dialogScripts.pop_front();
  script(host);
  if (!host.result) {
    ADD_FAILURE() << "dialog " << dialog.name << " was left open by its script";
    return DialogResult::Rejected;
  }
  return *host.result;
}

// --- FakeClock

TimeOfDay FakeClock::Now() {
  // The caller gets the time before the step. With advance on, a read at 23:59:59.99 returns that
  // and leaves midnight for the next read.
  TimeOfDay t = now;
  if (advance && ++now.hundredths == 100) {
    now.hundredths = 0;
    if (++now.seconds == 60) {
      now.seconds = 0;
      if (++now.minutes == 60) now.minutes = 0, now.hours = (now.hours + 1) % 24;
    }
  }
  return t;
}

// Does not block: the span is added up for tests to check, and actions due within it run now.
void FakeClock::Sleep(std::chrono::milliseconds span) {
  slept += span;
  Advance(span);
}

void FakeClock::Advance(std::chrono::milliseconds span) {
  const std::chrono::milliseconds until = steady + span;
  // An action may set another one, due before `until` too.
  while (!due_.empty() && due_.begin()->first <= until) {
    auto next = due_.begin();
    // While an action runs, steady shows its due time, not the end of the span: from 0,
    // Advance(30) runs actions due at 10 and 20 at those times, then ends at 30. The time of day
    // in `now` is not moved here.
    steady = std::max(steady, next->first);
    std::function<void()> action = std::move(next->second);
    // Erased before the call, so an action that itself advances the clock cannot run a second
    // time.
    due_.erase(next);
    action();
  }
  steady = until;
}

void FakeClock::At(std::chrono::milliseconds at, std::function<void()> action) {
  // A time already reached is not queued; the action runs before At returns.
  if (at <= steady) return action();
  due_.emplace(at, std::move(action));
}

}  // namespace wyrm::test
