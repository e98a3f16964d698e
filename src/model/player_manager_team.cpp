/*
 * Changes the player's team: who is in it, what they carry and how it gains levels. Changes to
 * slots mark the player dirty, save and then raise events, so listeners run after the save.
 * Experience goes through the team, and a gained level leads to RewardTeamLevel, which may also
 * start store offers.
 */
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"

namespace game::model {

void PlayerManager::AddHeroToTeamIfPossible(const Shared<Hero>& hero) {
  auto& slots = player->Team->MemberHeroes;
  // A team holds at most one hero of each colour; a second one, or one beyond the size limit, is
  // passed over silently.
  if (IndexInTeamOfMemberHeroWithColor(hero->Definition()->color) >= 0 ||
      slots.size() >= Config::MaxNumberOfTeamMembers)
    return;
  slots.push_back(Make<HeroEquip>(hero, nullptr));
  OnTeamMembersChanged.Raise(*player);
}

void PlayerManager::GiveTeamExperience(int experience) {
  // Level is read after the grant, so the reward is for the level just reached.
  if (player->Team->GrantExperience(experience)) RewardTeamLevel(player->Team->Level);
  Save();
  OnTeamExperienceChanged.Raise(*player, experience);
  OnEnergyChanged.Raise(*player);
}

void PlayerManager::GiveTeamExperienceLevelByLevel(int experience) {
  // Lives until the method returns, and so spans the Save of each call below. The loop grants 0
  // experience to use up points already earned, so each level gets its own reward.
  const SaveTogether saved(*this);
  GiveTeamExperience(experience);
  while (player->Team->CanBeLeveledUp()) GiveTeamExperience(0);
}

void PlayerManager::RewardTeamLevel(int level) {
  Log::d("Diing! Hey, Gratz mon!");
  // Counted from the minimum level: a minimum of 5 and a recurrence of 3 would give levels 5, 8
  // and 11.
  if (level >= Config::SpecialOfferMinLevel &&
      (level - Config::SpecialOfferMinLevel) % Config::SpecialOfferRecurringLevel == 0) {
    GiveSpecialOffer(Config::SpecialOfferDuration, StoreOfferReason::TeamExperience, 1);
  }
  // Counted from zero instead: a minimum of 5 and a step of 2 would give 6, 8 and 10.
  if (level >= Config::SpecialEnergyPackMinLevel && level % Config::SpecialEnergyPackEveryOther == 0) {
    GiveSpecialOfferEnergyPack(Config::SpecialOfferDuration, StoreOfferReason::TeamExperience, 1);
  }
  GrantDiamonds(Config::LevelUpDiamonds, "Battle");
  player->SetDirty();
  RefundAllEnergy();
  GameManager::LogAnalyticsEvent("TeamLevelUpgrade", {{"Level", std::to_string(level)}});
}

void PlayerManager::EquipItemOnHeroEquip(Shared<Item> item, Shared<HeroEquip> slot) {
  slot->SetEquippedItem(std::move(item));
  player->SetDirty();
  Save();
  OnItemListChanged.Raise(*player);
  OnTeamMembersChanged.Raise(*player);
}

void PlayerManager::UnequipItem(Shared<Item> item) {
  if (const auto slot = item->GetHeroEquip()) {
    // A null item empties the slot, with the same save and events as equipping.
    EquipItemOnHeroEquip(nullptr, slot);
  } else {
    Log::w("Item %@ is not equipped!", *item);
  }
}

bool PlayerManager::CanUseHeroOnHeroEquip(const Shared<Hero>& hero, const Shared<HeroEquip>& slot) {
  return hero->Definition()->color == slot->Hero()->Definition()->color;
}

// A hero of another colour than the slot's present one is refused silently, which keeps the
// colours in the team unchanged. Unless dontUnequipItem is set, the slot also loses its item.
void PlayerManager::UseHeroOnHeroEquip(Shared<Hero> hero, Shared<HeroEquip> slot, bool dontUnequipItem) {
  if (!CanUseHeroOnHeroEquip(hero, slot)) return;
  slot->SetHero(std::move(hero));
  if (!dontUnequipItem) slot->SetEquippedItem(nullptr);
  player->SetDirty();
  Save();
  OnHeroListChanged.Raise(*player);
  OnItemListChanged.Raise(*player);
  OnTeamMembersChanged.Raise(*player);
}

// Slots without a hero are skipped, and -1 means that no member has the colour.
int PlayerManager::IndexInTeamOfMemberHeroWithColor(StoneColor color) const {
  const auto& slots = player->Team->MemberHeroes;
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (const auto hero = slots[i]->Hero(); hero && hero->Definition()->color == color) return i;
  }
  return -1;
}

float PlayerManager::AverageHeroLevel() const {
  const auto& slots = player->Team->MemberHeroes;
  int sum = 0;
  for (const auto& slot : slots) sum += slot->Hero()->Level;
  // Divides as floats, so levels 3 and 4 average 3.5; an empty team gives 0 without dividing.
  return slots.empty() ? 0 : static_cast<float>(sum) / static_cast<float>(slots.size());
}

}  // namespace game::model
