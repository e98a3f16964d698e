#pragma once

#include "engine/render/sprite.h"
#include "foundation/content/definition_records.h"
#include "model/fwd.h"

namespace game::model {

/// The chest that keys open. What it holds depends on the islands where they were earned.
class KeyChest {
 public:
  static constexpr int KeysToOpen = 10;

  bool CanBeOpened() const { return Keys >= KeysToOpen; }
  engine::Sprite Icon() const;
  /// Takes the keys out and gives the chest of their average island; null while there are too few.
  Shared<const ChestDefinition> Open();

  /// Kept for the file.
  int ChestIdentifier = 0;
  int Keys = 0;
  /// Of the island numbers, over the keys.
  int Sum = 0;
};

}  // namespace game::model
