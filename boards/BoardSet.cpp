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

void BoardSet::Discard(Board* board) {
  std::erase_if(boards_, [board](const auto& b) { return b.get() == board; });
}

}  // namespace wyrm
