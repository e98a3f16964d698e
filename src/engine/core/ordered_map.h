#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps the order of insertion, for entries that reach a file or the wire. Look-up is linear.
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
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries.emplace_back(key, Value()).second;
  }
  template <class K>
  bool erase(const K& key) {
    return std::erase_if(entries, [&](const value_type& entry) { return Equal{}(entry.first, key); }) > 0;
  }
  void clear() { entries.clear(); }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::vector<value_type> entries;
};

}  // namespace engine
