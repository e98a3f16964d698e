#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

/// Shows the sprites `name`-1 to `name`-4 in turn, and then `last`.
engine::Tween PlayFlipBook(const engine::Ref<engine::SpriteRenderer>& renderer, std::string_view name,
                           engine::Sprite last = {});

}  // namespace game
