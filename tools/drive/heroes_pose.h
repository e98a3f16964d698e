#pragma once

#include "drive/ready_game.h"

namespace game {
class HeroMenu;
}

namespace drive {

/// Starts the game and turns to the heroes page.
game::HeroMenu& OpenHeroes(const Preparation& prepare = {});
/// Turns the running game to the heroes page.
game::HeroMenu& ShowHeroes();

/// Scrolls the heroes page until the object at that path is in the middle of the screen.
void ScrollHeroesTo(std::string_view path);

}  // namespace drive
