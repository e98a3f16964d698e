/*
 * Records what the player has been shown, as bits in `Progress` and as lists of IDs. The list
 * setters ask their own query first, so that no ID enters twice through them. The last two queries
 * also read the current player's state from `GameManager`.
 */
#include "model/tutorial_progress.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "model/player_manager.h"

namespace game::model {

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// IDs from `FirstDragonID` up all turn into `FirstDragonID`, and lower ones stay as they are.
// Query and setter must both go through this, or a recorded dragon would not be found again.
int EnemyKey(int enemyID) { return std::min(enemyID, Config::FirstDragonID); }

}  // namespace

bool TutorialProgress::Has(ProgressFlags flag) const { return HasAny(Progress, flag); }

void TutorialProgress::Set(ProgressFlags flag) { Progress |= flag; }

// The flags and the boosters keep their values.
void TutorialProgress::InitializeSpecials() {
  HeroSpecials = {};
  EnemySpecials = {};
}

bool TutorialProgress::IsHeroSpecialIntroduced(int heroID) const {
  // A list as long as the number of heroes answers yes for any ID, without a search.
  return HeroSpecials.size() == Config::NumberOfHeroes || Contains(HeroSpecials, heroID);
}

void TutorialProgress::SetHeroSpecialIntroduced(int heroID) {
  if (!IsHeroSpecialIntroduced(heroID)) HeroSpecials.push_back(heroID);
}

bool TutorialProgress::IsEnemySpecialIntroduced(int enemyID) const {
  return Contains(EnemySpecials, EnemyKey(enemyID));
}

void TutorialProgress::SetEnemySpecialIntroduced(int enemyID) {
  if (!IsEnemySpecialIntroduced(enemyID)) EnemySpecials.push_back(EnemyKey(enemyID));
}

bool TutorialProgress::IsBoosterIntroduced(int boosterID) const {
  return BoosterIdentifiers && Contains(*BoosterIdentifiers, boosterID);
}

void TutorialProgress::SetBoosterIntroduced(int boosterID) {
  // The query reads an absent list as "no booster shown", but the push below needs a list to
  // exist.
  if (!BoosterIdentifiers) BoosterIdentifiers.emplace();
  if (!IsBoosterIntroduced(boosterID)) BoosterIdentifiers->push_back(boosterID);
}

bool TutorialProgress::HasFinishedOnboarding() const {
  return GameManager::PlayerManager()->IsInTutorial() &&
         GameManager::Player()->TutsPlayed >= Config::LevelTutorialSteps;
}

bool TutorialProgress::ShowSpinWheel() const {
  return SpinWheelIntroduced() || GameManager::PlayerManager()->IsLevelCompleted(Config::IntroduceSpinWheel);
}

}  // namespace game::model
