#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game::container {

/// A stack that forgets nothing: popping and resetting change only the length, and the slots above it stay readable
/// until they are pushed over. The board relies on that. Nothing checks a length that is set; reaching outside the
/// slots through it throws `std::out_of_range`.
template <class T>
class Stack {
 public:
  /// No slots, and a length of -1: usable once `Init` has run.
  Stack() = default;
  explicit Stack(int capacity) : arr(capacity), ptr(0) {}
  /// A full stack, with the last element on top.
  explicit Stack(std::vector<T> elements) : arr(std::move(elements)), ptr(Capacity()) {}
  void Init(int capacity) { *this = Stack(capacity); }

  int Length() const { return ptr; }
  int Capacity() const { return static_cast<int>(arr.size()); }

  // Reading
  const T& Peek() const { return PeekOffset(0); }
  /// Counts down from the top.
  const T& PeekOffset(int offset) const { return At(ptr - 1 - offset); }
  /// Counts up from the bottom, and reaches every slot.
  const T& At(int index) const { return arr.at(index); }
  /// Every slot, also those above the length.
  std::span<const T> Slots() const { return arr; }
  auto begin() const { return Filled().begin(); }
  auto end() const { return Filled().end(); }

  // Changing
  /// A full stack doubles its slots first (an empty one of no slots gets one).
  void Push(T value) {
    if (ptr == Capacity()) arr.resize(std::max(1, 2 * ptr));
    arr.at(ptr) = std::move(value);
    ++ptr;
  }
  T Pop() {
    const T& top = Peek();
    --ptr;
    return top;
  }
  void Reset() { ptr = 0; }
  /// Back to a length remembered before; nothing is cleared.
  void ResetTo(int length) { ptr = length; }
  void Reverse() { std::ranges::reverse(Filled()); }
  /// This stack must have room for the elements.
  void CopyFrom(const Stack& old) {
    if (old.ptr > Capacity()) throw std::out_of_range("the stack has no room for these elements");
    ptr = old.ptr;
    std::ranges::copy(old, arr.begin());
  }

 private:
  std::span<T> Filled() { return std::span(arr).first(FilledCount()); }
  std::span<const T> Filled() const { return std::span(arr).first(FilledCount()); }
  std::size_t FilledCount() const {
    if (ptr < 0 || ptr > Capacity()) throw std::out_of_range("the stack's length lies outside its slots");
    return static_cast<std::size_t>(ptr);
  }

  std::vector<T> arr;
  int ptr = -1;
};

}  // namespace game::container
