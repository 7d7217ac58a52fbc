// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace wyrm {

// A pointer (raw or owning) that gives only a pointer to const through a const owner, so
// whoever reads the game through `const Game&` cannot change a board, the snake or an apple
// by following one of its pointers. Otherwise it reads as the pointer it holds.
template <class P>
class DeepPtr {
 public:
  using element_type = std::remove_reference_t<decltype(*std::declval<P&>())>;

  DeepPtr() = default;
  DeepPtr(std::nullptr_t) {}          // NOLINT(google-explicit-constructor): reads as the pointer
  DeepPtr(P p) : p_(std::move(p)) {}  // NOLINT(google-explicit-constructor)

  element_type* get() { return std::to_address(p_); }
  const element_type* get() const { return std::to_address(p_); }
  element_type* operator->() { return get(); }
  const element_type* operator->() const { return get(); }
  element_type& operator*() { return *get(); }
  const element_type& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // A raw pointer converts as one would, to const through a const owner.
  // NOLINTNEXTLINE(google-explicit-constructor)
  operator element_type*() requires std::is_pointer_v<P> { return p_; }
  // NOLINTNEXTLINE(google-explicit-constructor)
  operator const element_type*() const requires std::is_pointer_v<P> { return p_; }

  friend bool operator==(const DeepPtr& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const DeepPtr& a, const element_type* b) { return a.get() == b; }
  friend bool operator==(const DeepPtr& a, const DeepPtr& b) { return a.get() == b.get(); }

 private:
  P p_{};
};

}  // namespace wyrm
