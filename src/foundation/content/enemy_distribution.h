#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace game {

/// An aid to level authors: the monsters that belong on each island. No rule reads it.
struct EnemyDistribution {
  struct IslandSpawn {
    int id = 0;
    std::vector<int> enemyIds;

    void Bind(engine::Fields& fields) {
      fields("id", id);
      fields("enemyIds", enemyIds);
    }
  };

  int islandCount = 0;
  std::vector<IslandSpawn> islandSpawns;

  void Bind(engine::Fields& fields) {
    fields("islandCount", islandCount);
    fields("islandSpawns", islandSpawns);
  }
};

}  // namespace game
