/*
 * Sends a pooled coin from the spawner through ever smaller bounces to a random landing point, and
 * on to the destination. Spawn resets the coin and builds the sequence, AppendBounces adds the
 * hops, and the last step gives the coin back to the pool.
 */
#include "effects/rewards/loot_spawner.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(LootSpawner);

void LootSpawner::Bind(Fields& fields) {
  fields("coinPrefab", coinPrefab);
  fields("xRange", xRange);
  fields("yRange", yRange);
  fields("zDistance", zDistance);
  fields("scaleRange", scaleRange);
  fields("jumpPower", jumpPower);
  fields("duration", duration);
  fields("numJumps", numJumps);
  fields("jumpPercentage", jumpPercentage);
  fields("delay", delay);
  fields.Optional("destination", destination);
  fields("moveDuration", moveDuration);
  fields("moveEasing", moveEasing);
}

void LootSpawner::Awake() {
  constexpr int CoinsInAdvance = 10;
  lootPool = {coinPrefab.Original(), CoinsInAdvance, this};
}

Tween LootSpawner::Spawn() {
  const Ref<Object> coin = lootPool.Get();
  // A recycled coin still has the place, angle and scale of its last flight. It stays hidden until
  // the delay is over.
  coin->SetLocalScale(DefaultScale());
  coin->SetLocalPosition({});
  coin->SetLocalRotation(0);
  coin->SetActive(false);

  const Vec2 landing{Random().Range(-xRange, xRange), Random().Range(-yRange, yRange)};
  const Tween sequence = tween::Sequence(this).SetDelay(delay).AppendCallback([coin] { coin->SetActive(true); });
  AppendBounces(sequence, *coin, landing);

  // The binding is optional, but a destination must be set before Spawn. Its position is read
  // once, so the coin doesn't follow a later move.
  const Vec2 target = destination->Position();
  return sequence.Append(tween::Move(coin, target, moveDuration).SetEase(moveEasing))
      .Join(tween::Scale(coin, DefaultScale(), moveDuration).SetEase(moveEasing))
      .Join(tween::Rotate(coin, AngleOf(target - landing) - 90, moveDuration).SetEase(moveEasing))
      .AppendCallback([this, coin] { lootPool.Recycle(coin); });
}

void LootSpawner::AppendBounces(const Tween& sequence, Object& coin, Vec2 landing) const {
  const float farness = InverseLerp(-yRange, yRange, landing.y);
  const float landingScale = Lerp(scaleRange.x, scaleRange.y, farness);
  // Coins start at the centre, so a corner is half the ground's diagonal away: with ranges 3 and 4
  // and no depth, landing at (3, 4) gives 5 / 10 = 0.5, and so half the duration and jump power.
  const float reach =
      std::hypot(landing.x, landing.y, zDistance * (2 * farness - 1)) / (2 * std::hypot(xRange, yRange));

  // Dividing by the sum makes the shares add up to 1 for whatever number of jumps: 3 jumps at 0.5
  // weigh 1, 0.5 and 0.25, which gives shares of about 0.57, 0.29 and 0.14 and touchdowns at 0.57,
  // 0.86 and 1 of the way.
  const auto weight = [this](int bounce) { return std::pow(jumpPercentage, static_cast<float>(bounce)); };
  float total = 0;
  for (int bounce = 0; bounce < numJumps; ++bounce) total += weight(bounce);

  float covered = 0;
  for (int bounce = 0; bounce < numJumps; ++bounce) {
    const float share = weight(bounce) / total;
    const float seconds = duration * reach * share;
    covered += share;
    sequence.Append(tween::JumpLocal(coin, landing * covered, jumpPower * reach * share, 1, seconds))
        .Join(tween::Scale(coin, Lerp(DefaultScale(), landingScale, covered), seconds).SetEase(Ease::Linear));
  }
}

}  // namespace game
