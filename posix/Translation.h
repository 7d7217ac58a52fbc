// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The player's language. Every text a player sees is written in English in the code, and that
// English is the text's id in the catalogue ("wyrmpath", GNU gettext, po/*.po): Tr looks the
// text up and gives back the translation, or the English where there is none (an English or C
// locale, a language with no catalogue, a locale not generated on the machine). A text with
// something put in takes numbered places, "Cannot open %1: %2", filled by Format
// (posix/Format.h) after the lookup, so a translator may reorder them.
namespace wyrm {

inline constexpr char kTextDomain[] = "wyrmpath";

// The text in the player's language. An empty text stays empty.
std::string Tr(std::string_view english);

// The text for a count in the player's language, which may have more forms than English's
// two: TrPlural("%1 life", "%1 lives", n), then Format to put the count in.
std::string TrPlural(std::string_view one, std::string_view many, long count);

// The text in the player's language where one English word means two things: the context
// ("top scores column") tells the translator which, TrIn("top scores column", "Board").
std::string TrIn(std::string_view context, std::string_view english);

// Marks a text for the catalogue where it stands in a table; whoever shows it calls Tr.
constexpr std::string_view TrNoop(std::string_view english) {
  return english;
}
constexpr const char* TrNoop(const char* english) {
  return english;
}
// The same for a text looked up with TrIn.
constexpr const char* TrNoopIn(const char* /*context*/, const char* english) {
  return english;
}

// Chooses the language from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and finds the
// catalogues: beside the build tree's programs, in the installed share/locale beside the
// program's folder, or else where the build installs them.
void SetUpTranslations();

// The language of the catalogue in use ("de", "fr"), empty for English.
std::string TranslationLanguage();

}  // namespace wyrm
