/*
 * Indexes the story database by type and island on waking, so that a lookup needs no search
 * through the whole list.
 */
#include "flow/story_mode.h"

#include "foundation/content/definitions.h"
#include "foundation/core/log.h"

namespace game {

ENGINE_COMPONENT(StoryMode);

void StoryMode::Awake() {
  const StoryModeDatabase& database = Definitions::Get().storyModeDatabase;
  if (database.entries.empty()) Log::e("StoryMode database not defined");
  // If two entries share type and island, emplace keeps the first.
  for (const auto& entry : database.entries) entries.emplace(Key{entry->type, entry->unlockedIsland}, entry);
}

std::shared_ptr<const StoryModeDefinition> StoryMode::FindStoryUnlockIsland(int unlockedIsland) const {
  const auto found = entries.find({StoryModeType::UnlockIsland, unlockedIsland});
  return found == entries.end() ? nullptr : found->second;
}

}  // namespace game
