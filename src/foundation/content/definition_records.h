#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/stone_type.h"
#include "engine/render/sprite.h"
#include "foundation/content/quality.h"
#include "foundation/core/range.h"

namespace engine {
class Fields;
class JsonFields;
}  // namespace engine

// The authored records of heroes, items, monsters, chests, mines and boosters, shared as `std::shared_ptr<const T>`.
// `name` and `description` are text keys, and `fileName` is the authors' label. JSON keys are the member names after an
// underscore.

namespace game {

/// A card's stats at one level.
struct CardLevel {
  int level = 0;
  int health = 0;
  /// The chance of a critical hit.
  float crit = 0;
  int attackPower = 0;
  int healingPower = 0;

  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct HeroDefinition {
  using Level = CardLevel;

  int identifier = 0;
  std::string fileName;
  std::string templateName;
  std::string name;
  std::string description;
  StoneColor color = StoneColor::Null;
  /// Where the hero's death counter starts.
  int deathCount = 0;
  /// The stones to collect for a special stone, and its kind.
  int specialCount = 12;
  StoneType specialGem = StoneType::Empty;
  /// From level 1.
  std::vector<Level> levels;

  int Identifier() const { return identifier; }
  std::string ToString() const;
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct ItemDefinition {
  using Level = CardLevel;

  int identifier = 0;
  std::string fileName;
  std::string iconName;
  std::string name;
  std::string description;
  Quality quality = Quality::Invalid;
  /// From level 1.
  std::vector<Level> levels;
  /// Kept once found.
  mutable engine::Sprite icon;

  int Identifier() const { return identifier; }
  engine::Sprite Icon() const;
  std::string ToString() const;
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct MonsterDefinition {
  struct ThrownBlock {
    /// Turns between two throws.
    int creation = 0;
    /// The block's template.
    std::string asset;

    void Bind(engine::Fields& fields);
    void BindJson(engine::JsonFields& fields);
  };

  int identifier = 0;
  std::string fileName;
  std::string iconName;
  std::string undiscoveredIconName;
  std::string templateName;
  std::string name;
  Quality quality = Quality::Invalid;
  std::string description;
  int health = 0;
  int attackPower = 0;
  /// The colours whose shots it blocks.
  StoneColor immunity = StoneColor::Null;
  /// Turns between attacks; from 100 on the counter is hidden.
  int turns = 0;
  /// Listed among the dragons to hunt.
  bool tracked = false;
  std::vector<ThrownBlock> blocks;
  // Kept once found
  mutable engine::Sprite icon;
  mutable engine::Sprite undiscoveredIcon;

  int Identifier() const { return identifier; }
  engine::Sprite Icon() const;
  engine::Sprite UndiscoveredIcon() const;
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

/// Some chests are put together at run time, by classes derived from this.
struct ChestDefinition {
  int identifier = 0;
  std::string fileName;
  std::string iconName;
  std::string name;
  std::string description;
  /// -1 for a chest without a timer.
  int secondsToUnlock = 0;
  int keysToOpen = 0;

  // Amounts, both ends included
  IntRange gold;
  IntRange diamonds;
  IntRange commonCards;
  IntRange rareCards;
  IntRange epicCards;
  IntRange legendaryCards;

  // The chances of holding any
  float diamondsPerc = 0;
  float rarePerc = 0;
  float epicPerc = 0;
  float legendaryPerc = 0;

  // How many different cards share each amount
  int numCommonCards = 0;
  int numRareCards = 0;
  int numEpicCards = 0;
  int numLegendaryCards = 0;

  int scaled = 0;

  // Kept once found
  mutable engine::Sprite icon;
  mutable engine::Sprite iconTop;
  mutable engine::Sprite iconBottom;
  mutable engine::Sprite iconLight;

  int Identifier() const { return identifier; }
  bool IsScaled() const { return scaled == 1; }
  const ChestDefinition& GetScaled() const { return *this; }
  std::shared_ptr<ChestDefinition> Clone() const { return std::make_shared<ChestDefinition>(*this); }
  /// A copy whose common cards are fixed at the upper or the lower end of their range.
  std::shared_ptr<ChestDefinition> ThisIsTerrible(bool to) const;

  // The closed chest, and the layers of the open one
  engine::Sprite Icon() const;
  engine::Sprite IconTop() const;
  engine::Sprite IconBottom() const;
  engine::Sprite IconLight() const;

  std::string ToString() const;
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct MiningDefinition {
  int islandID = 0;
  int amount = 0;
  /// 0 gold, 1 gems, 2 experience, 3 cards, 4 boosters.
  int rewardType = 0;
  /// In energy.
  int cost = 0;
  int durationInMinutes = 0;

  int Identifier() const { return islandID; }
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct BoosterDefinition {
  int identifier = 0;
  std::string iconName;
  std::string name;
  std::string description;
  std::string stoneTemplate;
  /// Its name in analytics events.
  std::string trackingName;
  /// The kind of that template's stone.
  StoneType stoneType = StoneType::Empty;
  /// Kept once found.
  mutable engine::Sprite icon;

  int Identifier() const { return identifier; }
  engine::Sprite Icon() const;
  std::shared_ptr<BoosterDefinition> Clone() const { return std::make_shared<BoosterDefinition>(*this); }
  std::string ToString() const;
  void Bind(engine::Fields& fields);
  void BindJson(engine::JsonFields& fields);
};

struct BoosterProductPackDefinition {
  std::vector<int> boosterIdentifiers;
  /// Of each booster.
  int amount = 1;
  int gemCost = 100;
  std::string name;
  std::string description;
  engine::Sprite icon;
  bool visibleInStore = true;

  int TotalAmount() const { return amount * static_cast<int>(boosterIdentifiers.size()); }
  void Bind(engine::Fields& fields);
};

}  // namespace game
