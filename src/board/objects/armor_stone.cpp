/*
 * Gives armour to the heroes within the stone's radius, in an amount worked out from the level of
 * the stone's own hero.
 */
#include "board/objects/armor_stone.h"

#include "battle/actors/hero.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/utils.h"
#include "model/hero.h"
#include "model/hero_equip.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ArmorStone);

void ArmorStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("BaseArmor", BaseArmor);
  fields("LevelScaling", LevelScaling);
  fields("ApplyTo", ApplyTo);
}

void ArmorStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayArmorStone(owner); }

int ArmorStone::CalculateArmor() const {
  const auto owner = GetHero();
  // With the default values and a level 2 hero, 1.25 squared times 200 gives 312.5, which is then
  // rounded in steps of 10.
  return owner ? Utils::RoundTo(std::pow(LevelScaling, static_cast<float>(owner->Model->Hero()->Level)) * BaseArmor, 10)
               : 0;
}

void ArmorStone::Activate(IntPosition pos, int selectedIndex) {
  surroundings::PlaySound(Format(Sound::Game_SpecialAbility, "Yellow"));
  HeroStone::Activate(pos, selectedIndex);
}

void ArmorStone::Apply() {
  // Without an owner there is neither armour nor a burst.
  if (!GetHero()) return;
  for (const auto& hero : HeroesIn(ApplyTo)) {
    hero->MaxArmorFromStone(*this);
    // Every receiver gets the same amount, since the owner's level counts and not the receiver's.
    hero->AddArmor(CalculateArmor());
  }
  Burst(100);
}

}  // namespace game
