/*
 * Asks for the Sound on each call and drops the name when there is none.
 */
#include "ui/interface_sound.h"

#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

void PlayInterfaceSound(std::string_view name) {
  if (const engine::Ref<Sound> sound = GameManager::Sound()) sound->Play(name);
}

}  // namespace game
