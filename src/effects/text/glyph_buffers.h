#pragma once

#include <functional>
#include <vector>

#include "engine/render/quad.h"

namespace engine {
class Label;
}

namespace game {

/// A working copy of a label's characters, through which effects move and colour them one at a time. A character is the
/// four vertices from its `vertexIndex`. With `stackEffect` an operation adds to what the step has already written;
/// without, it starts from the rest pose.
class GlyphBuffers {
 public:
  static constexpr int Corners = 4;

  engine::Vec2 GetCharCenter(int vertexIndex) const;
  void SetCharPosition(int vertexIndex, engine::Vec2 offset, bool stackEffect = false);
  /// `scale` is the distance that each corner moves away from the pivot, not a factor.
  void ScaleChar(int vertexIndex, engine::Vec2 pivot, float scale, bool stackEffect = false);
  /// Lowers the top corners by `share` of the way to the bottom ones.
  void FlattenChar(int vertexIndex, float share);
  void SetCharColor(int vertexIndex, engine::Color color);

 protected:
  using CharacterStep = std::function<void(int charIndex, int vertexIndex)>;

  bool HasVertices() const { return !vertOrigin.empty(); }
  /// Takes the rest pose and the colours afresh.
  void Load(engine::Label& label);
  /// Runs `step` for every visible character, and writes the result to the label.
  void Rewrite(engine::Label& label, const CharacterStep& step);

 private:
  std::vector<engine::Vec2> vertOrigin;
  std::vector<engine::Vec2> vertNew;
  std::vector<engine::Color32> colors;
};

}  // namespace game
