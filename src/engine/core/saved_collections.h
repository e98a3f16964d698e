#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A list and a queue that keep, beside their entries, what the core library's own collections keep: a capacity that
// grows as theirs does, and a count of changes. Saved files carry both, so a record written here reads as one that
// the core library wrote.

namespace engine {

template <class T>
class List {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  /// A new empty list, which has no room yet.
  List() = default;
  /// Entries added one by one, as a collection initialiser does.
  List(std::initializer_list<T> initial) {
    for (const T& entry : initial) push_back(entry);
  }
  /// A new list made from a collection: just as much room, and no change yet.
  explicit List(std::vector<T> entries) : items(std::move(entries)), capacity(items.size()) {}

  // Reading
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  const T& operator[](std::size_t index) const { return items[index]; }
  const T& at(std::size_t index) const { return items.at(index); }
  const T& front() const { return items.front(); }
  const T& back() const { return items.back(); }
  const_iterator begin() const { return items.begin(); }
  const_iterator end() const { return items.end(); }
  const T* data() const { return items.data(); }
  const std::vector<T>& Entries() const { return items; }
  operator const std::vector<T>&() const { return items; }
  bool operator==(const List& other) const { return items == other.items; }

  // Changing
  void push_back(T entry) { emplace_back(std::move(entry)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    Reserve(items.size() + 1);
    T& added = items.emplace_back(std::forward<Args>(args)...);
    ++version;
    return added;
  }
  void insert(const_iterator at, T entry) {
    const auto index = at - items.begin();
    Reserve(items.size() + 1);
    items.insert(items.begin() + index, std::move(entry));
    ++version;
  }
  void Set(std::size_t index, T entry) {
    items.at(index) = std::move(entry);
    ++version;
  }
  void erase(const_iterator at) {
    items.erase(at);
    ++version;
  }
  /// Whether the first entry equal to `entry` was there to remove.
  bool Remove(const T& entry) {
    const auto found = std::ranges::find(items, entry);
    if (found == items.end()) return false;
    erase(found);
    return true;
  }
  template <class Predicate>
  std::size_t RemoveAll(Predicate predicate) {
    const std::size_t removed = std::erase_if(items, predicate);
    if (removed > 0) ++version;
    return removed;
  }
  /// Keeps the room.
  void clear() {
    items.clear();
    ++version;
  }

  // The saved form
  std::size_t Capacity() const { return capacity; }
  std::int32_t Version() const { return version; }
  /// As a file had it.
  void Restore(std::size_t savedCapacity, std::int32_t savedVersion) {
    capacity = std::max(savedCapacity, items.size());
    version = savedVersion;
  }

 private:
  static constexpr std::size_t FirstCapacity = 4;

  void Reserve(std::size_t needed) {
    if (capacity >= needed) return;
    capacity = std::max(capacity == 0 ? FirstCapacity : capacity * 2, needed);
  }

  std::vector<T> items;
  std::size_t capacity = 0;
  std::int32_t version = 0;
};

/// First in, first out, in a ring buffer whose slots the saved form names.
template <class T>
class Queue {
 public:
  using value_type = T;
  using const_iterator = typename std::deque<T>::const_iterator;
  using iterator = const_iterator;

  Queue() = default;
  explicit Queue(std::size_t capacity) : capacity(capacity) {}

  // Reading
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  const T& front() const { return items.front(); }
  const T& back() const { return items.back(); }
  const T& operator[](std::size_t index) const { return items[index]; }
  const_iterator begin() const { return items.begin(); }
  const_iterator end() const { return items.end(); }
  bool operator==(const Queue& other) const { return items == other.items; }

  // Changing
  void push_back(T entry) {
    if (items.size() == capacity) Grow();
    items.push_back(std::move(entry));
    tail = (tail + 1) % capacity;
    ++version;
  }
  void pop_front() {
    if (items.empty()) throw std::out_of_range("the queue is empty");
    items.pop_front();
    head = (head + 1) % capacity;
    ++version;
  }
  void clear() {
    items.clear();
    head = tail = 0;
    ++version;
  }
  template <class Predicate>
  std::size_t RemoveAll(Predicate predicate) {
    const std::size_t removed = std::erase_if(items, predicate);
    if (removed > 0) {
      tail = capacity == 0 ? 0 : (head + items.size()) % capacity;
      ++version;
    }
    return removed;
  }

  // The saved form
  std::size_t Capacity() const { return capacity; }
  /// The slot of the first entry.
  std::size_t Head() const { return head; }
  std::size_t Tail() const { return tail; }
  std::int32_t Version() const { return version; }
  /// As a file had it; `head` lies within `savedCapacity`, which holds every entry.
  void Restore(std::size_t savedCapacity, std::size_t savedHead, std::int32_t savedVersion) {
    capacity = std::max(savedCapacity, items.size());
    head = capacity == 0 ? 0 : savedHead % capacity;
    tail = capacity == 0 ? 0 : (head + items.size()) % capacity;
    version = savedVersion;
  }

 private:
  static constexpr std::size_t GrowPercent = 200;
  static constexpr std::size_t MinimumGrowth = 4;

  /// Moves the entries to the start of a larger ring.
  void Grow() {
    capacity = std::max(capacity * GrowPercent / 100, capacity + MinimumGrowth);
    head = 0;
    tail = items.size() == capacity ? 0 : items.size();
    ++version;
  }

  std::deque<T> items;
  std::size_t capacity = 0;
  std::size_t head = 0;
  std::size_t tail = 0;
  std::int32_t version = 0;
};

}  // namespace engine
