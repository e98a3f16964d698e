#pragma once

#include "battle/quests/quest_global_definition.h"
#include "battle/quests/quest_kind.h"

/// The kinds of an island's three quests, loaded as "IslandQuests/StarQuest", "IslandQuests/DefeatEnemies" and
/// "IslandQuests/DefeatEnemy" with the island's number. On a tutorial level they count nothing.
namespace game {

/// Win every quest of the island's eight levels: two bits for each level hold its stars, the first level lowest.
class StarQuest : public QuestKind<model::StarQuestState, QuestGlobalDefinition> {
 public:
  static constexpr int AllStars = 0xFFFF;

  int GetTotalCount() const override;
  int GetCurrentCount(const model::Quest& quest) const override;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  bool AttachesIn(const LevelState& level) const override;
  void ResetState(State& state) const override { state.LevelStars = 0; }
  void CompleteState(State& state) const override { state.LevelStars = AllStars; }
  bool CompleteIn(State& state) const override { return state.LevelStars >= AllStars; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Defeat so many of one monster on the island's levels; the count goes on past the goal.
class DefeatEnemyQuest : public QuestKind<model::DefeatEnemyQuestState, QuestGlobalDefinition> {
 public:
  void Bind(engine::Fields& fields) override;
  int GetTotalCount() const override { return KillCount; }
  int GetCurrentCount(const model::Quest& quest) const override;

  /// For authors only.
  int IslandID = 0;
  /// A monster's identifier.
  int EnemyID = 0;
  int KillCount = 1;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  bool AttachesIn(const LevelState& level) const override;
  void ResetState(State& state) const override { state.killCount = 0; }
  void CompleteState(State& state) const override { state.killCount = KillCount; }
  bool CompleteIn(State& state) const override { return state.killCount >= KillCount; }
  std::string Describe(const State& state, bool showProgress) const override;
};

}  // namespace game
