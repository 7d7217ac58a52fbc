// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardSet.h"

#include <algorithm>

namespace wyrm {

int BoardSet::IndexOf(const Board* board) const {
  for (int i = 0; i < Count(); ++i)
    if (At(i) == board) return i;
  return -1;
}

int BoardSet::PlaceOf(std::int16_t number) const {
  auto it = std::lower_bound(boards_.begin(), boards_.end(), number,
                             [](const auto& b, std::int16_t n) { return b->Number < n; });
  return it != boards_.end() && (*it)->Number == number ? static_cast<int>(it - boards_.begin())
                                                        : -1;
}

Board* BoardSet::AddBoardToSet(std::unique_ptr<Board> board) {
  auto it = std::lower_bound(boards_.begin(), boards_.end(), board->Number,
                             [](const auto& b, std::int16_t n) { return b->Number < n; });
  if (it != boards_.end() && (*it)->Number == board->Number) return it->get();
  return boards_.insert(it, std::move(board))->get();
}

void BoardSet::AddBoardsToSet(std::vector<std::unique_ptr<Board>> boards) {
  // Sorted by number, then by place in the list: the first board of each number comes first
  // and is the one kept. The numbers are sorted beside their places rather than through the
  // boards, which lie all over the heap.
  std::vector<std::pair<std::int16_t, std::size_t>> order;
  order.reserve(boards.size());
  for (std::size_t i = 0; i < boards.size(); ++i) order.emplace_back(boards[i]->Number, i);
  std::sort(order.begin(), order.end());
  std::vector<std::unique_ptr<Board>> added;
  added.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    if (i == 0 || order[i].first != order[i - 1].first)
      added.push_back(std::move(boards[order[i].second]));
  if (boards_.empty()) {
    boards_ = std::move(added);
    return;
  }
  // The boards already in the set win over new ones of the same number.
  std::vector<std::unique_ptr<Board>> merged;
  merged.reserve(boards_.size() + added.size());
  auto old = boards_.begin(), next = added.begin();
  while (old != boards_.end() || next != added.end()) {
    if (next == added.end() || (old != boards_.end() && (*old)->Number <= (*next)->Number)) {
      if (next != added.end() && (*next)->Number == (*old)->Number) ++next;
      merged.push_back(std::move(*old++));
    } else {
      merged.push_back(std::move(*next++));
    }
  }
  boards_ = std::move(merged);
}

void BoardSet::Discard(Board* board) {
  std::erase_if(boards_, [board](const auto& b) { return b.get() == board; });
}

}  // namespace wyrm
