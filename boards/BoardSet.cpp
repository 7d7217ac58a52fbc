#include "boards/BoardSet.h"

#include <algorithm>

namespace wyrm {

int BoardSet::IndexOf(const Board* board) const {
  for (int i = 0; i < Count(); ++i)
    if (At(i) == board) return i;
  return -1;
}

Board* BoardSet::FindFirst(const std::function<bool(const Board&)>& test) const {
  for (const auto& board : boards_)
    if (test(*board)) return board.get();
  return nullptr;
}

Board* BoardSet::FindNumber(std::int16_t number) const {
  auto it = std::lower_bound(boards_.begin(), boards_.end(), number,
                             [](const auto& b, std::int16_t n) { return b->Number < n; });
  return it != boards_.end() && (*it)->Number == number ? it->get() : nullptr;
}

Board* BoardSet::AddBoardToSet(std::unique_ptr<Board> board) {
  auto it = std::lower_bound(boards_.begin(), boards_.end(), board->Number,
                             [](const auto& b, std::int16_t n) { return b->Number < n; });
  if (it != boards_.end() && (*it)->Number == board->Number) return it->get();
  return boards_.insert(it, std::move(board))->get();
}

void BoardSet::AddBoardsToSet(std::vector<std::unique_ptr<Board>> boards) {
  auto byNumber = [](const auto& a, const auto& b) { return a->Number < b->Number; };
  // Stable, so the first board of each number comes first and is the one kept.
  std::stable_sort(boards.begin(), boards.end(), byNumber);
  boards.erase(std::unique(boards.begin(), boards.end(),
                           [](const auto& a, const auto& b) { return a->Number == b->Number; }),
               boards.end());
  if (boards_.empty()) {
    boards_ = std::move(boards);
    return;
  }
  // The boards already in the set win over new ones of the same number.
  std::vector<std::unique_ptr<Board>> merged;
  merged.reserve(boards_.size() + boards.size());
  auto old = boards_.begin(), added = boards.begin();
  while (old != boards_.end() || added != boards.end()) {
    if (added == boards.end() || (old != boards_.end() && !byNumber(*added, *old))) {
      if (added != boards.end() && (*added)->Number == (*old)->Number) ++added;
      merged.push_back(std::move(*old++));
    } else {
      merged.push_back(std::move(*added++));
    }
  }
  boards_ = std::move(merged);
}

void BoardSet::Discard(Board* board) {
  std::erase_if(boards_, [board](const auto& b) { return b.get() == board; });
}

}  // namespace wyrm
