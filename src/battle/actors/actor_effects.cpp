/*
 * Holds effects that actors share: a fading screen flash, a snow burst and the tutorial for a
 * thrown object.
 */
#include "battle/actors/actor_effects.h"

#include "battle/battle.h"
#include "board/tutorial/board_tutorial_tile.h"
#include "effects/screen/fx_utils.h"
#include "effects/screen/screen_flash.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"

namespace game {

using namespace engine;

Routine FadeFlash(Ref<ScreenFlash> flash, Color color, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    flash->SetBlitColor(Lerp(color, Color::Clear(), Share(frame, frames)));
    co_await NextFrame();
  }
  // The loop stops short of clear: with 4 frames the shares are 0, 0.25, 0.5 and 0.75. This line
  // finishes the fade, and also clears the flash when `frames` is 0.
  flash->SetBlitColor(Color::Clear());
}

void ShowSnowBurst(Ref<ParticleSystem>& last, Object& holder, int low, int high) {
  // `last` is the caller's own reference, so the new burst is what the next call checks.
  if (!last) last = FXUtils::ShowSnowParticles(holder, low, high);
}

void IntroduceThrownObject(const Tween& flight, const Ref<Tile>& tile, const std::string& titleKey,
                           const std::string& descriptionKey) {
  const Ref<Battle> battle = GameManager::Battle();
  const auto lesson = ContentManager::GetItem<BoardTutorialTile>("BoardTutorialTile", battle);
  lesson->SetSpecialStone(flight, tile, titleKey, descriptionKey);
  battle->AddBoardTutorial(lesson);
}

}  // namespace game
