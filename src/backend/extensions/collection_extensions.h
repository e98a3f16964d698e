/*
 * Small templates for vectors and other ranges: lookup, adding without duplicates or in order,
 * cloning, random choice and conversion to and from a map. The adding functions build on each
 * other, as AddRangeDistinct calls AddDistinct and that calls ContainsValue, so one `equal`
 * decides throughout. Shuffle moves elements through SwitchPlaces, which checks both indices with
 * ValidIndex.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "backend/utility/z_random.h"
#include "engine/core/ordered_map.h"

namespace zarvo::common::extensions {

template <class List>
bool ValidIndex(const List& list, int index) {
  // std::ssize is signed, so a negative index is not turned into a huge unsigned number by the
  // comparison.
  return index >= 0 && index < std::ssize(list);
}

template <class Values, class T, class Equal = std::equal_to<>>
bool ContainsValue(const Values& values, const T& value, Equal equal = {}) {
  return std::ranges::any_of(values, [&](const auto& element) { return equal(element, value); });
}

/// Returns whether it was added, which it is unless an equal value is there.
template <class T, class Equal = std::equal_to<>>
bool AddDistinct(std::vector<T>& list, const T& value, Equal equal = {}) {
  if (ContainsValue(list, value, equal)) return false;
  list.push_back(value);
  return true;
}

/// Returns whether all were added.
template <class T, class Equal = std::equal_to<>>
bool AddRangeDistinct(std::vector<T>& list, const std::vector<T>& values, Equal equal = {}) {
  // `&=` does not short-circuit, so the values after a duplicate are still tried: adding {1, 2, 2}
  // to {1} leaves {1, 2} and returns false.
  bool all = true;
  for (const T& value : values) all &= AddDistinct(list, value, equal);
  return all;
}

// The vector must already be sorted by `<`. An item not less than the last one is appended without
// a search; otherwise it goes before the first element that is not less than it, so 3 enters {1,
// 3, 5} at index 1.
template <class T>
void AddSorted(std::vector<T>& sorted, const T& item) {
  const bool belongsLast = sorted.empty() || !(item < sorted.back());
  sorted.insert(belongsLast ? sorted.end() : std::lower_bound(sorted.begin(), sorted.end(), item), item);
}

/// For a list of pointers to things that have a `Clone()`.
template <class Pointer>
std::vector<Pointer> Clone(const std::vector<Pointer>& list) {
  std::vector<Pointer> clones;
  // Each pointer is dereferenced, so the list must hold no null.
  for (const Pointer& item : list) clones.push_back(item->Clone());
  return clones;
}

template <std::ranges::forward_range Values>
auto GetRandomElement(const Values& values) {
  // The range is walked once to count it and again to reach the choice, hence forward_range.
  // Returning by value gives the caller a copy.
  const int count = static_cast<int>(std::ranges::distance(values));
  if (count == 0) throw std::out_of_range("there is nothing to choose from");
  return *std::ranges::next(std::ranges::begin(values), utility::ZRandom::Range(0, count));
}

/// Does nothing unless both places exist.
template <class T>
void SwitchPlaces(std::vector<T>& list, int first, int second) {
  if (ValidIndex(list, first) && ValidIndex(list, second)) std::swap(list[first], list[second]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  // Each round draws one of the first `count` places and swaps it into the last of them, which is
  // then final. A draw may pick that last place itself, leaving the element where it is.
  for (int count = static_cast<int>(list.size()); count > 1; --count)
    SwitchPlaces(list, utility::ZRandom::Range(0, count), count - 1);
}

/// Throws `std::invalid_argument` for a repeated key.
template <class Key, class Value>
engine::OrderedMap<Key, Value> ToDictionary(const std::vector<std::pair<Key, Value>>& pairs) {
  engine::OrderedMap<Key, Value> dictionary;
  for (const auto& [key, value] : pairs) {
    // This check must come before the assignment, since operator[] would silently overwrite the
    // earlier value.
    if (dictionary.contains(key)) throw std::invalid_argument("the key is repeated");
    dictionary[key] = value;
  }
  return dictionary;
}

template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> ToKeyValueList(const Map& map) {
  return {map.begin(), map.end()};
}

}  // namespace zarvo::common::extensions
