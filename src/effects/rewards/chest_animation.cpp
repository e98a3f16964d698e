/*
 * Drives a chest through the triggers of its animator. Control comes back by message: the names
 * registered in Bind let a clip start, stop or emit particles and play the drop sound at the right
 * moment of its motion. The component keeps no state of its own about how many cards are left, so
 * the caller has to know which card is the last.
 */
#include "effects/rewards/chest_animation.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ChestAnimation);

void ChestAnimation::Bind(Fields& fields) {
  fields("steamSystem", steamSystem);
  fields("blobSystem", blobSystem);
  fields("animator", animator);
  fields("canvasGroup", canvasGroup);
  fields("chestTop", chestTop);
  fields("chestBottom", chestBottom);
  fields("chestClosed", chestClosed);
  fields("chestLight", chestLight);
  fields.Message("ShowParticles", this, &ChestAnimation::ShowParticles);
  fields.Message("StopParticles", this, &ChestAnimation::StopParticles);
  // A message carries its argument as text, so the count is parsed to an integer before it reaches
  // the particle system.
  fields.Message("EmitSteam", this, [this](const std::string& count) { EmitSteam(Data::Scalar(count).Int()); });
  fields.Message("EmitParticles", this, [this](const std::string& count) { EmitParticles(Data::Scalar(count).Int()); });
  fields.Message("PlaySoundDropChest", this, &ChestAnimation::PlaySoundDropChest);
}

void ChestAnimation::Appear() const { animator->SetTrigger("Appear"); }

void ChestAnimation::NextCard() const { animator->SetTrigger("NewCard"); }

void ChestAnimation::LastCard() const {
  // The last card sets the same trigger as the others, with Empty on top, so a caller uses
  // LastCard in place of NextCard, not after it.
  NextCard();
  animator->SetTrigger("Empty");
}

void ChestAnimation::ShowParticles() const { blobSystem->Play(); }

void ChestAnimation::StopParticles() const { blobSystem->Stop(); }

void ChestAnimation::EmitSteam(int particles) const { steamSystem->Emit(particles); }

void ChestAnimation::EmitParticles(int particles) const { blobSystem->Emit(particles); }

void ChestAnimation::PlaySoundDropChest() const {
  // Without a sound manager the chest drops silently.
  if (const auto sound = GameManager::Sound()) sound->Play(Sound::UI_Chest_Drop);
}

}  // namespace game
