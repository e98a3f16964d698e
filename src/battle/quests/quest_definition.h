#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace engine {
class Data;
class Fields;
}  // namespace engine

namespace game::model {
class Quest;
}

namespace game {

class LevelState;

/// The rules of one kind of quest, with its authored numbers. One definition serves every quest that names it, and
/// keeps nothing of its own between calls: a quest's progress lives in its `model::Quest`, as a State of the kind's
/// own class. docs/content.md tells how quests are written.
class QuestDefinition {
 public:
  enum class QuestType { Null = 0, Level = 1, Island = 2, Daily = 4 };
  enum class SubStatus { Unknown, Success, Complete };

  // Reading
  /// One entry of a level's `quests`: a kind's name, alone or with its parameters. Throws `engine::ContentError`.
  static std::shared_ptr<const QuestDefinition> Read(const engine::Data& data);
  /// An island quest, such as "IslandQuests/StarQuest3", from content/quests/; null when there is none.
  static std::shared_ptr<const QuestDefinition> Load(const std::string& name);

  virtual ~QuestDefinition() = default;

  /// The authored parameters, read after the kind's own defaults are set.
  virtual void Bind(engine::Fields& fields);

  // The quest's life; `state` is the running level, null outside one
  /// Gives the quest a fresh State unless it has one of this kind.
  virtual void Initialize(model::Quest& quest, LevelState* state) const = 0;
  /// Attaches the kind's handlers to the level's board and battle, unless the quest is complete already.
  virtual SubStatus Subscribe(model::Quest& quest, LevelState* state) const = 0;
  /// Detaches them; Complete when the quest is complete, otherwise Unknown.
  virtual SubStatus Unsubscribe(model::Quest& quest, LevelState* state) const = 0;
  virtual void Reset(model::Quest& quest) const = 0;
  /// Used by the developer's tools, a migration and the map; never by play.
  virtual void ForceComplete(model::Quest& quest) const = 0;

  // What the State tells
  virtual bool IsComplete(const model::Quest& quest) const = 0;
  /// Always false for a kind that cannot fail.
  virtual bool IsFailed(const model::Quest& quest) const = 0;
  /// In the player's language; with progress where the kind has a text for it.
  virtual std::string GetDescription(const model::Quest& quest, bool showProgress) const = 0;

  /// The asset's name, for messages: the kind's name, or the island quest's.
  std::string name;
  QuestType Type = QuestType::Level;
  /// The stem of the texts; each kind has its own by default.
  std::string DescriptionKey;
  /// Shown only by the developer's tools.
  int Reward = 0;
};

ENGINE_ENUM(QuestDefinition::QuestType, Null, Level, Island, Daily)

}  // namespace game
