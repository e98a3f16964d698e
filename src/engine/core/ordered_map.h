#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps the order of insertion, for entries that reach a file or the wire. Look-up is linear.
///
/// It also keeps what the core library's dictionary keeps beside its entries, which saved files carry: the size of its
/// bucket table (none until the first entry comes, then grown as that dictionary grows it) and a count of changes.
template <class Key, class Value, class Equal = std::equal_to<>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }

  /// Null when the key is missing.
  template <class K>
  const Value* Find(const K& key) const {
    const auto found =
        std::ranges::find_if(entries, [&](const value_type& entry) { return Equal{}(entry.first, key); });
    return found == entries.end() ? nullptr : &found->second;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }

  template <class K>
  bool contains(const K& key) const {
    return Find(key) != nullptr;
  }
  template <class K>
  const Value& at(const K& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  /// Counts as setting the entry.
  Value& operator[](const Key& key) {
    ++version;
    if (Value* value = Find(key)) return *value;
    TakeSlot();
    return entries.emplace_back(key, Value()).second;
  }
  template <class K>
  bool erase(const K& key) {
    if (std::erase_if(entries, [&](const value_type& entry) { return Equal{}(entry.first, key); }) == 0) return false;
    ++freeSlots;
    ++version;
    return true;
  }
  /// Keeps the bucket table.
  void clear() {
    if (entries.empty()) return;
    entries.clear();
    usedSlots = freeSlots = 0;
    ++version;
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

  // The saved form
  /// 0 while it has no bucket table.
  int HashSize() const { return buckets; }
  int Version() const { return version; }
  /// As a file had it, once its entries are in.
  void Restore(int savedHashSize, int savedVersion) {
    buckets = savedHashSize == 0 && entries.empty() ? 0 : PrimeOfAtLeast(std::max(savedHashSize, Count()));
    usedSlots = Count();
    freeSlots = 0;
    version = savedVersion;
  }

 private:
  int Count() const { return static_cast<int>(entries.size()); }

  /// The slot of a new entry: a freed one, else the next, in a table grown to twice the slots when they are all used.
  void TakeSlot() {
    if (buckets == 0) buckets = PrimeOfAtLeast(0);
    if (freeSlots > 0) {
      --freeSlots;
      return;
    }
    if (usedSlots == buckets) buckets = PrimeOfAtLeast(2 * usedSlots);
    ++usedSlots;
  }

  static int PrimeOfAtLeast(int least) {
    constexpr int Primes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                              131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                              1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
    for (const int prime : Primes) {
      if (prime >= least) return prime;
    }
    constexpr int Largest = 1 << 30;
    for (int candidate = std::min(least, Largest) | 1;; candidate += 2) {
      bool isPrime = true;
      for (int divisor = 3; divisor <= candidate / divisor && isPrime; divisor += 2) isPrime = candidate % divisor != 0;
      if (isPrime && (candidate - 1) % 101 != 0) return candidate;
    }
  }

  std::vector<value_type> entries;
  int buckets = 0;
  int usedSlots = 0;
  int freeSlots = 0;
  int version = 0;
};

}  // namespace engine
