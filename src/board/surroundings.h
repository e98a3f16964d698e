#pragma once

#include <optional>
#include <string_view>

#include "board/stone_color.h"
#include "engine/core/ref.h"

namespace game {
class Hero;
}

/// What the board asks of the battle and the scene. The board is built before the battle and plays without one, so each
/// of these has an answer for that case.
namespace game::surroundings {

void PlaySound(std::string_view name);

// Heroes
engine::Ref<Hero> HeroOfColor(StoneColor color);
/// Where stones of this colour fly to; nothing when their hero cannot fight.
std::optional<engine::Vec2> StoneDestination(StoneColor color);
bool HeroesAreReviving();
void HealHeroes(float percentage);

// The fight
void SplashFrontEnemy();
void AnnounceShuffle();
void LoseBattle();

}  // namespace game::surroundings
