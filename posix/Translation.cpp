// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/Translation.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>

namespace wyrm {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ProgramFolder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const auto slash = exe.find_last_of('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// The build tree keeps its catalogues in build/locale, beside the game and one folder above
// the other programs; an install keeps them in share/locale beside its bin (or games) folder.
std::string LocaleFolder() {
  const std::string programs = ProgramFolder();
  if (!programs.empty()) {
    for (const char* relative : {"/locale", "/../locale", "/../share/locale"}) {
      if (IsFolder(programs + relative)) return programs + relative;
    }
  }
  return WYRM_LOCALE_DIR;
}

}  // namespace

std::string Tr(std::string_view english) {
  if (english.empty()) return {};
  const std::string id(english);
  return ::dgettext(kTextDomain, id.c_str());
}

std::string TrIn(std::string_view context, std::string_view english) {
  if (english.empty()) return {};
  // gettext's own form of a text in its context: the two joined by an EOT character.
  const std::string id = std::string(context) + '\004' + std::string(english);
  const char* found = ::dgettext(kTextDomain, id.c_str());
  return found == id.c_str() ? std::string(english) : std::string(found);
}

std::string TrPlural(std::string_view one, std::string_view many, long count) {
  const std::string oneId(one);
  const std::string manyId(many);
  return ::dngettext(kTextDomain, oneId.c_str(), manyId.c_str(), static_cast<unsigned long>(count));
}

void SetUpTranslations() {
  // Only the messages and the characters follow the locale: numbers read and written by the
  // C library stay as they are in every language.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  ::bindtextdomain(kTextDomain, LocaleFolder().c_str());
  ::bind_textdomain_codeset(kTextDomain, "UTF-8");
}

std::string TranslationLanguage() {
  // The catalogue's header is the translation of the empty text.
  const std::string header = ::dgettext(kTextDomain, "");
  const auto at = header.find("Language: ");
  if (at == std::string::npos) return {};
  const auto begin = at + 10;
  return header.substr(begin, header.find('\n', begin) - begin);
}

}  // namespace wyrm
