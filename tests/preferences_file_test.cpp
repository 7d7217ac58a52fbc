// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "posix/FolderLock.h"
#include "posix/PosixFileStore.h"
#include "tests/support/GameHarness.h"
#include "ui/GameWindow.h"
#include "ui/PreferencesFile.h"
#include "ui/PreferencesText.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// Checks the preferences file at each level: the text parser and rewriter, the choice of path,
// loading and saving through a real file store, and the effect of the sound setting on a running
// game. The parse and rewrite cases are tables of text in and values or text out, so a new rule
// usually needs only a new row. The file tests share a folder that does not exist until a save or
// the test makes it. Saving works by difference: only keys whose value changed are written, which
// is why the tests care what was loaded before a save.
constexpr Preferences kDefaults{};
constexpr Preferences kQueued{.turns = TurnTiming::Queued};
constexpr Preferences kAllChanged{TurnTiming::Queued, Steering::Directions, true, false};

// The defaults with the player's own keys.
Preferences WithKeys(std::initializer_list<std::pair<BoundAction, Key>> keys) {
  // Starts from the defaults, so an action not listed keeps its default key and a whole-struct
  // comparison also catches a key changed by mistake.
  Preferences p;
  for (auto [action, key] : keys) p.KeyFor(action) = key;
  return p;
}

std::string TextOf(const std::string& path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, {text.begin(), text.end()});
}

struct ParseCase {
  const char* name;
  const char* text;
  Preferences expected;
  // The lines the warnings name, in order.
  std::vector<std::string> warnedLines;
};

TEST(PreferencesText, EachKeyTakesItsLastLineAndABadLineOrValueIsWarnedOf) {
  const std::vector<ParseCase> cases = {
      {"empty", "", kDefaults, {}},
      {"every key set",
       "turns = queued\nsteering = directions\nfullscreen = on\nsound = off\n",
       kAllChanged,
       {}},
      {"comments, blanks, spaces and CRLF",
       "# mine\n\n  turns=queued  \r\n\t# sound = off\n",
       kQueued,
       {}},
      {"no final newline", "turns = queued", kQueued, {}},
      {"the last of a duplicate counts",
       "turns = queued\nturns = immediate\nturns = queued\n",
       kQueued,
       {}},
      {"a bad value gives the default", "sound = loud\nturns = queued\n", kQueued, {"line 1"}},
      {"a bad last line of a key gives the default, however good the first",
       "turns = queued\nturns = Queued\n",
       kDefaults,
       {"line 2"}},
      {"a good last line of a key is not warned of for a bad first",
       "turns = sometimes\nturns = queued\n",
       kQueued,
       {}},
      {"an unknown key and a line without = are warned of",
       "speed = fast\nturns = queued\nnonsense\n",
       kQueued,
       {"line 1", "line 3"}},
      {"the warnings come in the file's order",
       "sound = of\nspeed = fast\nturns = sometimes\n",
       kDefaults,
       {"line 1", "line 2", "line 3"}},
      {"own keys by their names",
       "key-turn-left = A\nkey-go-up = \u00c9\nkey-pause = F1\nkey-go-right = Left Bracket\n",
       WithKeys({{BoundAction::TurnLeft, Key::A},
                 {BoundAction::GoUp, Key::EAcute},
                 {BoundAction::Pause, Key::F1},
                 {BoundAction::GoRight, Key::BracketLeft}}),
       {}},
      {"a name no key has, and a key the game keeps, give the default",
       "key-turn-left = Ctrl\nkey-turn-right = F11\nkey-go-down = Space\nkey-continue = Space\n",
       WithKeys({{BoundAction::Continue, Key::Space}}),
       {"line 1", "line 2", "line 3"}},
      {"one key for two actions: the later line gives way, as does a key another has",
       "key-turn-left = Q\nkey-turn-right = Q\nkey-pause = Right\nkey-go-up = Z\n",
       WithKeys({{BoundAction::TurnLeft, Key::Q}, {BoundAction::GoUp, Key::Z}}),
       {"line 2", "line 3"}},
      {"P is Pause's alone",
       "key-pause = P\nkey-go-up = P\n",
       WithKeys({{BoundAction::Pause, Key::P}}),
       {"line 2"}},
      {"the last of a duplicate key counts, a bad last gives the default",
       "key-pause = Q\nkey-pause = 9\nkey-go-up = Z\nkey-go-up = z\n",
       WithKeys({{BoundAction::Pause, Key::Digit9}}),
       {"line 4"}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReadPreferences read = ParsePreferences(c.text);
    EXPECT_EQ(read.values, c.expected);
    // Must stop the test on a mismatch, since the loop below indexes the warnings by the expected
    // count. It also ends the cases still to come.
    ASSERT_EQ(read.warnings.size(), c.warnedLines.size());
    for (std::size_t i = 0; i < c.warnedLines.size(); ++i)
      EXPECT_EQ(read.warnings[i].rfind(c.warnedLines[i] + ": ", 0), 0u) << read.warnings[i];
  }
}

// The one place that pins a warning's full wording: line number, key, accepted words, the value
// found and the default put in its place.
TEST(PreferencesText, ABadValueIsNamedWithTheWordsItTakesAndTheDefaultUsed) {
  ReadPreferences read = ParsePreferences("steering = sideways\n");
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0],
            "line 1: steering is turns or directions, not 'sideways': turns is used");
}

// The rewrite acts on the difference between before and after, not on what the text says; text may
// disagree with before when another program has written it.
struct RewriteCase {
  const char* name;
  const char* text;
  Preferences before, after;
  const char* expected;
};

// With sound on in both before and after, a "sound = off" in the text stays. Missing keys are
// appended in a fixed order, whatever the order of change. An own key set back to its default
// loses its line, while a word setting such as turns is written out even at its default.
TEST(PreferencesText, ARewriteSetsOnlyTheChangedKeysAndKeepsEveryOtherLine) {
  const std::vector<RewriteCase> cases = {
      {"into an empty file", "", kDefaults, kQueued, "turns = queued\n"},
      {"unknown, bad and comment lines kept as they stand",
       "# mine\nspeed = fast\n  nonsense \nturns=immediate\n", kDefaults, kQueued,
       "# mine\nspeed = fast\n  nonsense \nturns = queued\n"},
      {"a duplicate keeps only its last line, changed or not",
       "sound = off\nturns = queued\nsound = on\nturns = immediate\n", kDefaults, kQueued,
       "sound = on\nturns = queued\n"},
      {"a key another program changed is left as it wrote it", "turns = immediate\nsound = off\n",
       kDefaults, kQueued, "turns = queued\nsound = off\n"},
      {"a missing key is added at the end, after a last line without a newline", "# mine",
       kDefaults, kAllChanged,
       "# mine\nturns = queued\nsteering = directions\nfullscreen = on\nsound = off\n"},
      {"back to a default is written too", "turns = queued\n", kQueued, kDefaults,
       "turns = immediate\n"},
      {"an own key is written by its name", "# mine\n", kDefaults,
       WithKeys({{BoundAction::GoLeft, Key::Q}, {BoundAction::Continue, Key::Space}}),
       "# mine\nkey-continue = Space\nkey-go-left = Q\n"},
      {"a changed own key replaces the last of its lines",
       "key-go-left = A\nkey-go-left = W\nsound = on\n", WithKeys({{BoundAction::GoLeft, Key::W}}),
       WithKeys({{BoundAction::GoLeft, Key::Q}}), "key-go-left = Q\nsound = on\n"},
      {"a key given back its default loses its line", "key-turn-left = A\n# mine\nsound = off\n",
       WithKeys({{BoundAction::TurnLeft, Key::A}}), kDefaults, "# mine\nsound = off\n"},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RewritePreferences(c.text, c.before, c.after), c.expected);
  }
}

// An absolute config folder wins and the home is then not needed. An unset, empty or relative one
// falls back to .config under the home, which must itself be absolute or there is no path.
TEST(PreferencesPath, FollowsTheXdgRulesAndHasNoneWithoutAnAbsoluteHome) {
  struct Case {
    const char* configHome;
    const char* home;
    std::optional<std::string> expected;
  };
  // nullptr stands for a variable that is not set, "" for one set to nothing; both must lead to
  // the same fallback.
  const std::vector<Case> cases = {
      {"/cfg", "/home/p", "/cfg/wyrmpath/wyrmpath.conf"},
      {nullptr, "/home/p", "/home/p/.config/wyrmpath/wyrmpath.conf"},
      {"", "/home/p", "/home/p/.config/wyrmpath/wyrmpath.conf"},
      {"cfg", "/home/p", "/home/p/.config/wyrmpath/wyrmpath.conf"},
      {"/cfg", nullptr, "/cfg/wyrmpath/wyrmpath.conf"},
      {nullptr, nullptr, std::nullopt},
      {"cfg", "home", std::nullopt},
      {nullptr, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.configHome ? c.configHome : "(unset)") + ", " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(PreferencesPath(c.configHome, c.home), c.expected);
  }
}

// The file in a folder of its own, as the game finds it.
struct PreferencesFolder {
  // Members are initialised in the order declared: folder is built from dir and path from folder,
  // so this order must stay.
  TempDir dir;
  std::string folder = dir.File("config/wyrmpath");
  std::string path = folder + "/wyrmpath.conf";
  PosixFileStore store;
};

TEST(PreferencesFile, AMissingOrUnreadableFileGivesTheDefaultsAndOnlyAChangeMakesOne) {
  PreferencesFolder f;
  PreferencesFile file(f.store);
  EXPECT_TRUE(file.Load(f.path).empty()) << "a missing file is no fault";
  // The result of Save tests true when the write failed, so EXPECT_FALSE here means that nothing
  // went wrong.
  EXPECT_FALSE(file.Save(kDefaults));
  EXPECT_FALSE(fs::exists(f.dir.File("config"))) << "nothing changed, nothing written";

  EXPECT_FALSE(file.Save(kQueued));
  EXPECT_EQ(TextOf(f.path), "turns = queued\n");
  // Both levels the save had to create must be open to the owner alone. The mask drops the set-id
  // and sticky bits, leaving the nine permission bits to compare.
  for (const std::string& made : {f.dir.File("config"), f.folder})
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;

  // A folder in the file's place exists but cannot be read as a file, even when the tests run as
  // root, where removed permission bits would not stop a read.
  fs::remove(f.path);
  fs::create_directory(f.path);
  PreferencesFile unreadable(f.store);
  const std::vector<std::string> warnings = unreadable.Load(f.path);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind(f.path + ": ", 0), 0u) << warnings[0];
  EXPECT_EQ(unreadable.Values(), kDefaults);

  // Having no path at all is warned of once, at loading; a later save is then no fault, though it
  // has nowhere to write.
  PreferencesFile homeless(f.store);
  EXPECT_EQ(homeless.Load(std::nullopt).size(), 1u);
  EXPECT_FALSE(homeless.Save(kQueued));
  EXPECT_EQ(homeless.Values(), kQueued) << "kept for this run, though not in a file";
}

TEST(PreferencesFile, AHandEditedFileIsReadWithItsWarningsAndRewrittenOnlyOnAChange) {
  PreferencesFolder f;
  fs::create_directories(f.folder);
  const std::string edited = "# my keys\nturns = queued\nsound = never\n";
  WriteText(f.path, edited);
  PreferencesFile file(f.store);
  const std::vector<std::string> warnings = file.Load(f.path);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind(f.path + ": line 3: ", 0), 0u) << warnings[0];
  // The bad sound value falls back to on, which is also what kQueued has, so only turns differs
  // from the defaults.
  EXPECT_EQ(file.Values(), kQueued);

  // Comparing text could not reveal a rewrite with the same content. A new file moved into place
  // has another inode number, so the number is compared before and after.
  struct stat before {
  }, after{};
  ::stat(f.path.c_str(), &before);
  EXPECT_FALSE(file.Save(kQueued));
  ::stat(f.path.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the same values are no reason to write";

  // Only fullscreen differs from what was loaded, so the comment and even the bad sound line must
  // come through untouched.
  Preferences fullscreen = kQueued;
  fullscreen.fullscreen = true;
  EXPECT_FALSE(file.Save(fullscreen));
  EXPECT_EQ(TextOf(f.path), edited + "fullscreen = on\n");
}

// Both load before either saves, so mine still believes sound is on when it writes. Since sound is
// not among its own changes, the off written by the other stays in the file.
TEST(PreferencesFile, ASecondWritersChangeOfAnotherKeySurvivesAndCountsFromThen) {
  PreferencesFolder f;
  PreferencesFile mine(f.store), theirs(f.store);
  mine.Load(f.path);
  theirs.Load(f.path);
  Preferences silent;
  silent.sound = false;
  EXPECT_FALSE(theirs.Save(silent));
  EXPECT_FALSE(mine.Save(kQueued));
  EXPECT_EQ(TextOf(f.path), "sound = off\nturns = queued\n");
  // Mine was given sound on, yet now holds the off it found in the file. The extra parentheses
  // keep the macro from splitting its argument at the comma inside the braces.
  EXPECT_EQ(mine.Values(), (Preferences{.turns = TurnTiming::Queued, .sound = false}));
}

TEST(PreferencesFile, AWriteWaitsForTheFoldersLockAndAFailedOneIsTriedAgainAtTheNext) {
  PreferencesFolder f;
  // Keeps the save that is meant to fail from holding up the test for long.
  f.store.SetLockWait(std::chrono::milliseconds(50));
  PreferencesFile file(f.store);
  file.Load(f.path);
  fs::create_directories(f.folder);
  {
    // Held until the end of this block. The test relies on the lock shutting out a second holder
    // within the same process.
    FileLock held = FolderLock::Take(f.path, std::chrono::milliseconds(0));
    ASSERT_TRUE(held.held());
    EXPECT_TRUE(file.Save(kQueued)) << "another writer holds the lock";
    EXPECT_FALSE(fs::exists(f.path));
  }
  // Passes the same values as the failed save. They must not have been counted as stored, or this
  // call would see no change and write nothing.
  EXPECT_FALSE(file.Save(kQueued));
  EXPECT_EQ(TextOf(f.path), "turns = queued\n");
}

}  // namespace
}  // namespace wyrm::test

namespace wyrm::test {
namespace {

// Runs the whole way from file to game to dialogs: loading sets the dialogs' sound flag, and each
// change both sets the flag and saves to the path that was loaded.
TEST(PreferencesInPlay, SoundOffFromTheFileOrAChangeSilencesTheBeepsAndOnBringsThemBack) {
  GameHarness h;
  PreferencesFolder f;
  fs::create_directories(f.folder);
  WriteText(f.path, "sound = off\n");
  EXPECT_TRUE(h.game->LoadPreferences(f.path).empty());
  EXPECT_FALSE(h.dialogs.soundOn);
  // Changes start from a copy of the game's current values, so sound is the only key that differs.
  Preferences on = h.game->preferences();
  on.sound = true;
  h.game->ChangePreferences(on);
  EXPECT_TRUE(h.dialogs.soundOn);
  // On is the default, yet it is written in place of the old line; dropping lines at the default
  // is for own keys.
  EXPECT_EQ(TextOf(f.path), "sound = on\n");
  on.sound = false;
  h.game->ChangePreferences(on);
  EXPECT_FALSE(h.dialogs.soundOn);
}

}  // namespace
}  // namespace wyrm::test
