/*
 * Binds an island's three quests to definitions named after its number, then subscribes, completes
 * or counts them as a group. Most calls go through LazyInit first and do nothing while a
 * definition is missing.
 */
#include "model/island.h"

#include <algorithm>
#include <array>

namespace game::model {

namespace {

/// The island's number completes each.
constexpr std::array QuestNames{"IslandQuests/StarQuest", "IslandQuests/DefeatEnemies", "IslandQuests/DefeatEnemy"};

}  // namespace

Island::Island(int id) : id(id), quests(QuestNames.size()) { LazyInit(); }

bool Island::LazyInit() {
  if (isInitialized) return true;
  quests.resize(QuestNames.size());
  for (std::size_t i = 0; i < quests.size(); ++i) {
    // A quest that is already there is kept and only bound again, so its progress survives. For
    // island 2 the first definition is "IslandQuests/StarQuest2".
    if (!quests[i]) quests[i] = Make<Quest>();
    quests[i]->SetDefinition(QuestDefinition::Load(QuestNames[i] + std::to_string(id)));
    if (!quests[i]->Definition()) return false;
    quests[i]->Initialize();
  }
  return isInitialized = true;
}

void Island::SubscribeAll() {
  if (!LazyInit()) return;
  for (const auto& quest : quests) quest->Subscribe();
}

std::vector<QuestDefinition::SubStatus> Island::UnsubscribeAll() {
  std::vector<QuestDefinition::SubStatus> statuses;
  // Runs without LazyInit, so a quest may be null here; it still gets an entry, which keeps the
  // statuses parallel to the quests.
  for (const auto& quest : quests)
    statuses.push_back(quest ? quest->Unsubscribe() : QuestDefinition::SubStatus::Unknown);
  return statuses;
}

void Island::ForceCompleteAll() {
  if (!LazyInit()) return;
  for (const auto& quest : quests) quest->ForceComplete();
}

int Island::GetClaimableCount() {
  if (!LazyInit()) return 0;
  return static_cast<int>(std::ranges::count_if(quests, [](const Shared<Quest>& quest) {
    const auto* state = quest->StateAs<Quest::StateGlobal>();
    return quest->Completed() && state && !state->claimed;
  }));
}

}  // namespace game::model
