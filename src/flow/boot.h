#pragma once

namespace game {

void Boot();  // SEAM

}  // namespace game
