/*
 * Adds three things to the engine's ordered map: a copy of its entries in two parallel lists, a
 * lock against changes, and helpers for merging and printing. The serializable map and its lists
 * are not kept in step by themselves; the two conversion methods bring one up to date from the
 * other. In the read-only map, every change passes through Writable, which holds the single check.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/stack_trace.h"
#include "engine/core/strings.h"

namespace game::container {

/// A map that can mirror its entries in two lists, for stores that know no maps.
template <class Key, class Value>
class SerializableDictionary : public engine::OrderedMap<Key, Value> {
 public:
  using engine::OrderedMap<Key, Value>::OrderedMap;

  // Entry i of `keys` belongs to entry i of `vals`. Both are as old as the last conversion, so
  // changes to the map do not show here until OnBeforeSerialize runs.
  std::vector<Key> keys;
  std::vector<Value> vals;

  void OnBeforeSerialize() {
    keys.clear();
    vals.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      vals.push_back(value);
    }
    if (keys.size() != vals.size()) throw InconsistencyException();
  }

  // Rebuilds the map from the lists. Its old entries go first, so lists of unequal length leave it
  // empty, and a duplicate key leaves the entries before it in place.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != vals.size()) throw InconsistencyException();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (this->contains(keys[i])) throw std::invalid_argument("the key is already present");
      (*this)[keys[i]] = vals[i];
    }
  }

 private:
  // Logs and hands back the exception; throwing it is up to the caller.
  static std::runtime_error InconsistencyException() {
    engine::LogError(engine::Format("InconsistencyException: {0}", engine::CurrentStack()));
    return std::runtime_error("Key and Value counts do not match.");
  }
};

/// A map that refuses every change once it is read-only, which it then stays.
template <class Key, class Value>
class ReadOnlyDictionary {
 public:
  using Map = engine::OrderedMap<Key, Value>;

  // By default this gives an empty map that stays empty; pass false to fill it first and lock it
  // afterwards.
  explicit ReadOnlyDictionary(bool isReadOnly = true) : isReadOnly(isReadOnly) {}
  explicit ReadOnlyDictionary(Map data) : data(std::move(data)) {}

  // Reading
  const Map& operator*() const { return data; }
  const Map* operator->() const { return &data; }
  bool IsReadOnly() const { return isReadOnly; }

  // Changing; each throws `std::logic_error` while read-only
  void Add(const Key& key, Value value) {
    // The lock is tested before the key, so a read-only map reports that even for a duplicate.
    if (Writable().contains(key)) throw std::invalid_argument("the key is already present");
    Set(key, std::move(value));
  }
  void Set(const Key& key, Value value) { Writable()[key] = std::move(value); }
  bool Remove(const Key& key) { return Writable().erase(key); }
  void Clear() { Writable().clear(); }
  void SetIsReadOnly(bool value) {
    // Called only for its check: once locked, the map can't be unlocked, and locking it again
    // throws too.
    Writable();
    isReadOnly = value;
  }

 private:
  Map& Writable() {
    if (!isReadOnly) return data;
    engine::LogError(engine::Format("This dictionary is read-only: {0}", engine::CurrentStack()));
    throw std::logic_error("This dictionary is read-only");
  }

  Map data;
  bool isReadOnly = true;
};

}  // namespace game::container

namespace game {

using container::SerializableDictionary;

namespace DictionaryExtensions {

/// Adds the entries whose keys `first` lacks.
template <class Map>
void Merge(Map& first, const Map& second) {
  for (const auto& [key, value] : second) {
    // Entries in `first` win: {a:1} merged with {a:2, b:3} becomes {a:1, b:3}.
    if (!first.contains(key)) first[key] = value;
  }
}

/// ("a":"1", "b":"2")
template <class Map>
std::string ToLongString(const Map& map) {
  const auto text = []<class T>(const T& value) {
    // Only types with `has_value`, such as optionals, can print as "(null)"; the test is made at
    // compile time, so others need no such member.
    if constexpr (requires { value.has_value(); }) {
      if (!value) return std::string("(null)");
    }
    return engine::ToText(value);
  };
  std::vector<std::string> entries;
  for (const auto& [key, value] : map) entries.push_back(engine::Format(R"("{0}":"{1}")", text(key), text(value)));
  return '(' + engine::Join(entries, ", ") + ')';
}

template <class Map>
std::string ToLongString(const std::optional<Map>& map) {
  return map ? ToLongString(*map) : "(null)";
}

}  // namespace DictionaryExtensions
}  // namespace game
