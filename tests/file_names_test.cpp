// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "boards/FileNames.h"
#include "boards/SetName.h"

namespace wyrm {
namespace {

TEST(NameProblem, AcceptsShortPlainNamesAndSaysWhyOthersAreRefused) {
  for (const char* good : {"a", "mine", "12345678", "Zed_-1", "STANDARD"})
    EXPECT_EQ(NameProblem(good), std::nullopt) << good;

  // Each of these would make no file in the home folder, or some other file than meant.
  const char* bad[] = {"",  " ",    "123456789", "a b", "a.b", "..", "a/b",
                       "/", "a\\b", "\t",        "x\n", "é",   "*",  "?"};
  for (const char* name : bad) {
    std::optional<std::string> problem = NameProblem(name);
    ASSERT_TRUE(problem.has_value()) << '"' << name << '"';
    EXPECT_FALSE(problem->empty());
  }
}

TEST(PathInHome, JoinsWithOneSlashWhateverTheHomeEndsWith) {
  EXPECT_EQ(PathInHome("/home/u/wyrm", "mine", ".Set"), "/home/u/wyrm/mine.Set");
  EXPECT_EQ(PathInHome("/home/u/wyrm/", "mine", ".Set"), "/home/u/wyrm/mine.Set");
  EXPECT_EQ(PathInHome("/", "standard", ".set"), "/standard.set");
}

TEST(SetNameOfPath, IsTheLastComponentUpToItsFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\GAMES\\STANDARD.SET", "STANDARD"},
      {"c:\\sets\\my.boards.set", "my"},
      {"D:\\A.DIR\\LEVELS.SET", "LEVELS"},  // dots in folder names do not count
      {"/home/u/a.dir/levels.set", "levels"},
      {"/home/u/mine.Set", "mine"},
      {"*.set", "*"},
      {"plain", "plain"},
      {"/home/u/", ""},
      {"", ""},
  };
  for (auto [path, name] : cases) EXPECT_EQ(SetNameOfPath(path), name) << path;
}

}  // namespace
}  // namespace wyrm
