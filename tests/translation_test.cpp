// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language: the catalogues the build makes in build/locale, chosen
// from the locale's variables as the program chooses them at start.
#include "posix/Translation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "posix/Format.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"
#include "tests/support/InLocale.h"
#include "ui/Commands.h"
#include "ui/PanelLines.h"
#include "ui/SpokenState.h"

namespace wyrm {
namespace {

using test::Exists;
using test::GameHarness;
using test::GeneratedLocales;
using test::InLocale;

// The letter after the one "&" of a menu text; 0 where there is none, '?' where it is
// marked more than once.
char Mnemonic(const std::string& text) {
  char found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    if (found) return '?';
    found = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return found;
}

// Each translated item keeps the English one's mnemonic or lack of one, and no two items of a
// menu, nor two menus of the bar, share a letter.
void ExpectOneMnemonicEach(MenuPopup popup) {
  const std::string_view title = kPopupTitles[static_cast<int>(popup)];
  std::set<char> taken;
  for (const Command& command : Commands()) {
    if (command.popup != popup) continue;
    const std::string shown = Tr(command.text);
    const char letter = Mnemonic(shown);
    EXPECT_EQ(letter != 0, Mnemonic(std::string(command.text)) != 0) << shown;
    EXPECT_NE(letter, '?') << shown;
    if (letter) {
      EXPECT_TRUE(taken.insert(letter).second) << shown << " in " << Tr(title);
    }
  }
}

// The same for the labels of a dialog's fields, each of which Alt and its letter reach.
void ExpectOneMnemonicEachLabel(const DialogTemplate& dialog) {
  std::set<char> taken;
  for (const ControlTemplate& control : dialog.controls) {
    if (control.labelFor == 0) continue;
    const std::string shown = Tr(control.text);
    const char letter = Mnemonic(shown);
    EXPECT_EQ(letter != 0, Mnemonic(std::string(control.text)) != 0) << shown;
    EXPECT_NE(letter, '?') << shown;
    if (letter) {
      EXPECT_TRUE(taken.insert(letter).second) << shown << " in " << Tr(dialog.caption);
    }
  }
}

struct Case {
  const char* lang;
  const char* firstBoardRefused;  // what Delete says on the first board
  const char* spoken;             // the panel in words between games
  const char* panelBoardLine;
  bool generated = true;  // made by the test; the others are the C library's own or missing
};

// A translation may put the places in any order, use one twice, and a place with no argument
// shows as written, so that the mistake can be seen.
TEST(TranslationTest, FormatFillsEachNumberedPlaceWhereverTheTranslationPutsIt) {
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"Cannot open %1: %2", "Cannot open a.set: it is gone"},
      {"%2 ne peut pas %1", "it is gone ne peut pas a.set"},
      {"%1 (%1)", "a.set (a.set)"},
      {"%3 and 100% of %1", "%3 and 100% of a.set"},
      {"ends in %", "ends in %"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.pattern, "a.set", std::string("it is gone")), c.expected) << c.pattern;
  EXPECT_EQ(Format("board %1 of %2", std::int16_t{-32768}, 3u), "board -32768 of 3");
}

TEST(TranslationTest, TheLocaleChoosesTheLanguageOfMessagesPanelAndSpokenState) {
  const Case cases[] = {
      {"de_DE.UTF-8", "Das erste Spielfeld geht nicht",
       "standard, Spielfeld 1 von 3, Level 7, Punkte 0, Rekord 45000, Zeit 0, kein Spiel",
       "Feld  : 1  von 3  "},
      {"fr_FR.UTF-8", "Pas le premier plateau",
       "standard, plateau 1 sur 3, niveau 7, score 0, record 45000, temps 0, pas de partie",
       "Plat. : 1  sur 3  "},
      // English stays word for word as written, and so does a language with no catalogue.
      {"C.UTF-8", "Cannot the first board",
       "standard, board 1 of 3, level 7, score 0, top score 45000, time 0, not playing",
       "Board : 1  of  3  ", false},
      {"nl_NL.UTF-8", "Cannot the first board",
       "standard, board 1 of 3, level 7, score 0, top score 45000, time 0, not playing",
       "Board : 1  of  3  ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    InLocale locale(c.lang);
    if (c.generated) {
      ASSERT_TRUE(Exists(GeneratedLocales() + "/" + c.lang)) << "localedef could not make it";
    }

    GameHarness h;
    h.game->OnCommand(CommandId::DeleteBoard);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, c.firstBoardRefused);
    EXPECT_EQ(SpokenText(SpokenStateOf(h.game->game(), false, 1)), c.spoken);
    EXPECT_EQ(BoardCountText(1, 3).view(), c.panelBoardLine);
  }
}

// Every language of po/LINGUAS, a new one too, chosen by LANGUAGE over a generated locale.
TEST(TranslationTest, EveryLanguageKeepsOneMnemonicPerMenuItemUniqueInItsMenu) {
  std::ifstream linguas(WYRM_LINGUAS);
  std::string language;
  int languages = 0;
  while (std::getline(linguas, language)) {
    if (language.empty() || language[0] == '#') continue;
    SCOPED_TRACE(language);
    ++languages;
    InLocale locale("de_DE.UTF-8", language.c_str());
    ASSERT_EQ(TranslationLanguage(), language) << "no catalogue of it is built";
    std::set<char> titles;
    for (MenuPopup popup : {MenuPopup::Play, MenuPopup::Options, MenuPopup::Help}) {
      ExpectOneMnemonicEach(popup);
      const std::string title = Tr(kPopupTitles[static_cast<int>(popup)]);
      EXPECT_TRUE(titles.insert(Mnemonic(title)).second) << title;
    }
    ExpectOneMnemonicEachLabel(kDialogPreferences);
  }
  EXPECT_GE(languages, 2);
}

}  // namespace
}  // namespace wyrm
