#pragma once

#include <vector>

#include "foundation/content/definition_records.h"
#include "model/fwd.h"

namespace game::model {

/// A hero's definition, an item's, or neither.
struct CardDefinition {
  explicit operator bool() const { return hero || item; }
  int Identifier() const { return hero ? hero->identifier : item->identifier; }
  const std::string& FileName() const { return hero ? hero->fileName : item->fileName; }
  const std::string& Name() const { return hero ? hero->name : item->name; }
  bool operator==(const CardDefinition&) const = default;

  Shared<const HeroDefinition> hero;
  Shared<const ItemDefinition> item;
};

/// The cards of one kind that a chest held.
struct CardPick {
  enum class CardType { Null, Item, Hero };

  CardType type = CardType::Null;
  int amount = 0;
  CardDefinition obj;
  /// Its place among the candidates of its quality.
  int index = 0;
};

/// What a chest gave.
struct ChestOpenResult {
  /// A card that was drawn in two qualities is listed once, with its first amount.
  std::vector<CardPick> picks;
  int baseGold = 0;
  float goldMultiplier = 1;
  int gold = 0;
  int gems = 0;
};

}  // namespace game::model
