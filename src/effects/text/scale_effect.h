#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace game {

/// Swells the characters of the UI label on its object, one after another.
class ScaleEffect : public engine::MeshModifier {
 public:
  void Bind(engine::Fields& fields) override;
  void ModifyMesh(std::vector<engine::Vertex>& vertices) override;

  void Animate(int loops);

  /// How far the corners move.
  float magnitud = 7;
  /// Half the width of the swell, in characters.
  float range = 2;
  /// The character at its centre; at first, before the text.
  float delta = -range;
  /// Seconds to a sweep.
  float time = 1;
};

}  // namespace game
