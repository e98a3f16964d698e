#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/core/range.h"
#include "model/chest_open_result.h"

namespace game::model {

/// The draw of what a chest holds for a player. It grants nothing. A chest holds only cards that the player owns.
struct ChestRoll {
  /// The cards of one quality.
  struct Group {
    std::vector<CardPick> picks;
    /// What was left to chance after the picks had their equal shares.
    int remainder = 0;
  };

  /// A bonus counts only when neither of its ends is 0.
  ChestRoll(const Player& player, const ChestDefinition& chest, float multiplier, IntRange bonusGold,
            IntRange bonusCommonCards);

  /// All but the picks.
  ChestOpenResult currencies;
  /// By quality.
  std::array<Group, 4> groups;
};

}  // namespace game::model
