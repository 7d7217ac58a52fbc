// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "posix/Translation.h"

// The player's language for one test: a locale of the build tree's own, set up as the
// program sets it up.
namespace wyrm::test {

inline bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// A fresh Debian generates no locale but C.UTF-8: the test makes those it needs in the build
// tree with localedef (from the locales package), which needs no root, and points the C
// library there.
inline std::string GeneratedLocales() {
  static const std::string folder = [] {
    std::string made = WYRM_TEST_LOCALES;
    std::filesystem::create_directories(made);
    for (const char* name : {"de_DE", "fr_FR"}) {
      const std::string locale = made + "/" + name + ".UTF-8";
      if (Exists(locale + "/LC_MESSAGES")) continue;
      const std::string command =
          "localedef -i " + std::string(name) + " -f UTF-8 '" + locale + "' >/dev/null 2>&1";
      std::system(command.c_str());  // its result is the folder, checked by the test
    }
    return made;
  }();
  return folder;
}

// The locale of the program's environment for one test, set up as the program sets it up.
class InLocale {
 public:
  // `language`, when given, is LANGUAGE: the catalogue chosen over the locale's own.
  explicit InLocale(const char* lang, const char* language = nullptr) {
    setenv("LOCPATH", GeneratedLocales().c_str(), 1);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    if (language) setenv("LANGUAGE", language, 1);
    setenv("LANG", lang, 1);
    SetUpTranslations();
  }
  ~InLocale() {
    std::setlocale(LC_MESSAGES, "C");
    std::setlocale(LC_CTYPE, "C");
    unsetenv("LOCPATH");
    unsetenv("LANG");
    unsetenv("LANGUAGE");
  }
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;
};

}  // namespace wyrm::test
