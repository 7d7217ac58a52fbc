// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "boards/SetFiles.h"
#include "scores/ScoreRecord.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

// A set is found by its name through one rule: NAME + ".set" with the extension in any letter
// case. Saving a game, resuming it, creating a set and typing a name in the open dialog all
// follow it, so a game saved on a set resumes on exactly that file.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSave = 500;

TEST(SetFiles, ANameFindsItsOneFileWithTheExtensionInAnyCase) {
  TempDir dir;
  for (const char* name : {"race.Set", "RACE.set", "two.set", "two.SET", "rac.set.bak", "x.sets"})
    WriteBytes(dir.File(name), {});
  fs::create_directory(dir.File("folder.set"));
  TestFileStore files(dir.path());
  struct Case {
    const char* name;
    const char* path;  // in the folder
    int matches;
  };
  const Case cases[] = {
      {"race", "race.Set", 1},  // the extension's case does not matter
      {"RACE", "RACE.set", 1},  // the name's case does
      {"two", "two.set", 2},    // several: the name cannot tell which
      {"rac", "rac.set", 0},    // nothing after the extension, nothing before it
      {"x", "x.set", 0},        //
      {"new", "new.set", 0},    // none: the file a new set would get
      {"folder", "folder.set", 1},
  };
  for (const Case& c : cases) {
    SetFile found = FindSetFile(files, dir.path(), c.name);
    EXPECT_EQ(found.path, dir.File(c.path)) << c.name;
    EXPECT_EQ(found.matches, c.matches) << c.name;
  }
  EXPECT_EQ(FindSetFile(files, dir.path(), "new", ".Set").path, dir.File("new.Set"));
}

// A game on the set in play stopped and saved under `game`; returns the messages it showed.
std::vector<FakeDialogs::Message> PlayAndSave(GameHarness& h, const std::string& game) {
  h.dialogs.messages.clear();
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(60);
  h.dialogs.answers = {Answer::Ok};
  h.dialogs.inputAnswers = {game};
  h.game->OnCommand(CommandId::StopGame);
  return h.dialogs.messages;
}

TEST(SetFiles, AGameOnACreatedSetIsSavedAndResumesOnThatFile) {
  GameHarness h;
  GameWindow& g = *h.game;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
  g.OnCommand(CommandId::CreateBoardSet);
  h.host.OwnedWindows("Board").at(0)->Press(kSave);
  ASSERT_EQ(g.game().loaded.SetPath, h.File("mine.Set"));

  auto messages = PlayAndSave(h, "g1");
  ASSERT_EQ(messages.size(), 1u) << messages.back().text;  // only "Save this Game?"
  auto saved = DecodeScoreRecord(ReadBytes(h.File("g1.sav")));
  ASSERT_TRUE(saved);
  EXPECT_EQ(FieldText(saved->SetName), "mine");

  h.dialogs.fileAnswers = {h.File("standard.set"), h.File("g1.sav")};
  g.OnCommand(CommandId::OpenBoardSet);
  g.OnCommand(CommandId::SavedGame);
  EXPECT_TRUE(g.game().round.InGame);
  EXPECT_EQ(g.game().loaded.SetPath, h.File("mine.Set"));
}

TEST(SetFiles, AGameSavedOnStandardSetNeverResumesOnAnotherStandardFile) {
  // Saved on standard.set, which is then renamed: the one file of that set is found.
  {
    GameHarness h;
    ASSERT_TRUE(PlayAndSave(h, "g1").size() == 1u);
    h.Close();
    fs::rename(h.File("standard.set"), h.File("standard.SET"));
    GameHarness again(std::vector<Board>{}, false);
    fs::copy_file(h.File("g1.sav"), again.File("g1.sav"));
    fs::copy_file(h.File("standard.SET"), again.File("standard.SET"));
    again.Start();
    EXPECT_EQ(again.game->game().loaded.SetPath, again.File("standard.SET"));
    again.dialogs.fileAnswers = {again.File("g1.sav")};
    again.game->OnCommand(CommandId::SavedGame);
    EXPECT_TRUE(again.game->game().round.InGame);
  }
  // With two files of the set the name cannot tell which it was: saving and resuming are
  // both refused, and the set in play stays.
  GameHarness h;
  GameWindow& g = *h.game;
  auto saved = PlayAndSave(h, "g1");
  ASSERT_EQ(saved.size(), 1u);
  WriteSetFile(h.File("standard.Set"), Numbered({7}));
  auto refused = PlayAndSave(h, "g2");
  ASSERT_EQ(refused.size(), 1u);  // told why, not asked
  EXPECT_NE(refused[0].text.find("several files of the board set \"standard\""), std::string::npos)
      << refused[0].text;
  EXPECT_FALSE(fs::exists(h.File("g2.sav")));

  h.dialogs.messages.clear();
  h.dialogs.fileAnswers = {h.File("g1.sav")};
  g.OnCommand(CommandId::SavedGame);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].text.find("several files"), std::string::npos);
  EXPECT_FALSE(g.game().round.InGame);
  EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(g.game().loaded.Boards.Count(), 3);
}

TEST(SetFiles, CreatingASetWhoseFileExistsInAnotherCaseReplacesThatFile) {
  GameHarness h;
  GameWindow& g = *h.game;
  WriteSetFile(h.File("Std.SET"), Numbered({9}));
  h.dialogs.inputAnswers = {"Std"};
  h.dialogs.answers = {Answer::Ok};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
  g.OnCommand(CommandId::CreateBoardSet);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].text.find(h.File("Std.SET")), std::string::npos);
  h.host.OwnedWindows("Board").at(0)->Press(kSave);
  EXPECT_EQ(g.game().loaded.SetPath, h.File("Std.SET"));
  EXPECT_FALSE(fs::exists(h.File("Std.Set")));
  EXPECT_EQ(ReadBytes(h.File("Std.SET")).size(), 1924u);

  // With two files of that set already, nothing is created.
  WriteSetFile(h.File("Two.set"), Numbered({1}));
  WriteSetFile(h.File("Two.Set"), Numbered({1}));
  h.dialogs.messages.clear();
  h.dialogs.inputAnswers = {"Two"};
  g.OnCommand(CommandId::CreateBoardSet);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  EXPECT_FALSE(g.sets().Creating().has_value());
  EXPECT_EQ(g.game().loaded.SetPath, h.File("Std.SET"));
}

// The dialog gives a name typed without an extension ".set", whatever the set's file has.
TEST(SetFiles, ANameTypedInTheOpenDialogOpensTheFileOfThatSetInAnyCase) {
  struct Case {
    std::vector<const char*> files;  // each a set of one board, numbered by its place from 1
    const char* typed;
    const char* opened;  // or null: "Cannot find that board set"
  };
  const Case cases[] = {
      {{"Dup.Set"}, "Dup", "Dup.Set"},             // what Create makes
      {{"Dup.Set", "Dup.set"}, "Dup", "Dup.set"},  // spelled so, first
      {{"Dup.Set", "Dup.SET"}, "Dup", "Dup.SET"},  // else the first in name order
      {{"Dup.Set"}, "Dup.set", "Dup.Set"},         // the dialog's answer for "Dup"
      {{"dup.Set"}, "Dup", nullptr},               // the name's case counts
      {{"Dup.Set"}, "Dup.SET", nullptr},           // a spelled-out name is that file
      {{"Dup.Set", "Dup.sets"}, "Dup.sets", "Dup.sets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GameHarness h;
    for (std::size_t i = 0; i < c.files.size(); ++i)
      WriteSetFile(h.File(c.files[i]), Numbered({static_cast<std::int16_t>(i + 1)}));
    h.dialogs.fileAnswers = {h.File(c.typed)};
    h.game->OnCommand(CommandId::OpenBoardSet);
    const LoadedSet& loaded = h.game->game().loaded;
    if (!c.opened) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].text, "Cannot find that board set");
      EXPECT_EQ(loaded.SetPath, h.File("standard.set"));
      continue;
    }
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(loaded.SetPath, h.File(c.opened));
    ASSERT_NE(loaded.ShownBoard, nullptr);
    const auto place = std::find_if(c.files.begin(), c.files.end(), [&](const char* name) {
      return std::string(name) == c.opened;
    });
    EXPECT_EQ(loaded.ShownBoard->Number, place - c.files.begin() + 1);
  }
}

TEST(SetFiles, NamesWithStarsAndQuestionMarksAreFilesLikeAnyOther) {
  for (const char* name : {"a*b.set", "what?.set", "*.set"}) {
    GameHarness h;
    GameWindow& g = *h.game;
    WriteSetFile(h.File(name), Numbered({4}));
    h.dialogs.fileAnswers = {h.File(name)};
    g.OnCommand(CommandId::OpenBoardSet);
    ASSERT_NE(g.game().loaded.ShownBoard, nullptr) << name;
    EXPECT_EQ(g.game().loaded.ShownBoard->Number, 4) << name;
    EXPECT_TRUE(h.dialogs.messages.empty()) << name;

    // A change reaches the file of that very name, and the set stays on it when the next
    // choice is cancelled (which reads it again).
    SceneBoard(g, 4)->Grid[2][2] = CellCode::Wall;
    EXPECT_TRUE(SceneSets(g).file().Changed()) << name;
    h.dialogs.fileAnswers = {std::nullopt};
    g.OnCommand(CommandId::OpenBoardSet);
    EXPECT_EQ(g.game().loaded.SetPath, h.File(name));
    EXPECT_TRUE(h.dialogs.messages.empty()) << name;
    auto file = ReadBytes(h.File(name));
    ASSERT_EQ(file.size(), 1924u) << name;
    EXPECT_EQ(file[2 + 2 * 62 + 2 * 2], CodeValue(CellCode::Wall)) << name;
  }
}

}  // namespace
}  // namespace wyrm::test
