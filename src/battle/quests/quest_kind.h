#pragma once

#include <typeinfo>

#include "battle/quests/quest_definition.h"
#include "flow/level_state.h"
#include "foundation/text/string_extensions.h"
#include "model/quest_states.h"

namespace game {

/// What every kind of quest shares: the State of its own class, and the order of subscribing. A kind says which
/// handlers it attaches and what its State means.
template <class StateT, class Base = QuestDefinition>
class QuestKind : public Base {
 public:
  using State = StateT;
  using SubStatus = QuestDefinition::SubStatus;

  void Initialize(model::Quest& quest, LevelState* /*state*/) const final {
    const model::Quest::State* current = quest.CurrentState.get();
    if (!current || typeid(*current) != typeid(State)) quest.CurrentState = model::Make<State>();
  }

  SubStatus Subscribe(model::Quest& quest, LevelState* level) const final {
    if (IsComplete(quest)) return SubStatus::Complete;
    State* state = StateOf(quest);
    // Away from a running board and battle there is nothing to listen to, and nothing is attached.
    if (!state || !level || !level->board || !level->battle || !AttachesIn(*level)) return SubStatus::Unknown;
    Attach(quest, *state, *level);
    state->hasHandlers = true;
    return SubStatus::Success;
  }

  /// The handlers are detached, but the State goes on saying it had them: a second call answers as the first.
  SubStatus Unsubscribe(model::Quest& quest, LevelState* /*level*/) const final {
    State* state = StateOf(quest);
    if (!state || !state->hasHandlers) return SubStatus::Unknown;
    state->handlers.Reset();
    return IsComplete(quest) ? SubStatus::Complete : SubStatus::Unknown;
  }

  void Reset(model::Quest& quest) const final {
    if (State* state = StateOf(quest)) ResetState(*state);
  }
  void ForceComplete(model::Quest& quest) const final {
    if (State* state = StateOf(quest)) CompleteState(*state);
  }
  bool IsComplete(const model::Quest& quest) const final {
    State* state = StateOf(quest);
    return state && CompleteIn(*state);
  }
  bool IsFailed(const model::Quest& quest) const final {
    const State* state = StateOf(quest);
    return state && FailedIn(*state);
  }
  std::string GetDescription(const model::Quest& quest, bool showProgress) const final {
    if (const State* state = StateOf(quest)) return Describe(*state, showProgress);
    return Describe(State(), showProgress);
  }

 protected:
  static State* StateOf(const model::Quest& quest) { return quest.StateAs<State>(); }

  /// The text of the kind's stem followed by `suffix`, such as "_desc", with its placeholders filled.
  template <class... Args>
  std::string Text(std::string_view suffix, const Args&... arguments) const {
    return StringExtensions::LocalizedFormat(this->DescriptionKey + std::string(suffix), arguments...);
  }

  /// Adds each handler to `state.handlers`, owned by the State, in the order the kind hears its events.
  virtual void Attach(model::Quest& quest, State& state, LevelState& level) const = 0;
  /// Island quests count nothing on a tutorial level.
  virtual bool AttachesIn(const LevelState& /*level*/) const { return true; }

  virtual void ResetState(State& state) const = 0;
  virtual void CompleteState(State& state) const = 0;
  /// May look at the board and note what it saw.
  virtual bool CompleteIn(State& state) const = 0;
  virtual bool FailedIn(const State& /*state*/) const { return false; }
  virtual std::string Describe(const State& state, bool showProgress) const = 0;
};

}  // namespace game
