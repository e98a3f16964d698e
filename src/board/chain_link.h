#pragma once

#include "engine/render/line_renderer.h"

namespace game {

/// The line between two stones of the chain: a coloured band beneath them, and a bright core with a knot at each end
/// above.
class ChainLink : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Show(engine::Vec2 from, engine::Vec2 to, float widthMultiplier, engine::Color color);
  const engine::Material& SharedMaterial() const { return core->SharedMaterial(); }

 private:
  std::vector<engine::Ref<engine::LineRenderer>> bands;
  engine::Ref<engine::LineRenderer> core;
  engine::Ref<engine::Object> startKnot;
  engine::Ref<engine::Object> endKnot;
  /// Those parts of the knots that take the chain's colour.
  std::vector<engine::Ref<engine::Renderer>> halos;
};

}  // namespace game
