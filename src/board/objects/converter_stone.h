#pragma once

#include <optional>
#include <vector>

#include "board/objects/special_stone.h"
#include "board/stone_color.h"
#include "engine/render/sprite.h"

namespace game {

class Tile;

/// Paints its neighbours in its own colour while it is in a chain, and for good when that chain is released.
class ConverterStone : public SpecialStone {
 public:
  void Bind(engine::Fields& fields) override;
  BOFlags GetFlags() const override { return BOFlags::Special | BOFlags::Selectable | BOFlags::CanFall; }
  void ActivateLabel() override;

 private:
  struct Paint {
    StoneColor color;
    engine::Sprite sprite;
    engine::Sprite spriteSelected;
  };
  /// What was done to one neighbour. Each change keeps its own stone: the neighbours may have moved, fallen out or
  /// been reused since, and a walk over the cells as they are now would hand the old looks to the wrong stones.
  struct Change {
    engine::Ref<Stone> stone;
    int life;
    int addedMultiplier = 0;
    std::optional<Paint> oldPaint;
  };

  void Awake() override;
  void OnEnableStone() override;
  engine::Routine OnSelected() override;
  void OnDeselected() override;
  void Activate(IntPosition, int) override;

  void ChangeNeighbours();
  void ChangeColor(const Tile& tile);
  static void ResetColor(const Change& change);
  void ResetParticles();

  /// The look of a plain stone of its colour.
  engine::Sprite normal;
  engine::Sprite normalSelected;
  /// Less one, it is added to the neighbours' base multipliers.
  int multiplier = 1;

  std::vector<Change> changes;
  std::vector<engine::Ref<engine::ParticleSystem>> sparkleSystems;
  int sparkleSystemIndex = 0;
};

}  // namespace game
