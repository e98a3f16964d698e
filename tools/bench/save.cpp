/*
 * Times saving a player who owns every listed hero and item and has won each level. The record is
 * filled once before the timed loop, so only Save is measured.
 */
#include <benchmark/benchmark.h>

#include "flow/game_manager.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/quest_states.h"

namespace {

using namespace game::model;
using game::GameManager;
namespace Config = game::Config;

// Each call makes a new quest and a new state, so no two levels share one.
template <class State>
Shared<Quest> QuestWith() {
  const auto quest = Make<Quest>();
  quest->CurrentState = Make<State>();
  return quest;
}

void WinEverything(PlayerManager& manager) {
  for (const auto& hero : Model::GetDefinitions().database.heroList) manager.AddHeroCard(hero, 1);
  for (const auto& item : Model::GetDefinitions().database.itemList) manager.AddItemCard(item, 1);
  for (int id = 1; id <= Config::NumIslands * Config::NumLevelPerIsland; ++id) {
    // The map and `level` hold the same object, so the fields set below end up in the player's
    // progress.
    const auto level = manager.Player()->Progress[id] = Make<Level>();
    level->ID = id;
    level->Won = level->ClaimedReward = true;
    level->Quests = {QuestWith<CompleteLevelQuestState>(), QuestWith<MoveLengthQuestState>(),
                     QuestWith<WinInTurnsQuestState>()};
  }
}

/// With the copy into the ring of backups.
void SaveVeteran(benchmark::State& state) {
  GameManager::EnsureExists();
  WinEverything(*GameManager::PlayerManager());
  for (auto _ : state) GameManager::PlayerManager()->Save();
  // Read after the last save, in units of 1000 bytes: 52300 bytes show as 52.3.
  state.counters["file kB"] = static_cast<double>(platform::FileSize(SaveFiles::Current())) / 1000;
}
BENCHMARK(SaveVeteran)->Name("save.160_levels_won")->Unit(benchmark::kMillisecond);

}  // namespace
