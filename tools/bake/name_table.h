#pragma once

#include <map>
#include <string>

#include "engine/data/data.h"

namespace bake {

/// Things of one kind, gathered from many files, whose names must be unique.
class NameTable {
 public:
  /// `kind` is a word for messages, such as "sprite".
  explicit NameTable(std::string kind) : kind(std::move(kind)) {}

  /// Fails at the origin of `value` when the name is taken.
  void Add(const std::string& name, const engine::Data& value);
  bool Has(const std::string& name) const { return entries.contains(name); }

  /// A map, sorted by name.
  engine::Data ToData() const;

 private:
  std::string kind;
  std::map<std::string, engine::Data> entries;
};

}  // namespace bake
