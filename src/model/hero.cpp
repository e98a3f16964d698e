/*
 * Gives a hero card its figures and its looks. Figures come from the definition's row for the
 * card's level, looks and colour from the battle template that the definition names, and both
 * paths go through Definition(). Levels count from 1 and rows from 0, while the upgrade tables are
 * indexed by the level itself.
 */
#include "model/hero.h"

#include <algorithm>

#include "battle/actors/hero.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "model/model.h"
#include "model/player.h"

namespace game::model {

namespace {

/// Heroes have no quality, and rise as common cards do.
constexpr int UpgradeColumn = static_cast<int>(Quality::Common);
constexpr int LastLook = 2;

engine::Ref<game::Hero> BattleTemplate(const Hero& card) {
  return ContentManager::GetTemplate<game::Hero>(card.Definition()->templateName);
}

// Whole division, capped at look 2. If the step were 5, level 4 would give 0, level 9 would give
// 1, and level 10 and above 2.
int LookAt(int level) { return std::min(level / Config::NewAvatarEach, LastLook); }

}  // namespace

Hero::Hero(Shared<const HeroDefinition> definition) : HeroIdentifier(definition->identifier), definition(definition) {}

Shared<const HeroDefinition> Hero::Definition() const {
  // A lookup that fails is not remembered, so the next call tries again.
  if (!definition) definition = GameManager::HeroWithID(HeroIdentifier);
  if (!definition) Log::w("Game.Model.Hero: _definition is null");
  return definition;
}

void Hero::PostDeserialize(Model& model) { definition = model.GetDefinitions().HeroWithID(HeroIdentifier); }

// Level 1 is row 0. The check in at() refuses a level outside the rows, so PreviousLevel needs
// level 2 or more, and NextLevel needs HasNextLevel.
const CardLevel& Hero::Row(int level) const { return Definition()->levels.at(level - 1); }

bool Hero::HasNextLevel() const { return Level < std::ssize(Definition()->levels); }

int Hero::RequiredCardsForNextLevel() const { return Config::UpgradeCardsRequired.at(Level)[UpgradeColumn]; }

int Hero::RequiredGoldForNextLevel() const { return Config::UpgradeGoldRequired.at(Level)[UpgradeColumn]; }

int Hero::AttackPowerBase() const {
  // The multiplier is the current team's, so the figure changes with the team even for a hero
  // outside it.
  const float multiplier = GameManager::Team()->DamageMultiplier();
  return Utils::RoundTo(multiplier * static_cast<float>(CurrentLevel().attackPower), 2);
}

engine::Sprite Hero::GetAvatar(int level) const { return BattleTemplate(*this)->avatar.at(LookAt(level)); }

engine::Sprite Hero::GetLockedAvatar(int level) const { return BattleTemplate(*this)->avatarLocked.at(LookAt(level)); }

engine::Sprite Hero::GetHeroDiamonsGlow() const { return BattleTemplate(*this)->specialDiamondGlow; }

StoneColor Hero::GetHunterColor() const { return BattleTemplate(*this)->color; }

int Hero::GetStoneLevel() const {
  return std::clamp(Level / Config::NewAvatarEach, 0, Config::MaxSpecialStoneLevel - 1);
}

}  // namespace game::model
