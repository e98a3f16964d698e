#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace engine {
class Fields;
}

namespace game {

enum class StoryModeType { UnlockIsland };
ENGINE_ENUM(StoryModeType, UnlockIsland)

/// Where the speaker of a dialog stands.
enum class DialogSide { Right, Left };
ENGINE_ENUM(DialogSide, Right, Left)

/// A line that a character speaks when an island opens.
struct StoryModeDefinition {
  StoryModeType type = StoryModeType::UnlockIsland;
  int unlockedIsland = 1;
  std::string sprite;
  DialogSide side = DialogSide::Right;
  /// A text key.
  std::string text;

  void Bind(engine::Fields& fields);
};

struct StoryModeDatabase {
  std::vector<std::shared_ptr<const StoryModeDefinition>> entries;

  const auto& Definitions() const { return entries; }
};

}  // namespace game
