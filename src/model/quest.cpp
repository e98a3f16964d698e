/*
 * Carries out a quest's operations by passing the quest to its definition, which holds the rules,
 * along with the level state where needed. The flag didSubscribe keeps subscribing and
 * unsubscribing paired.
 */
#include "model/quest.h"

#include <utility>

#include "flow/game_manager.h"
#include "model/level.h"

namespace game::model {

void Quest::Initialize() { definition->Initialize(*this, GameManager::LevelState().get()); }

bool Quest::Subscribe() {
  // Sets the flag and tests its former value in one step, so a second call attaches nothing.
  if (std::exchange(didSubscribe, true)) return false;
  definition->Subscribe(*this, GameManager::LevelState().get());
  return true;
}

QuestDefinition::SubStatus Quest::Unsubscribe() {
  // Unknown means that there was no subscription to end; the definition is not asked.
  if (!std::exchange(didSubscribe, false)) return QuestDefinition::SubStatus::Unknown;
  return definition->Unsubscribe(*this, GameManager::LevelState().get());
}

void Quest::Reset() {
  if (didSubscribe) definition->Reset(*this);
}

void Quest::ForceComplete() { definition->ForceComplete(*this); }

std::string Quest::GetDescription(bool showProgress) const { return definition->GetDescription(*this, showProgress); }

// A quest not yet bound to a definition counts as neither completed nor failed.
bool Quest::Completed() const { return definition && definition->IsComplete(*this); }

bool Quest::Failed() const { return definition && definition->IsFailed(*this); }

std::string Quest::Description() const { return definition ? GetDescription(true) : std::string(); }

int Quest::Reward() const { return definition ? definition->Reward : 0; }

void Quest::Notify(bool complete) {
  // Without a running level nobody is told. Passing itself on requires that the quest is owned by
  // a shared pointer.
  if (const auto level = GameManager::CurrentLevel())
    (complete ? level->OnQuestCompleted : level->OnQuestFailed).Raise(shared_from_this());
}

}  // namespace game::model
