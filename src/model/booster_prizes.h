#pragma once

namespace game::model {

/// Whether the player has come far enough to win boosters.
bool CanWinBoosters();
/// The identifier of one of the boosters in play.
int DrawBooster();

}  // namespace game::model
