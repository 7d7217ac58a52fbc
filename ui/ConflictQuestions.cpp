// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs may change one board of a set, or make a set of one name, between the
// moment the game last read the file and its write. Nothing either made is replaced unasked:
// the player is told which board, and chooses.

#include "ui/ConflictQuestions.h"

#include <utility>
#include <vector>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"

namespace wyrm {
namespace {

struct Offer {
  std::string text;
  ConflictChoice choice;
};

}  // namespace

ConflictChoice AskAboutConflict(Dialogs& dialogs, const FoundConflict& conflict,
                                const BoardSetChange& change, bool inEditor) {
  std::vector<Offer> offers;
  std::string question;
  std::optional<std::size_t> asNew;
  auto offerAsNew = [&] {
    if (!conflict.freeNumber) return;
    asNew = offers.size();
    offers.push_back(
        {Format(Tr(text::kStoreAsBoardAnswer), *conflict.freeNumber), ConflictChoice::StoreAsNew});
  };
  switch (conflict.kind) {
    case BoardConflict::AddedElsewhere:
      question = Format(Tr("Another program has added board %1 to this set since you began yours. "
                           "Store yours under the next free number?"),
                        change.number);
      offerAsNew();
      if (!inEditor) offers.push_back({Tr(text::kThrowAwayAnswer), ConflictChoice::ThrowAway});
      break;
    case BoardConflict::ChangedElsewhere:
      if (change.kind == BoardSetChange::Kind::Delete) {
        question = Format(Tr("Another program has changed board %1 since you chose to delete it. "
                             "Delete it all the same, or keep theirs?"),
                          change.number);
        offers.push_back({Tr(text::kDeleteItAnswer), ConflictChoice::StoreMine});
        offers.push_back({Tr(text::kKeepTheirsAnswer), ConflictChoice::KeepTheirs});
        break;
      }
      question = Format(Tr("Another program has changed board %1 since you began to edit it. Store "
                           "yours over theirs, keep theirs and throw yours away, or store yours as "
                           "a new board?"),
                        change.number);
      offers.push_back({Tr(text::kStoreMineAnswer), ConflictChoice::StoreMine});
      offers.push_back({Tr(text::kKeepTheirsAnswer), ConflictChoice::KeepTheirs});
      offerAsNew();
      break;
    case BoardConflict::DeletedElsewhere:
    case BoardConflict::None:
      question = Format(Tr("Another program has deleted board %1 since you began to edit it. Bring "
                           "it back with your drawing, or throw your drawing away?"),
                        change.number);
      offers.push_back({Tr(text::kBringBackAnswer), ConflictChoice::BringBack});
      offers.push_back({Tr(text::kThrowAwayAnswer), ConflictChoice::ThrowAway});
      break;
  }
  if (inEditor) offers.push_back({Tr(text::kGoBackAnswer), ConflictChoice::GoBack});

  // Keeping both is the preferred answer; a board deleted elsewhere comes back with the
  // drawing, and one changed there is kept from the player's delete. With no number left for
  // a new board, the drawing is the one thing still safe.
  std::size_t preferred = asNew.value_or(0);
  if (change.kind == BoardSetChange::Kind::Delete) preferred = 1;
  if (conflict.kind == BoardConflict::ChangedElsewhere && !asNew && inEditor)
    preferred = offers.size() - 1;
  const std::size_t back = inEditor ? offers.size() - 1 : preferred;
  std::vector<std::string> choices;
  for (const Offer& offer : offers) choices.push_back(offer.text);
  std::size_t chosen = dialogs.Choose(question, text::kMessageCaption, choices, preferred, back);
  return offers[chosen < offers.size() ? chosen : back].choice;
}

NewSetChoice AskAboutFileMadeMeanwhile(Dialogs& dialogs, const std::string& path) {
  const std::vector<std::string> choices = {Tr(text::kAddToThatSetAnswer),
                                            Tr(text::kOtherNameAnswer), Tr(text::kGoBackAnswer)};
  std::size_t chosen = dialogs.Choose(
      Format(Tr("Another program has made the board set %1 since you named yours. Add your board "
                "to that set, store your set under another name, or go back to the drawing?"),
             path),
      text::kMessageCaption, choices, 0, 2);
  static constexpr NewSetChoice kChoices[] = {NewSetChoice::AddToThatSet, NewSetChoice::OtherName,
                                              NewSetChoice::GoBack};
  return chosen < std::size(kChoices) ? kChoices[chosen] : NewSetChoice::GoBack;
}

}  // namespace wyrm
