/*
 * Moves a swell along a label by changing delta in a tween, while ModifyMesh pushes out the
 * vertices of the characters within range of it.
 */
#include "effects/text/scale_effect.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ScaleEffect);

void ScaleEffect::Bind(Fields& fields) {
  fields("magnitud", magnitud);
  fields("range", range);
  fields("delta", delta);
  fields("time", time);
}

void ScaleEffect::Animate(int loops) {
  // The text is measured as the sweep goes: a label shown together with its swell is given its words only then.
  const Tween sweep = tween::Value(this, 0, 1, time, [this](float progress) {
    const auto length = static_cast<float>(Utf8Length(Host().Get<Label>()->Text()));
    // With five characters and a range of 2, delta runs from -2 to 7, so no character is swollen
    // at either end.
    delta = -range + progress * (length + 2 * range);
  });
  // The loops belong to the sweep alone, so the pause comes once, before the first.
  tween::Sequence(this).AppendInterval(0.25f).Append(sweep.SetLoops(loops));
}

void ScaleEffect::ModifyMesh(std::vector<Vertex>& vertices) {
  constexpr std::size_t PerCharacter = 6;
  for (std::size_t index = 0; index < vertices.size() / PerCharacter; ++index) {
    const float distance = std::abs(delta - static_cast<float>(index));
    // This also keeps a range of 0 from reaching the division below.
    if (distance >= range) continue;
    const auto character = std::span(vertices).subspan(index * PerCharacter, PerCharacter);
    Vec2 center;
    // The centre has to be complete before any vertex moves, or the later ones would be pushed
    // from a shifted point.
    for (const Vertex& vertex : character) center += vertex.position / float{PerCharacter};
    for (Vertex& vertex : character)
      vertex.position += Normalized(vertex.position - center) * magnitud * (1 - distance / range);
  }
}

}  // namespace game
