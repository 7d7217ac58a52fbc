// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/Game.h"
#include "platform/Dialogs.h"

namespace wyrm {

// The "Game Setup" dialog of Set up Game: a board number (1 to 100) and a level (1 to 10),
// stepped with the "<" and ">" buttons. Its close check on "Ok" gives the choice to the game
// (Game::ChooseStart). Made afresh, at board 1 and level 7, for every run.
class SetupDialog : public DialogController {
 public:
  explicit SetupDialog(Game& owner) : Owner(owner) {}

  // The template already shows "1" and "7"; the arrows and Ok are given them to say.
  void OnInit(DialogHost& host) override;
  void OnButton(int id, DialogHost& host) override;
  bool CanClose(DialogHost& host) override;

  Game& Owner;
  std::int16_t ChosenBoard = 1;
  std::int16_t ChosenLevel = 7;

 private:
  void TellChoice(DialogHost& host) const;
};

}  // namespace wyrm
