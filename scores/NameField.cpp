// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/NameField.h"

#include <algorithm>

namespace wyrm {

std::string FieldText(const NameField& field) {
  // When the field holds no NUL, find returns end() and all 9 bytes become the text.
  auto end = std::find(field.begin(), field.end(), '\0');
  return std::string(field.begin(), end);
}

void SetFieldText(NameField& field, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  field.fill('\0');
  // The last byte stays NUL: a 12-byte text is cut to 8.
  std::size_t length = std::min(text.size(), kNameBytes - 1);
  std::copy_n(text.begin(), length, field.begin());
}

}  // namespace wyrm
