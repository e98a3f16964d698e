#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "foundation/content/story_mode_database.h"

namespace game {

/// Finds the lines that characters speak on the map.
class StoryMode : public engine::Component {
 public:
  /// Null when nobody speaks as that island opens.
  std::shared_ptr<const StoryModeDefinition> FindStoryUnlockIsland(int unlockedIsland) const;

 private:
  struct Key {
    StoryModeType type;
    int id;
    auto operator<=>(const Key&) const = default;
  };

  void Awake() override;

  std::map<Key, std::shared_ptr<const StoryModeDefinition>> entries;
};

}  // namespace game
