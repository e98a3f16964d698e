#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/core/pool_system.h"

namespace game {

/// Coins that burst out of a defeated enemy, bounce, and fly to the gold counter.
class LootSpawner : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// One coin's whole flight. The caller may replace its delay and append to it.
  engine::Tween Spawn();

  engine::Ref<engine::Object> destination;

 private:
  void Awake() override;
  float DefaultScale() const { return (scaleRange.x + scaleRange.y) / 2; }
  void AppendBounces(const engine::Tween& sequence, engine::Object& coin, engine::Vec2 landing) const;

  engine::Template<> coinPrefab;
  // Half the size of the ground on which coins land; its depth only lengthens their way
  float xRange = 1;
  float yRange = 1;
  float zDistance = 0;
  /// Of a coin that lands at the bottom of that ground, and at its top.
  engine::Vec2 scaleRange{1};

  // For a coin that crosses the whole ground
  float jumpPower = 0;
  float duration = 0;
  int numJumps = 0;
  /// How much of a bounce is left for the next.
  float jumpPercentage = 0;
  float delay = 0;
  float moveDuration = 0;
  engine::Ease moveEasing = engine::Ease::OutQuad;

  PoolSystem<engine::Object> lootPool;
};

}  // namespace game
