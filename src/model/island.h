#pragma once

#include <vector>

#include "model/quest.h"

namespace game::model {

/// The progress of one island's quests.
class Island {
 public:
  Island() = default;
  explicit Island(int id);

  /// Binds the quests to their definitions. False while one is missing; every later call tries again.
  bool LazyInit();
  bool IsInitialized() const { return isInitialized; }

  void SubscribeAll();
  std::vector<QuestDefinition::SubStatus> UnsubscribeAll();
  void ForceCompleteAll();
  /// The quests that are completed and whose reward still waits.
  int GetClaimableCount();

  /// From 1.
  int id = 0;
  /// Collect the stars, defeat enemies, defeat the dragon.
  std::vector<Shared<Quest>> quests;

 private:
  bool isInitialized = false;
};

}  // namespace game::model
