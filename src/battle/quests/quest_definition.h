#pragma once

#include <memory>
#include <string>

namespace game::model {
class Quest;
}

namespace game {

class LevelState;

// SEAM
/// The rules of one kind of quest, with its authored numbers. A quest's progress lives in its `model::Quest`.
class QuestDefinition {
 public:
  enum class SubStatus { Unknown, Success, Complete };

  /// An island quest, such as "IslandQuests/StarQuest3"; null when there is none.
  static std::shared_ptr<const QuestDefinition> Load(const std::string& /*name*/) { return nullptr; }

  virtual ~QuestDefinition() = default;

  // `state` is null outside a level.
  virtual void Initialize(model::Quest& quest, LevelState* state) const = 0;
  virtual SubStatus Subscribe(model::Quest& quest, LevelState* state) const = 0;
  virtual SubStatus Unsubscribe(model::Quest& quest, LevelState* state) const = 0;
  virtual void Reset(model::Quest& quest) const = 0;
  virtual void ForceComplete(model::Quest& quest) const = 0;
  virtual bool IsComplete(const model::Quest& quest) const = 0;
  virtual bool IsFailed(const model::Quest& quest) const = 0;
  virtual std::string GetDescription(const model::Quest& quest, bool showProgress) const = 0;

  int Reward = 0;
};

}  // namespace game
