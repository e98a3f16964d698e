#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace game {

enum class ContentCategory { General, UI, Board, Stones, Tiles, Specials, Enemies, Heroes, Tutorials };
ENGINE_ENUM(ContentCategory, General, UI, Board, Stones, Tiles, Specials, Enemies, Heroes, Tutorials)

struct ContentItem {
  engine::Ref<engine::Object> item;
  ContentCategory category = ContentCategory::General;
};

/// Templates, sprites and materials by their exact name, for names that are only known at run time.
class ContentManager {
 public:
  // Templates; an unknown name gives null in silence
  static bool ItemExists(std::string_view key);
  /// The shared template itself, for reading or copying.
  template <class T = engine::Object>
  static engine::Ref<T> GetTemplate(std::string_view key) {
    const auto original = Find(key);
    return original ? original->Get<T>() : nullptr;
  }
  /// A new copy, which stays even when it has no `T`.
  template <class T = engine::Object>
  static engine::Ref<T> GetItem(std::string_view key, engine::AnyObject parent = nullptr) {
    const auto original = Find(key);
    return original ? original->Instantiate(parent).Get<T>() : nullptr;
  }
  /// Every template. Heroes and enemies are those that a definition names; the others go by the name of their file.
  static std::vector<ContentItem> Items();

  // An unknown name gives null and a warning
  static engine::Sprite GetSprite(std::string_view key);
  static engine::Material GetMaterial(std::string_view key);

 private:
  static engine::Ref<engine::Object> Find(std::string_view key);
};

}  // namespace game
