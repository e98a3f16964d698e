#pragma once

#include "battle/quests/quest_definition.h"

namespace game {

/// An island's quest: it hears every level of its island, never announces itself and cannot fail. The quest area
/// shows its progress as a bar and pays its rewards when the player claims it.
class QuestGlobalDefinition : public QuestDefinition {
 public:
  QuestGlobalDefinition() { Type = QuestType::Island; }
  void Bind(engine::Fields& fields) override;

  // The progress bar
  virtual int GetTotalCount() const = 0;
  virtual int GetCurrentCount(const model::Quest& quest) const = 0;

  // Paid on claiming
  /// To the hero team.
  int RewardExperience = 0;
  int RewardGold = 0;
  int RewardGems = 0;
};

}  // namespace game
