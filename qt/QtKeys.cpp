// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtKeys.h"

#include <Qt>

namespace wyrm {
namespace {

// Translates the toolkit's key codes into the game's own keys, so that callers such as the key
// field need not deal in Qt's codes. Letters and digits are worked out by their distance from the
// first of their run; every other key is looked up in a constant table, and one found in neither
// gives no value. Nothing is stored between calls.
struct KeyMapping {
  int qtKey;
  Key key;
};

// Several Qt codes may share one game key: the main Return and the keypad's Enter both become
// Key::Return, so the table can't be read backwards for a single answer. The search takes the
// first match, so a second row for the same Qt code would have no effect.
constexpr KeyMapping kKeys[] = {
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_F10, Key::F10},
    {Qt::Key_F11, Key::F11},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Plus, Key::Plus},
    {Qt::Key_Minus, Key::Minus},
    {Qt::Key_F1, Key::F1},
    {Qt::Key_F2, Key::F2},
    {Qt::Key_F3, Key::F3},
    {Qt::Key_F4, Key::F4},
    {Qt::Key_F5, Key::F5},
    {Qt::Key_F6, Key::F6},
    {Qt::Key_F7, Key::F7},
    {Qt::Key_F8, Key::F8},
    {Qt::Key_F9, Key::F9},
    {Qt::Key_F12, Key::F12},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Comma, Key::Comma},
    {Qt::Key_Period, Key::Period},
    {Qt::Key_Semicolon, Key::Semicolon},
    {Qt::Key_Colon, Key::Colon},
    {Qt::Key_Slash, Key::Slash},
    {Qt::Key_Backslash, Key::Backslash},
    {Qt::Key_Apostrophe, Key::Apostrophe},
    {Qt::Key_QuoteDbl, Key::QuoteDouble},
    {Qt::Key_QuoteLeft, Key::Grave},
    {Qt::Key_BracketLeft, Key::BracketLeft},
    {Qt::Key_BracketRight, Key::BracketRight},
    {Qt::Key_BraceLeft, Key::BraceLeft},
    {Qt::Key_BraceRight, Key::BraceRight},
    {Qt::Key_ParenLeft, Key::ParenLeft},
    {Qt::Key_ParenRight, Key::ParenRight},
    {Qt::Key_Less, Key::Less},
    {Qt::Key_Greater, Key::Greater},
    {Qt::Key_Equal, Key::Equal},
    {Qt::Key_Exclam, Key::Exclamation},
    {Qt::Key_Question, Key::Question},
    {Qt::Key_NumberSign, Key::NumberSign},
    {Qt::Key_Dollar, Key::Dollar},
    {Qt::Key_Percent, Key::Percent},
    {Qt::Key_Ampersand, Key::Ampersand},
    {Qt::Key_Asterisk, Key::Asterisk},
    {Qt::Key_Underscore, Key::Underscore},
    {Qt::Key_At, Key::At},
    {Qt::Key_AsciiCircum, Key::Caret},
    {Qt::Key_Bar, Key::Bar},
    {Qt::Key_AsciiTilde, Key::Tilde},
    {Qt::Key_section, Key::Section},
    {Qt::Key_degree, Key::Degree},
    {Qt::Key_sterling, Key::Sterling},
    {Qt::Key_mu, Key::Micro},
    {Qt::Key_twosuperior, Key::TwoSuperior},
    {Qt::Key_Agrave, Key::AGrave},
    {Qt::Key_Ccedilla, Key::CCedilla},
    {Qt::Key_Eacute, Key::EAcute},
    {Qt::Key_Egrave, Key::EGrave},
    {Qt::Key_Ugrave, Key::UGrave},
    {Qt::Key_Adiaeresis, Key::ADiaeresis},
    {Qt::Key_Odiaeresis, Key::ODiaeresis},
    {Qt::Key_Udiaeresis, Key::UDiaeresis},
    {Qt::Key_ssharp, Key::SharpS},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
};

}  // namespace

std::optional<Key> GameKeyOf(int qtKey) {
  // Needs Key::A to Key::Z to be consecutive and in alphabetical order, as Qt's are: Key_C lies 2
  // past Key_A and gives the key 2 past Key::A. Accented letters fall outside this range and need
  // rows of their own.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (qtKey - Qt::Key_A));
  // The same rule holds for the ten digits from Key::Digit0: Key_7 gives Digit0 + 7.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (qtKey - Qt::Key_0));
  for (const KeyMapping& key : kKeys)
    if (key.qtKey == qtKey) return key.key;
  // A modifier pressed alone, such as Key_Alt, ends here; the key field then ignores the event and
  // calls nothing.
  return std::nullopt;
}

}  // namespace wyrm
