/*
 * Counts an island's quests across its levels, in a state kept for each quest. On levels below the
 * tutorial's numbers, Attach adds a listener to the battle that changes this state: stars are
 * rewritten at the level's end, kills are added as enemies fall. The current counts and the
 * progress texts are read back from the same state.
 */
#include "battle/quests/island_quests.h"

#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "model/level.h"
#include "model/player_manager.h"

namespace game {

namespace {

constexpr int BitsPerLevel = 2;
constexpr int StarsOfLevel = (1 << BitsPerLevel) - 1;

/// Island quests show their progress as a plain "3/24".
std::string Progress(int current, int total) { return engine::Format("{0}/{1}", current, total); }

bool IsIslandLevel(const LevelState& level) { return level.levelID < Config::TutorialMinLevel; }

// Adds up the two-bit fields, lowest level first: 0b1110 holds 2 for the first level and 3 for the
// second, so 5.
int CountStars(int levelStars) {
  int stars = 0;
  for (int level = 0; level < Config::NumLevelPerIsland; ++level)
    stars += (levelStars >> (BitsPerLevel * level)) & StarsOfLevel;
  return stars;
}

}  // namespace

void QuestGlobalDefinition::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields("RewardExperience", RewardExperience);
  fields("RewardGold", RewardGold);
  fields("RewardGems", RewardGems);
}

int StarQuest::GetTotalCount() const { return Config::NumLevelPerIsland * StarsOfLevel; }

int StarQuest::GetCurrentCount(const model::Quest& quest) const {
  const State* state = StateOf(quest);
  return state ? CountStars(state->LevelStars) : 0;
}

bool StarQuest::AttachesIn(const LevelState& level) const { return IsIslandLevel(level); }

void StarQuest::Attach(model::Quest& /*quest*/, State& state, LevelState& level) const {
  // The state is captured by reference and holds the subscription itself; the id and record are
  // copied, so the handler doesn't need `level` later.
  state.handlers +=
      level.battle->OnLevelCompleted.Add(&state, [&state, id = level.levelID, record = level.level](bool) {
        // Level numbers start at 1 and run on across islands: with eight levels each, level 11 is
        // its island's third, (11 - 1) % 8 = 2, so the shift is 4.
        const int shift = BitsPerLevel * ((id - 1) % Config::NumLevelPerIsland);
        const int stars = record ? record->CompletedQuests() & StarsOfLevel : 0;
        // Clears the level's two bits before writing, so a replay replaces its stars instead of
        // mixing with the old ones, and the other levels keep theirs.
        state.LevelStars = (state.LevelStars & ~(StarsOfLevel << shift)) | (stars << shift);
        GameManager::PlayerManager()->Save();
      });
}

std::string StarQuest::Describe(const State& state, bool showProgress) const {
  if (showProgress) return Progress(CountStars(state.LevelStars), GetTotalCount());
  return StringExtensions::LocalizedFormat("q_collect_stars", GetTotalCount(),
                                           StringExtensions::LocalizedString("stars"));
}

void DefeatEnemyQuest::Bind(engine::Fields& fields) {
  QuestGlobalDefinition::Bind(fields);
  fields("IslandID", IslandID);
  fields.Required("EnemyID", EnemyID);
  fields("KillCount", KillCount);
}

int DefeatEnemyQuest::GetCurrentCount(const model::Quest& quest) const {
  const State* state = StateOf(quest);
  return state ? state->killCount : 0;
}

bool DefeatEnemyQuest::AttachesIn(const LevelState& level) const { return IsIslandLevel(level); }

void DefeatEnemyQuest::Attach(model::Quest& /*quest*/, State& state, LevelState& level) const {
  // Saved with the next change, at the latest at the level's end.
  state.handlers += level.battle->OnEnemyDefeated.Add(&state, [this, &state](Enemy& enemy) {
    // Not capped at KillCount, so the progress text can read past the total.
    if (enemy.Identifier() == EnemyID) ++state.killCount;
  });
}

std::string DefeatEnemyQuest::Describe(const State& state, bool showProgress) const {
  if (showProgress) return Progress(state.killCount, KillCount);
  const auto monster = GameManager::MonsterWithID(EnemyID);
  const std::string name = StringExtensions::LocalizedString(monster ? monster->name : "");
  // A single kill has a text without a number.
  return KillCount < 2 ? StringExtensions::LocalizedFormat("q_defeat_x", name)
                       : StringExtensions::LocalizedFormat("q_defeat_x_times", KillCount, name);
}

}  // namespace game
