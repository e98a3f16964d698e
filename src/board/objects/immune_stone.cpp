/*
 * Turns the colour of a stone that goes off into a kind of immunity and hands it to the heroes in
 * reach. With the default Team, a red stone gives Shield to all the battle's heroes, whatever
 * their own colour.
 */
#include "board/objects/immune_stone.h"

#include "battle/actors/hero.h"
#include "board/objects/stone.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ImmuneStone);

void ImmuneStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("Percentage", Percentage);
  fields("Turns", Turns);
  fields("ApplyTo", ApplyTo);
}

void ImmuneStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayImmuneStone(owner); }

Hero::ImmunityType ImmuneStone::GetTypeByColor(StoneColor color) {
  switch (color) {
    case StoneColor::Red: return Hero::ImmunityType::Shield;
    case StoneColor::Purple: return Hero::ImmunityType::Stealth;
    // Other colours still reach AddImmunity, with the type None.
    default: return Hero::ImmunityType::None;
  }
}

void ImmuneStone::Apply() {
  for (const auto& hero : HeroesIn(ApplyTo)) hero->AddImmunity(Turns, Percentage, GetTypeByColor(parent->color));
  Burst();
}

}  // namespace game
