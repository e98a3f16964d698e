/*
 * Binds one authored story line; the sprite and the text are required, the other fields have
 * defaults.
 */
#include "foundation/content/story_mode_database.h"

#include "engine/scene/fields.h"

namespace game {

void StoryModeDefinition::Bind(engine::Fields& fields) {
  fields("type", type);
  fields("unlockedIsland", unlockedIsland);
  fields.Required("sprite", sprite);
  fields("side", side);
  fields.Required("text", text);
}

}  // namespace game
