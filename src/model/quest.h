#pragma once

#include <string>

#include "battle/quests/quest_definition.h"
#include "engine/core/event.h"
#include "model/fwd.h"

namespace game::model {

/// One objective of a level or an island: the saved progress, bound to the definition that holds its rules.
class Quest : public engine::Tracked, public std::enable_shared_from_this<Quest> {
 public:
  /// Saved progress. Each kind of quest has its own class, in quest_states.h.
  struct State : engine::Tracked {
    /// What the definition has attached to the running level. Not saved.
    engine::Subscriptions handlers;
    bool hasHandlers = false;
  };
  /// The progress of an island's quest.
  struct StateGlobal : State {
    bool dismissed = false;
    bool claimed = false;
  };

  Shared<const QuestDefinition> Definition() const { return definition; }
  void SetDefinition(Shared<const QuestDefinition> value) { definition = std::move(value); }
  /// Null when the state is missing or of another class.
  template <class T>
  T* StateAs() const {
    return dynamic_cast<T*>(CurrentState.get());
  }

  // Through the definition
  void Initialize();
  /// False when it is subscribed already.
  bool Subscribe();
  QuestDefinition::SubStatus Unsubscribe();
  /// Does nothing unless it is subscribed.
  void Reset();
  void ForceComplete();
  std::string GetDescription(bool showProgress) const;

  // False, empty or 0 without a definition
  bool Completed() const;
  bool Failed() const;
  std::string Description() const;
  int Reward() const;

  /// Tells the running level's listeners that this quest was completed, or failed.
  void Notify(bool complete);

  Shared<State> CurrentState;
  bool RewardClaimed = false;

 private:
  Shared<const QuestDefinition> definition;
  bool didSubscribe = false;
};

}  // namespace game::model
