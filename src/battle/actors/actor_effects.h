#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ScreenFlash;
class Tile;

// What heroes and enemies do alike.

inline constexpr engine::Color StunTint{0, 0.5f, 1, 1};

/// The product in single precision, cut toward zero, as all of the battle's shares are.
inline int Scaled(int amount, float factor) { return static_cast<int>(static_cast<float>(amount) * factor); }
inline float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

/// Fades the flash from `color` to nothing, a step a frame.
engine::Routine FadeFlash(engine::Ref<ScreenFlash> flash, engine::Color color, int frames);

/// A burst of snow under `holder`, unless `last` still shows.
void ShowSnowBurst(engine::Ref<engine::ParticleSystem>& last, engine::Object& holder, int low, int high);

/// Queues the lesson on what was just thrown onto `tile`.
void IntroduceThrownObject(const engine::Tween& flight, const engine::Ref<Tile>& tile, const std::string& titleKey,
                           const std::string& descriptionKey);

}  // namespace game
