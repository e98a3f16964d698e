/*
 * Gathers named values and rejects a name that comes twice.
 */
#include "bake/name_table.h"

namespace bake {

void NameTable::Add(const std::string& name, const engine::Data& value) {
  // try_emplace keeps the first value of a taken name, so the message can tell where that one
  // stands.
  const auto [entry, added] = entries.try_emplace(name, value);
  if (!added) value.Fail("duplicate " + kind + " '" + name + "', first at " + entry->second.Where());
}

engine::Data NameTable::ToData() const {
  std::vector<engine::Data::Member> members;
  for (const auto& [name, value] : entries) members.push_back({name, value});
  return engine::Data::Map(std::move(members));
}

}  // namespace bake
