#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace game {

/// Shows the sprites `name`-1 to `name`-4 in turn, and then none.
void PlayFlipBook(const engine::Ref<engine::SpriteRenderer>& renderer, std::string_view name,
                  engine::Callback<> ended = {});

}  // namespace game
