#pragma once

#include "board/stone_color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Shows a shot glancing off an enemy that is immune to it, in the colour of the hero who fired it.
class DeflectSystem : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// A colour that is not one of the six shows with no material of its own.
  void Emit(int n, StoneColor color);

  /// Blue, green, red, yellow, purple and orange, in the order of the colours' bits.
  engine::Material material01;
  engine::Material material02;
  engine::Material material03;
  engine::Material material04;
  engine::Material material05;
  engine::Material material06;

 private:
  void Awake() override;

  engine::Ref<engine::ParticleSystem> psystem;
};

}  // namespace game
