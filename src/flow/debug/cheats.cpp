/*
 * Changes the player's progress in bulk, partly by writing to the records and partly through the
 * player manager. The two level cheats walk the levels, mark them as won, then complete the
 * tutorials and move the player to an island. Skipping the tutorial completes it in the same way,
 * then empties the collections and builds the starting set anew.
 */
#include "flow/debug/cheats.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "foundation/content/definitions.h"
#include "foundation/content/level_info.h"
#include "model/player_manager.h"

namespace game::cheats {

using model::Make;
using model::Shared;
using ProgressFlags = model::TutorialProgress::ProgressFlags;

namespace {

constexpr int TutorialHeroes[] = {1, 4, 11};
// Twice a power of two, less one, sets that bit and each bit below it: 2 * 8 - 1 = 15, or binary
// 1111. The flag named here must therefore be the highest one.
constexpr auto AllIntroductions =
    static_cast<ProgressFlags>(2 * static_cast<int>(ProgressFlags::BoostersMenuIntroduced) - 1);

// Completes the quests but pays nothing for them; their keys are left to the caller.
void WinWithAllQuests(model::Level& record) {
  record.LevelCompleted(/*won=*/true, /*rewardClaimed=*/true);
  for (const auto& quest : record.Quests) quest->ForceComplete();
}

void AwardBossKill(const LevelInfo& level) {
  if (level.IsBossLevel()) GameManager::PlayerManager()->AwardDragonKill(level);
}

// The exchange marks a completed quest as claimed while reading its old mark, so a second call on
// the same record adds 0 for it.
int ClaimQuestKeys(const model::Level& record) {
  int keys = 0;
  for (const auto& quest : record.Quests) {
    if (quest->Completed() && !std::exchange(quest->RewardClaimed, true)) keys += quest->Reward();
  }
  return keys;
}

bool IsYellow(const Shared<model::Hero>& hero) { return hero && hero->Definition()->color == StoneColor::Yellow; }

}  // namespace

void UnlockAllLevels() {
  for (const auto& [id, level] : GameManager::GameState().levels) {
    if (level->IsTutorial()) continue;
    WinWithAllQuests(*GameManager::PlayerManager()->GetLevelOrNew(*level, false));
    AwardBossKill(*level);
  }
  CompleteAllTutorials();
  GameManager::Player()->Island = GameManager::GameState().lastLevel / Config::NumLevelPerIsland;
}

void UnlockToLevel(int lastLevelID) {
  const auto rules = GameManager::PlayerManager();
  // The map cannot show an island below the first, nor the store one past the last: either would
  // fail at every start from then on.
  lastLevelID = std::clamp(lastLevelID, 0, GameManager::GameState().lastLevel);
  for (const auto& [id, level] : GameManager::GameState().levels) {
    // Leaving the loop here relies on the levels coming in ascending order of id.
    if (id > lastLevelID) break;
    const auto record = rules->GetLevelOrNew(*level, false);
    // A level whose reward was claimed before is passed over, so that running the cheat again does
    // not pay its quest keys or award its boss kill twice.
    if (record->ClaimedReward) continue;
    WinWithAllQuests(*record);
    rules->AddKeys(ClaimQuestKeys(*record));
    AwardBossKill(*level);
  }
  CompleteAllTutorials();
  // Rounds up: if an island had 10 levels, level 20 would give 2, level 21 would give 3 and level
  // 0 would give 0.
  GameManager::Player()->Island =
      lastLevelID / Config::NumLevelPerIsland + (lastLevelID % Config::NumLevelPerIsland != 0 ? 1 : 0);
}

void CompleteIslandQuests() {
  const auto& islands = GameManager::Player()->Islands;
  // The smaller of the two counts is the bound, so the index stays within the player's list even
  // when it is shorter than the number of islands.
  for (int i = 0; i < std::min<int>(islands.size(), Config::NumIslands); ++i) islands[i]->ForceCompleteAll();
}

void CompleteAllTutorials() {
  const auto player = GameManager::Player();
  player->TutsPlayed = Config::MaxTutorialStep;
  player->Tuts2Played = Config::LevelTutorialSteps;
  player->Tuts3Played = 2;
  player->TutsQuest = 1;

  model::TutorialProgress& progress = *player->TutorialProgress;
  progress.Progress = AllIntroductions;
  GameManager::PlayerManager()->ResetCardPacks();
  for (const auto& hero : player->Heroes) {
    if (!progress.IsHeroSpecialIntroduced(hero->HeroIdentifier))
      progress.SetHeroSpecialIntroduced(hero->HeroIdentifier);
  }
  for (const auto& monster : Definitions::Get().database.monsterList) {
    if (!monster->blocks.empty() && !progress.IsEnemySpecialIntroduced(monster->identifier)) {
      progress.SetEnemySpecialIntroduced(monster->identifier);
    }
  }
}

void GrantTutorialHeroes() {
  const auto rules = GameManager::PlayerManager();
  for (const int id : TutorialHeroes) {
    // A hero already owned gets no further card.
    if (!rules->HasHero(id)) rules->AddHeroCard(GameManager::HeroWithID(id), 1);
  }
}

void SkipTutorial() {
  // This runs while the old heroes are still listed, so that their specials are marked as
  // introduced.
  CompleteAllTutorials();
  model::Player& player = *GameManager::Player();
  player.Heroes.clear();
  player.Items.clear();
  player.Monsters.clear();
  player.TimeChests.clear();
  player.KeyChest = nullptr;
  player.Team = Make<model::Team>("");
  player.DailyEvent = Make<model::DailyEvent>();
  player.Progress = {};
  player.SpinWheel = Make<model::SpinWheel>();
  player.SetDirty();
  // The grants follow the clearing, which would otherwise take away what they add.
  GrantTutorialHeroes();
  GameManager::PlayerManager()->AddKeyChest();
}

void SwitchYellowHero() {
  const auto& slots = GameManager::Team()->MemberHeroes;
  // A slot without a hero gives null, which IsYellow turns down.
  const auto slot = std::ranges::find_if(slots, [](const auto& member) { return IsYellow(member->Hero()); });
  if (slot == slots.end()) return;

  const auto& heroes = GameManager::Player()->Heroes;
  const auto other =
      std::ranges::find_if(heroes, [&](const auto& hero) { return IsYellow(hero) && hero != (*slot)->Hero(); });
  // Only the first other yellow hero is tried; if it cannot take the slot, the team stays as it
  // is.
  if (other != heroes.end() && model::PlayerManager::CanUseHeroOnHeroEquip(*other, *slot)) {
    GameManager::PlayerManager()->UseHeroOnHeroEquip(*other, *slot, /*dontUnequipItem=*/true);
  }
}

}  // namespace game::cheats
