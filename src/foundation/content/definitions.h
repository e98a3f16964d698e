#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/content/definition_records.h"
#include "foundation/content/story_mode_database.h"

namespace game {

template <class T>
using DefinitionList = std::vector<std::shared_ptr<const T>>;

/// Finds records by identifier. Of two with the same one, the earlier wins.
template <class T>
class DefinitionDatabase {
 public:
  DefinitionDatabase() = default;
  explicit DefinitionDatabase(const DefinitionList<T>& elements) {
    for (const auto& element : elements) {
      if (element) index.emplace(element->Identifier(), element);
    }
  }

  /// Null for an unknown identifier.
  std::shared_ptr<const T> WithID(int identifier) const {
    const auto found = index.find(identifier);
    return found == index.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<int, std::shared_ptr<const T>> index;
};

struct Database {
  DefinitionList<HeroDefinition> heroList;
  DefinitionList<ItemDefinition> itemList;
  DefinitionList<MonsterDefinition> monsterList;
  DefinitionList<ChestDefinition> chestList;
  DefinitionList<MiningDefinition> miningList;

  DefinitionDatabase<HeroDefinition> heroes{heroList};
  DefinitionDatabase<ItemDefinition> items{itemList};
  DefinitionDatabase<MonsterDefinition> monsters{monsterList};
  DefinitionDatabase<ChestDefinition> chests{chestList};
  DefinitionDatabase<MiningDefinition> minings{miningList};

  // Each replaces one list and its index; given none, it warns and changes nothing
  void UpdateHeroes(const std::optional<DefinitionList<HeroDefinition>>& list);
  void UpdateItems(const std::optional<DefinitionList<ItemDefinition>>& list);
  void UpdateChests(const std::optional<DefinitionList<ChestDefinition>>& list);

  // The JSON form: {"elements": [...]}
  /// Replaces the five lists by their JSON forms, or by nothing where there is none. The indexes stay as they are.
  void Load();
  /// Reads `path`.json in the content folder; nothing when there is no such file.
  template <class T>
  static std::optional<DefinitionList<T>> LoadDatabase(std::string_view path) {
    const auto json = ReadResource(path);
    return json ? std::optional(LoadDatabaseElement<T>(*json)) : std::nullopt;
  }
  template <class T>
  static DefinitionList<T> LoadDatabaseElement(std::string_view json);

 private:
  static std::optional<std::string> ReadResource(std::string_view path);
};

struct BoosterDatabase {
  DefinitionList<BoosterDefinition> boosterList;
  DefinitionList<BoosterProductPackDefinition> boosterProductPackList;

  DefinitionDatabase<BoosterDefinition> boosters{boosterList};
};

/// All that is authored under content/definitions/.
struct Definitions {
  /// Read on first use. Throws `engine::ContentError` for faulty content.
  static Definitions& Get();
  /// Forgets what was read, as a new run does.
  static void Reload();

  // Each gives null for an unknown identifier
  std::shared_ptr<const HeroDefinition> HeroWithID(int id) const { return database.heroes.WithID(id); }
  std::shared_ptr<const ItemDefinition> ItemWithID(int id) const { return database.items.WithID(id); }
  std::shared_ptr<const MonsterDefinition> MonsterWithID(int id) const { return database.monsters.WithID(id); }
  std::shared_ptr<const ChestDefinition> ChestWithID(int id) const { return database.chests.WithID(id); }
  std::shared_ptr<const BoosterDefinition> BoosterWithID(int id) const { return boosterDatabase.boosters.WithID(id); }
  std::shared_ptr<const BoosterDefinition> BoosterWithStoneType(StoneType type) const;

  Database database;
  BoosterDatabase boosterDatabase;
  StoryModeDatabase storyModeDatabase;

 private:
  static std::optional<Definitions>& Read();
};

}  // namespace game
