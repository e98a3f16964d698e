#pragma once

#include <string_view>

#include "flow/sound_names.h"

namespace game {

/// Silent during the first loading screen, whose popups open before there is a `Sound`.
void PlayInterfaceSound(std::string_view name);

}  // namespace game
