#pragma once

#include <vector>

#include "effects/screen/background_island.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
class RandomSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IslandAssets;

/// A level's backdrop: the sky, the ground behind the board, and a floating island for each wave.
class Background : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<IslandAssets> Assets() const { return assets; }
  void SetAssets(engine::Ref<IslandAssets> value) { assets = std::move(value); }

  /// Lays it out, once its assets are set. The sky's flip is drawn first; then `level` seeds the general random source,
  /// so that a level always has the same islands and props, and whatever draws from that source later goes on from
  /// there.
  void SetInWorld(int level);
  /// A gust, for when the islands move on.
  void SetIslandMovementEffect();

  /// In wave order.
  std::vector<BackgroundIsland> islands;
  engine::Ref<engine::Object> bgBottom;

 private:
  void Awake() override;
  void FitToSafeArea() const;
  void AlignBackgroundTop() const;
  void ArrangeIslands(engine::RandomSource& random);
  engine::Routine StopMovementParticles();

  engine::Ref<engine::SpriteRenderer> bgTop;
  std::vector<engine::Template<>> props;
  engine::Ref<engine::ParticleSystem> movementParticles;
  engine::Ref<IslandAssets> assets;
};

}  // namespace game
