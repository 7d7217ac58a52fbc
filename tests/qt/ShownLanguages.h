// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "posix/Translation.h"
#include "tests/support/InLocale.h"

// The texts the fit tests lay out: for each written English text, what a language shows in its
// place. The tests measure those against their controls and fields.
namespace wyrm::test {

struct ShownLanguage {
  std::string name;
  std::function<std::string(std::string_view english)> shown;
  // A text looked up in a context of its own (the top scores' headings); unset: as `shown`.
  std::function<std::string(const char* context, std::string_view english)> shownIn;
  std::string In(const char* context, std::string_view english) const {
    return shownIn ? shownIn(context, english) : shown(english);
  }
};

// Every language the game speaks, each looked up the way the game looks it up (po/LINGUAS
// names them; a new catalogue adds its language here).
inline std::vector<ShownLanguage> ShippedLanguages() {
  auto in = [](const char* lang) {
    return [lang](std::string_view english) {
      InLocale locale(lang);
      return Tr(english);
    };
  };
  auto inContext = [](const char* lang) {
    return [lang](const char* context, std::string_view english) {
      InLocale locale(lang);
      return TrIn(context, english);
    };
  };
  return {{"English", [](std::string_view english) { return std::string(english); }, {}},
          {"German", in("de_DE.UTF-8"), inContext("de_DE.UTF-8")},
          {"French", in("fr_FR.UTF-8"), inContext("fr_FR.UTF-8")}};
}

// Texts of the length German and French take, often a half longer than the English: every
// text of the dialogs a little or a lot longer, so that each dialog must grow. Texts not
// listed ("<", "32") stay as they are.
inline const std::map<std::string_view, std::string_view>& LongStandInTexts() {
  static const std::map<std::string_view, std::string_view> texts = {
      {"About WyrmPath", "Über WyrmPath"},
      {"Ok", "Übernehmen"},
      {"A Linux snake game", "Ein Schlangenspiel für den Linux-Schreibtisch"},
      {"Eat ten apples before the", "Iss zehn Äpfel, bevor der Zeitbalken"},
      {"timer bar runs out,", "abgelaufen ist, und verlasse dann"},
      {"then leave by the exit", "das Spielfeld durch den Ausgang"},
      {"at the top of the board.", "oben in der Mauer des Spielfelds."},
      {"Paint your own boards", "Zeichne deine eigenen Spielfelder"},
      {"in the board editor.", "im eingebauten Spielfeld-Editor."},
      {"Free software under the GNU GPL, version 3 or later: play it, change it and share it.",
       "Logiciel libre sous la licence GNU GPL, version 3 ou ultérieure : jouez-y, modifiez-le "
       "et partagez-le avec qui vous voulez."},
      {"Files: *.set, *.sav, topScore.scr", "Fichiers du jeu : *.set, *.sav, topScore.scr"},
      {"How to Play", "Spielanleitung"},
      {"The object of the game is to remove the apples from the board before the timer runs out "
       "and with out eating an obstacle or yourself.",
       "Ziel des Spiels ist es, alle Äpfel vom Spielfeld zu fressen, bevor der Zeitbalken "
       "abgelaufen ist, ohne dabei gegen ein Hindernis zu stoßen oder sich selbst in den "
       "Schwanz zu beißen."},
      {"YOU ARE THE SNAKE!", "DU BIST DIE SCHLANGE !"},
      {"Turn Left : Left arrow or mouse button", "Nach links : Pfeil nach links oder Maustaste"},
      {"Turn Right : Right arrow or mouse button.",
       "Nach rechts : Pfeil nach rechts oder rechte Maustaste."},
      {"Up arrow will pause game.", "La flèche vers le haut met le jeu en pause."},
      {"Down arrow will continue game.", "La flèche vers le bas reprend la partie."},
      {"Game Setup", "Spiel einrichten"},
      {"&Turns:", "&Abbiegen auf Tastendruck:"},
      {"Point the way (Up goes up)", "Die Richtung zeigen (der Pfeil nach oben fährt nach oben)"},
      {"Turn &right:", "Nach &rechts abbiegen mit:"},
      {"Go l&eft:", "Nach l&inks fahren mit:"},
      {"Play from Board Number:", "Jouer à partir du plateau numéro :"},
      {"Select Level:", "Choisir le niveau :"},
      {"Select Integer", "Zahl auswählen"},
      {"WyrmPath Message", "Nachricht von WyrmPath"},
      {"This board cannot be finished:", "Dieses Spielfeld lässt sich nicht zu Ende spielen:"},
      {"This board can be finished, but it is risky:",
       "Dieses Spielfeld lässt sich zu Ende spielen, aber es ist gefährlich:"},
      {"Store Anyway", "Trotzdem speichern"},
      {"Go Back", "Zurück zum Editor"},
  };
  return texts;
}

inline ShownLanguage LongStandIns() {
  return {"long stand-ins",
          [](std::string_view english) {
            auto found = LongStandInTexts().find(english);
            return std::string(found == LongStandInTexts().end() ? english : found->second);
          },
          {}};
}

}  // namespace wyrm::test
