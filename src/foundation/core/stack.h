#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game::container {

/// A stack that forgets nothing: popping and resetting change only the length, and the slots above it stay readable
/// until they are pushed over. The board relies on that. Reaching outside the slots throws `std::out_of_range`.
template <class T>
class Stack {
 public:
  Stack() = default;
  explicit Stack(int capacity) : arr(capacity) {}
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
  auto begin() const { return arr.begin(); }
  auto end() const { return arr.begin() + ptr; }

  // Changing
  void Push(T value) {
    if (ptr == Capacity()) arr.resize(std::max(1, 2 * ptr));
    arr[ptr++] = std::move(value);
  }
  T Pop() {
    ResetTo(ptr - 1);
    return arr[ptr];
  }
  void Reset() { ptr = 0; }
  void ResetTo(int length) {
    if (length < 0 || length > Capacity()) throw std::out_of_range("the stack cannot have this length");
    ptr = length;
  }
  void Reverse() { std::reverse(arr.begin(), arr.begin() + ptr); }
  /// This stack must have room for the elements.
  void CopyFrom(const Stack& old) {
    ResetTo(old.ptr);
    std::ranges::copy(old, arr.begin());
  }

 private:
  std::vector<T> arr;
  int ptr = 0;
};

}  // namespace game::container
