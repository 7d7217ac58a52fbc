// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/WindowHost.h"
#include "tests/support/FakeSurface.h"
#include "ui/Commands.h"

namespace wyrm {
// A command in a test's message, by its number.
inline std::ostream& operator<<(std::ostream& out, CommandId id) {
  return out << Number(id);
}
}  // namespace wyrm

namespace wyrm::test {

inline constexpr Rgb kFakeMenuColor{236, 233, 216};
inline constexpr Rgb kFakeWindowColor{255, 255, 255};
inline constexpr int kFakeMenuBarHeight = 20;  // outer height minus client height
inline constexpr int kFakeCaptionHeight = 20;  // owned windows: outer minus client height

Rgb FakeBackgroundColor(const Background& background);

// The key's name as the keyboard shows it ("Page Up"), for a test's messages.
std::string KeyName(Key key);
std::string AnswerName(Answer answer);

class FakeWindowHost;

// An owned window (board editor, top scores) as a test sees it.
class FakeOwnedWindow : public OwnedWindow {
 public:
  FakeOwnedWindow(FakeWindowHost& host, const OwnedWindowLook& look, OwnedWindowEvents& events);
  ~FakeOwnedWindow() override;

  Surface& ClientSurface() override { return surface; }
  void Repaint() override;
  void Raise() override { ++raises; }
  void Close() override;
  void SetReadableLines(const std::vector<ReadableLine>& lines) override { readableLines = lines; }
  void DescribeKeyArea(std::string_view description) override {
    keyAreaDescription = std::string(description);
  }
  void AnnounceInKeyArea(std::string_view words) override {
    keyAreaDescription = std::string(words);
    keyAreaAnnounced.push_back(keyAreaDescription);
  }

  // Input as the player gives it.
  void MouseDown(Point at) { events_.OnLeftButtonPressed(at); }
  void MouseMove(Point at) { events_.OnMouseMove(at); }
  void MouseUp(Point at) { events_.OnLeftButtonReleased(at); }
  void Press(int buttonId) { events_.OnButton(buttonId); }
  void KeyDown(Key key, Modifiers modifiers = Modifiers::None) {
    events_.OnKeyDown(key, modifiers);
  }
  // The frame's close control, where the window has one.
  void CloseFromFrame() { Close(); }
  // The keyboard, as the desktop's window gives it: it starts on the default button and Tab
  // moves it on; Enter presses the button that has it.
  void Tab() { focus = look.buttons.empty() ? 0 : (focus + 1) % look.buttons.size(); }
  void PressEnter();
  const ButtonSpec* FocusedButton() const;
  // The desktop asks for a paint, as when the window is uncovered.
  void Uncover();

  OwnedWindowLook look;
  FakeSurface surface;
  bool closed = false;
  int raises = 0;
  int repaints = 0;
  std::size_t focus = 0;  // index into look.buttons
  // What a screen reader would read.
  std::vector<ReadableLine> readableLines;
  std::string keyAreaDescription;
  std::vector<std::string> keyAreaAnnounced;  // every announcement, heard or not before

 private:
  FakeWindowHost& host_;
  OwnedWindowEvents& events_;
};

class FakeWindowHost : public WindowHost {
 public:
  FakeWindowHost();

  void Attach(WindowEvents& events) { events_ = &events; }

  Surface& WindowSurface() override { return surface; }
  void Repaint() override;
  // The game has one timer at most: a second start while one runs fails the test.
  int StartTimer(int intervalMs) override;
  void StopTimer(int timerId) override { timers.erase(timerId); }
  bool IsMinimized() const override { return minimized; }
  // The window manager's answer comes at once once the window is shown: the whole screen,
  // or the window as it was before.
  void SetFullScreen(bool on) override;
  std::int64_t InputTimeMs() const override { return inputTimeMs; }
  void SetCommandEnabled(int commandId, bool enabled) override;
  bool IsCommandEnabled(int commandId) const override;
  bool IsCommandEnabled(CommandId id) const { return IsCommandEnabled(Number(id)); }
  void CloseWindow() override;
  // The window closes without asking the game, as at a signal or the session's end.
  void EndUnasked();
  std::unique_ptr<OwnedWindow> CreateOwnedWindow(const OwnedWindowLook& look,
                                                 OwnedWindowEvents& events) override;
  void DescribeView(std::string_view description) override {
    viewDescriptions.emplace_back(description);
  }

  bool TimerRunning() const { return !timers.empty(); }
  // Delivers a tick of every running timer, as the desktop does when their time comes.
  void Tick();
  // Gives the window a new outer size the way the desktop would, menu bar included.
  void Resize(int outerWidth, int outerHeight, SizeKind kind = SizeKind::Normal);
  // Shows the window for the first time: at 640 x 480, or full screen when asked before.
  void Show();
  // Open owned windows with this caption, oldest first.
  std::vector<FakeOwnedWindow*> OwnedWindows(const std::string& caption) const;
  // The ids of the enabled menu commands, ascending.
  std::vector<CommandId> EnabledCommands() const;

  FakeSurface surface;
  std::map<int, int> timers;  // the interval of each running timer, by id
  // Every start, a restart of a running timer included: a restart puts its next tick off.
  int timerStarts = 0;
  std::int64_t inputTimeMs = 0;  // the time the next input is said to have been made
  std::map<int, bool> menu;
  bool minimized = false;
  bool shown = false;
  bool fullScreen = false;  // as the game last asked
  // The outer size of a full-screen window, menu bar included.
  int screenWidth = 1280, screenHeight = 1024;
  bool closed = false;
  // What the shutdown said: whether every confirmed change reached its file.
  std::optional<bool> allWritten;
  int repaints = 0;
  std::vector<FakeOwnedWindow*> owned;
  // Every description of the view given, oldest first.
  std::vector<std::string> viewDescriptions;

 private:
  WindowEvents* events_ = nullptr;
  int nextTimerId_ = 1;
  // Where the window goes back to out of full screen: its last size and kind before.
  int restoreWidth_ = 640, restoreHeight_ = 480;
  SizeKind restoreKind_ = SizeKind::Normal;
};

// A running template dialog as the test's script drives it.
class FakeDialogHost : public DialogHost {
 public:
  FakeDialogHost(const DialogTemplate& dialog, DialogController& controller,
                 class FakeDialogs& dialogs);

  void SetControlText(int id, std::string_view text) override {
    controlText[id] = std::string(text);
  }
  void DescribeControl(int id, std::string_view description) override {
    heard.push_back({id, std::string(description)});
  }
  void FocusControl(int id) override { focused = id; }
  void SetChoice(int id, int index) override { choice[id] = index; }
  int ChoiceOf(int id) const override;
  void Done(DialogResult result) override;
  Answer ShowMessage(std::string_view text, std::string_view caption,
                     MessageButtons buttons) override;
  void Beep() override;

  // Presses a push button: the accepting one asks the close check, the others go to the
  // controller.
  void Press(int id);
  // Enter: presses the default button if the dialog has one, else asks the close check as
  // the accepting button does.
  void PressEnter();
  void PressEscape() { Reject(); }
  // The player picks choice `index` of a Choice control, or presses `key` in a key field.
  void Choose(int id, int index);
  void PressKey(int id, Key key, Modifiers held = Modifiers::None);

  const DialogTemplate& dialog;
  std::map<int, std::string> controlText;
  std::map<int, int> choice;  // each Choice control's index, 0 until set
  // Every description a screen reader heard, oldest first, and where the keyboard was put.
  struct Heard {
    int id;
    std::string description;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
  std::optional<int> focused;
  std::optional<DialogResult> result;

 private:
  DialogController& controller_;
  class FakeDialogs& dialogs_;
};

// Dialog answers come from the test's script; every question asked is recorded. A question
// with no scripted answer fails the test and is answered with Cancel.
class FakeDialogs : public Dialogs {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    bool ownedByDialog = false;
    Answer answer = Answer::Ok;
    int answered = 0;  // its place among every message and input answered, from 1
    // A question answered by a choice: the choices offered, the preferred one, the one
    // Escape gives, and the index chosen.
    std::vector<std::string> choices = {};
    std::size_t preferred = 0, back = 0, chosen = 0;
  };
  struct Input {
    std::string title;
    std::string prompt;
    std::string initial;
    int maxLength = 0;
    std::optional<std::string> answer;  // as the game got it
    int answered = 0;                   // its place among every message and input answered, from 1
  };
  using DialogScript = std::function<void(FakeDialogHost&)>;

  void Beep() override;
  void SetSoundOn(bool on) override { soundOn = on; }
  Answer ShowMessage(std::string_view text, std::string_view caption,
                     MessageButtons buttons) override;
  std::size_t Choose(std::string_view text, std::string_view caption,
                     std::span<const std::string> choices, std::size_t preferred,
                     std::size_t back) override;
  std::optional<std::string> OpenFile(std::string_view pattern) override;
  // Answered as the file-open dialog, from the same answers; logged as "save:".
  std::optional<std::string> SaveFile(std::string_view pattern) override;
  std::optional<std::string> InputText(std::string_view title, std::string_view prompt,
                                       std::string_view initial, int maxLength) override;
  DialogResult RunDialog(const DialogTemplate& dialog, DialogController& controller) override;

  // Scripted answers, used in order. Nothing is Enter: the box's default answer.
  std::deque<std::optional<Answer>> answers;  // for every box but a plain Ok
  // For the questions answered by a choice: the choice's text (where it starts so), or
  // nothing for Escape.
  std::deque<std::optional<std::string>> choiceAnswers;
  // A path, or cancelled. A name typed without an extension gets the pattern's, as the
  // desktop's dialog gives it.
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<std::string>> inputAnswers;  // a text, or cancelled
  std::deque<DialogScript> dialogScripts;               // one per template dialog run

  // What was asked, in order.
  int beeps = 0;
  bool soundOn = true;  // as the game last set it
  // Messages and inputs are recorded as they are answered, once the modal's own doings
  // (whileModal) are over; `answered` orders the two lists together.
  int answeredCount = 0;
  std::vector<Message> messages;
  std::vector<std::string> filePatterns;
  std::vector<Input> inputs;
  std::vector<std::string> dialogsRun;
  std::vector<std::string>
      log;  // "beep", "message:TEXT", "open:PATTERN", "input:TITLE", "dialog:NAME"
  // Called at the start of each modal question, e.g. to deliver ticks while it is open.
  std::function<void()> whileModal;
  // The buttons of the message box being asked, while whileModal runs for it.
  std::optional<MessageButtons> asking;
  // The choices of the question being asked, while whileModal runs for it.
  std::vector<std::string> askingChoices;

  friend class FakeDialogHost;

 private:
  // A file dialog of either kind, logged as `kind` with its pattern.
  std::optional<std::string> AnswerFile(std::string_view kind, std::string_view pattern);
};

// A clock the test sets by hand. Its steady time moves only when the game sleeps or the test
// advances it; what a test has set to happen at a moment (another program's next write)
// happens as that moment passes.
class FakeClock : public Clock {
 public:
  TimeOfDay Now() override;
  std::chrono::milliseconds Steady() override { return steady; }
  void Sleep(std::chrono::milliseconds span) override;
  void Advance(std::chrono::milliseconds span);
  // Runs `action` once the steady time reaches `at` (at once when it has).
  void At(std::chrono::milliseconds at, std::function<void()> action);

  TimeOfDay now{12, 0, 0, 0};
  bool advance = true;  // step a hundredth of a second at every call, like real time passing
  std::chrono::milliseconds steady{0};
  std::chrono::milliseconds slept{0};  // all the game's sleeps together

 private:
  std::multimap<std::chrono::milliseconds, std::function<void()>> due_;
};

}  // namespace wyrm::test
