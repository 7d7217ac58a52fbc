// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SpokenState.h"

#include <tuple>

#include "boards/SetName.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "ui/PlayScreen.h"

namespace wyrm {
namespace {

// The tuple holds references into `s`, so the name isn't copied and the result must not outlive
// the state. Score, top score and time are left out; a field added to SpokenState sets off speech
// only once it is listed here.
auto Salient(const SpokenState& s) {
  return std::tie(s.setName, s.setLoaded, s.boardShown, s.boardNumber, s.boardCount, s.level,
                  s.applesToEat, s.lives, s.play, s.boardsBegun);
}

}  // namespace

SpokenState SpokenStateOf(const Game& game, bool paused, int boardsBegun) {
  SpokenState s;
  s.setLoaded = game.loaded.SetLoaded;
  s.setName = SetNameOfPath(game.loaded.SetPath);
  s.boardCount = game.loaded.Boards.Count();
  if (game.loaded.ShownBoard != nullptr && s.boardCount > 0) {
    s.boardShown = true;
    s.boardNumber = game.loaded.ShownBoard->Number;
  }
  s.level = game.round.Level;
  s.score = game.round.Score;
  s.topScore = game.round.TopScore;
  s.time = game.round.GameTime;
  // ApplesLeft runs one below the count spoken: 6 gives "7 apples to eat", and -1 gives 0, which
  // SpokenText turns into "exit open".
  s.applesToEat = game.field.ApplesLeft + 1;
  s.lives = game.round.Lives + 1;
  // Lives decides only outside a game, where -1 means Over and 0 or more NotPlaying; `paused` is
  // ignored there.
  if (game.round.InGame)
    s.play = paused ? PlayState::Paused : PlayState::Running;
  else
    s.play = game.round.Lives < 0 ? PlayState::Over : PlayState::NotPlaying;
  s.boardsBegun = boardsBegun;
  return s;
}

// The panel in words is a list of the panel's items, each a phrase of its own, said in order
// and parted by commas.
std::string SpokenText(const SpokenState& s) {
  if (!s.setLoaded) return Tr("no board set");
  std::string text = s.setName.empty() ? Tr("unnamed set") : s.setName;
  const auto add = [&text](const std::string& item) { text += ", " + item; };
  if (s.boardShown)
    add(Format(Tr("board %1 of %2"), s.boardNumber, s.boardCount));
  else
    add(Tr("no boards"));
  add(Format(Tr("level %1"), s.level));
  add(Format(Tr("score %1"), s.score));
  add(Format(Tr("top score %1"), s.topScore));
  add(Format(Tr("time %1"), s.time));
  const bool inGame = s.play == PlayState::Running || s.play == PlayState::Paused;
  // Outside a game the apples and lives are left unsaid, whatever the fields hold.
  if (inGame) {
    add(s.applesToEat > 0
            ? Format(TrPlural("%1 apple to eat", "%1 apples to eat", s.applesToEat), s.applesToEat)
            : Tr("exit open"));
    add(Format(TrPlural("%1 life", "%1 lives", s.lives), s.lives));
  }
  switch (s.play) {
    case PlayState::NotPlaying:
      add(Tr("not playing"));
      break;
    // A running game adds no word of its own, as the apples and lives already tell it.
    case PlayState::Running:
      break;
    case PlayState::Paused:
      add(Tr("paused"));
      break;
    case PlayState::Over:
      add(Tr("game over"));
      break;
  }
  return text;
}

bool WorthSaying(const SpokenState& before, const SpokenState& now) {
  return Salient(before) != Salient(now);
}

void PlayScreen::SayState() {
  SpokenState now = SpokenStateOf(game_, game_.IsPaused(), boardsBegun_);
  // The first call finds `said_` empty and always speaks. A skipped change leaves `said_` and the
  // view's words as they were, so a score going from 120 to 130 is heard only with the next
  // salient change.
  if (said_ && !WorthSaying(*said_, now)) return;
  said_ = now;
  window_.DescribeView(SpokenText(now));
}

}  // namespace wyrm
