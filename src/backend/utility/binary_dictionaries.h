/*
 * Small maps go to a BinaryWriter and come back from a BinaryReader in the same entry order.
 * Enum-to-int maps are streamed directly, while enum-to-string maps pass through a TextMap and so
 * share the string dictionary's layout. The two enum readers treat a strange name differently: one
 * throws, the other drops the entry.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "backend/extensions/misc_extensions.h"
#include "backend/utility/binary_io.h"
#include "engine/core/enum.h"

// Small maps in binary files: an int32 count, then key and value of each entry. An enumeration's key is its name.

namespace zarvo::common::utility {

namespace detail {

// Finds the name by numeric value, so a combination of flags without an entry of its own throws.
// If two entries share a value, the first one's name is written.
template <engine::NamedEnum Key>
std::string KeyName(Key key) {
  const auto& entries = DescribeEnum(key).Entries();
  const auto entry = std::ranges::find(entries, static_cast<std::int64_t>(key), &engine::EnumTable::Entry::value);
  if (entry == entries.end()) throw platform::IoError("Key is not enum constant");
  return entry->name;
}

}  // namespace detail

inline void WriteStringStringDictionary(BinaryWriter& writer, const TextMap& dictionary) {
  writer.WriteCount(dictionary.size());
  for (const auto& [key, value] : dictionary) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
}

inline TextMap ReadStringStringDictionary(BinaryReader& reader) {
  TextMap dictionary;
  for (std::size_t left = reader.ReadCount(); left > 0; --left) {
    // The key needs its own statement: in an assignment the right side is evaluated first, so a
    // single expression would take the value for the key.
    const std::string key = reader.ReadString();
    // A repeated key keeps its last value.
    dictionary[key] = reader.ReadString();
  }
  return dictionary;
}

template <engine::NamedEnum Key>
void WriteEnumIntDictionary(BinaryWriter& writer, const engine::OrderedMap<Key, int>& dictionary) {
  writer.WriteCount(dictionary.size());
  for (const auto& [key, value] : dictionary) {
    writer.WriteString(detail::KeyName(key));
    writer.WriteInt32(value);
  }
}

/// Ignores the case of names, and throws `std::invalid_argument` for an unknown one.
template <engine::NamedEnum Key>
engine::OrderedMap<Key, int> ReadEnumIntDictionary(BinaryReader& reader) {
  engine::OrderedMap<Key, int> dictionary;
  for (std::size_t left = reader.ReadCount(); left > 0; --left) {
    const std::string name = reader.ReadString();
    const std::optional<Key> key = engine::ParseEnum<Key>(name);
    if (!key) throw std::invalid_argument("Not a member of the enumeration: " + name);
    dictionary[*key] = reader.ReadInt32();
  }
  return dictionary;
}

template <engine::NamedEnum Key>
void WriteEnumStringDictionary(BinaryWriter& writer, const engine::OrderedMap<Key, std::string>& dictionary) {
  // Naming the keys first means that a bad one throws before anything reaches the writer.
  TextMap named;
  for (const auto& [key, value] : dictionary) named[detail::KeyName(key)] = value;
  WriteStringStringDictionary(writer, named);
}

/// Skips an entry whose name is not exactly a member's.
template <engine::NamedEnum Key>
engine::OrderedMap<Key, std::string> ReadEnumStringDictionary(BinaryReader& reader) {
  engine::OrderedMap<Key, std::string> dictionary;
  // The whole dictionary is read before filtering, so skipped entries still leave the reader just
  // past its end.
  for (const auto& [name, value] : ReadStringStringDictionary(reader)) {
    if (const auto key = extensions::FindMember<Key>(name)) dictionary[*key] = value;
  }
  return dictionary;
}

}  // namespace zarvo::common::utility
