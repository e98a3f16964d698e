/*
 * Reads the authored definition files into typed lists and finds records in them. Get builds
 * everything on its first call, with one ReadList per section, and keeps it in a static optional
 * that Reload empties. Apart from this, a Database can load lists from JSON files of their own, or
 * have a list and its index replaced together. Records are shared pointers to const, so one
 * already handed out outlives the list it came from.
 */
#include "foundation/content/definitions.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/json_binding.h"
#include "engine/scene/fields.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "platform/files.h"

namespace game {
namespace {

template <class T>
struct DataWrapper {
  DefinitionList<T> elements;

  void BindJson(engine::JsonFields& fields) { fields("elements", elements); }
};

/// Joins the lists under `key` of all the files.
template <class T>
DefinitionList<T> ReadList(std::string_view key) {
  DefinitionList<T> list;
  for (const auto& file : engine::Content::Documents("definitions")) {
    // Names all eight sections, though this call reads just one, since a file may hold several of
    // them.
    file.value.AllowOnly({"heroes", "items", "monsters", "chests", "minings", "boosters", "boosterPacks", "story"});
    for (const engine::Data& entry : file.value[key].Items())
      list.push_back(std::make_shared<T>(engine::Read<T>(entry)));
  }
  return list;
}

template <class T>
void Update(DefinitionList<T>& list, DefinitionDatabase<T>& index, const std::optional<DefinitionList<T>>& update) {
  if (!update) return Log::w("arr is null. do not update.");
  list = *update;
  // Built anew from the new list, so identifiers that it lacks are no longer found.
  index = DefinitionDatabase<T>(list);
}

template <class T>
void LoadList(DefinitionList<T>& list, std::string_view path) {
  list = Database::LoadDatabase<T>(path).value_or(DefinitionList<T>());
}

}  // namespace

void Database::UpdateHeroes(const std::optional<DefinitionList<HeroDefinition>>& list) {
  Update(heroList, heroes, list);
}
void Database::UpdateItems(const std::optional<DefinitionList<ItemDefinition>>& list) { Update(itemList, items, list); }
void Database::UpdateChests(const std::optional<DefinitionList<ChestDefinition>>& list) {
  Update(chestList, chests, list);
}

template <class T>
DefinitionList<T> Database::LoadDatabaseElement(std::string_view json) {
  return engine::ParseJson<DataWrapper<T>>(json).elements;
}

// The header only declares this template, so a record type that other files load needs its own
// line here, or the program does not link.
template DefinitionList<HeroDefinition> Database::LoadDatabaseElement<HeroDefinition>(std::string_view);
template DefinitionList<ItemDefinition> Database::LoadDatabaseElement<ItemDefinition>(std::string_view);
template DefinitionList<MonsterDefinition> Database::LoadDatabaseElement<MonsterDefinition>(std::string_view);
template DefinitionList<ChestDefinition> Database::LoadDatabaseElement<ChestDefinition>(std::string_view);
template DefinitionList<MiningDefinition> Database::LoadDatabaseElement<MiningDefinition>(std::string_view);
template DefinitionList<BoosterDefinition> Database::LoadDatabaseElement<BoosterDefinition>(std::string_view);

std::optional<std::string> Database::ReadResource(std::string_view path) {
  const platform::Path file = engine::Content::Folder() / (std::string(path) + ".json");
  return platform::FileExists(file) ? std::optional(platform::ReadText(file)) : std::nullopt;
}

void Database::Load() {
  LoadList(heroList, Config::HeroDatabasePath);
  LoadList(itemList, Config::ItemDatabasePath);
  LoadList(monsterList, Config::MonsterDatabasePath);
  LoadList(chestList, Config::ChestDatabasePath);
  LoadList(miningList, Config::MiningDatabasePath);
}

Definitions& Definitions::Get() {
  std::optional<Definitions>& definitions = Read();
  if (!definitions) {
    // Only the lists are given; the indexes are filled by their default initializers, which read
    // the lists declared before them. When reading throws, the optional stays empty and the next
    // call starts afresh.
    definitions.emplace(Definitions{
        .database = {ReadList<HeroDefinition>("heroes"), ReadList<ItemDefinition>("items"),
                     ReadList<MonsterDefinition>("monsters"), ReadList<ChestDefinition>("chests"),
                     ReadList<MiningDefinition>("minings")},
        .boosterDatabase = {ReadList<BoosterDefinition>("boosters"),
                            ReadList<BoosterProductPackDefinition>("boosterPacks")},
        .storyModeDatabase = {ReadList<StoryModeDefinition>("story")},
    });
  }
  return *definitions;
}

// Destroys the object that Get refers to, so no such reference may be kept across this call.
void Definitions::Reload() { Read().reset(); }

std::optional<Definitions>& Definitions::Read() {
  [[clang::no_destroy]] static std::optional<Definitions> definitions;
  return definitions;
}

std::shared_ptr<const BoosterDefinition> Definitions::BoosterWithStoneType(StoneType type) const {
  const auto& list = boosterDatabase.boosterList;
  // There is no index by type, so this walks the list; the first booster in authored order wins.
  const auto found = std::ranges::find(list, type, &BoosterDefinition::stoneType);
  return found == list.end() ? nullptr : *found;
}

}  // namespace game
