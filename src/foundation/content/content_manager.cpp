/*
 * Looks up templates, sprites and materials by name in the engine's registries, and lists the
 * templates with a category each. `Items` walks the template documents and asks `CategoryOf` about
 * each entry, which needs the definitions' database.
 */
#include "foundation/content/content_manager.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "foundation/content/definitions.h"
#include "foundation/core/log.h"

namespace game {
namespace {

// A definition that names the template decides first, heroes before monsters. Otherwise the last
// part of the file's path is read as a category.
ContentCategory CategoryOf(const std::string& name, const std::string& file) {
  const Database& database = Definitions::Get().database;
  const auto namesIt = [&](const auto& definition) { return definition->templateName == name; };
  if (std::ranges::any_of(database.heroList, namesIt)) return ContentCategory::Heroes;
  if (std::ranges::any_of(database.monsterList, namesIt)) return ContentCategory::Enemies;

  const auto byFile = engine::ParseEnum<ContentCategory>(engine::Split(file, '/').back());
  // A file named after heroes or enemies is not enough: a template there that no definition names
  // becomes `General`.
  const bool isActors = byFile == ContentCategory::Heroes || byFile == ContentCategory::Enemies;
  return byFile && !isActors ? *byFile : ContentCategory::General;
}

}  // namespace

bool ContentManager::ItemExists(std::string_view key) { return engine::Templates::Exists(key); }

engine::Ref<engine::Object> ContentManager::Find(std::string_view key) { return engine::Templates::Find(key); }

std::vector<ContentItem> ContentManager::Items() {
  std::vector<ContentItem> items;
  for (const auto& [file, document] : engine::Content::Documents("templates")) {
    for (const auto& entry : document.Members()) {
      // Entries whose key starts with an underscore are left out of the list.
      if (!entry.key.starts_with('_')) items.push_back({Find(entry.key), CategoryOf(entry.key, file)});
    }
  }
  return items;
}

engine::Sprite ContentManager::GetSprite(std::string_view key) {
  engine::Sprite sprite = engine::Sprite::Find(key);
  // Logged on each failed call, so a caller that keeps asking for a missing sprite repeats the
  // warning.
  if (!sprite) Log::w("Could not find sprite %@", key);
  return sprite;
}

engine::Material ContentManager::GetMaterial(std::string_view key) {
  engine::Material material = engine::Material::Find(key);
  if (!material) Log::w("Could not find material %@", key);
  return material;
}

}  // namespace game
