#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Data;
}

namespace game {

struct LocalizedString {
  std::string key;
  std::string value;
};

class Language {
 public:
  Language(std::string name, std::string systemName, const std::vector<LocalizedString>& values);

  bool ContainsKey(std::string_view key) const { return dictionary.contains(std::string(key)); }
  /// The key's text, or the key itself.
  std::string operator[](std::string_view key) const;
  /// Of two values with one key, it holds the first.
  const std::unordered_map<std::string, std::string>& Dictionary() const { return dictionary; }

  /// The language's own name for itself, under which the choice is stored.
  std::string name;
  /// What a device calls it.
  std::string systemName;

 private:
  std::unordered_map<std::string, std::string> dictionary;
};

/// Every text of the game: the languages of content/settings/languages.yaml, filled from content/text/.
struct LocalizationData {
  /// Null when the content names no languages at all.
  static std::shared_ptr<const LocalizationData> Load();

  std::vector<std::string> keys;
  /// The first is the default.
  std::vector<Language> languages;
};

/// A field that names a text. Content that gives an unknown key is faulty; an empty one is allowed.
struct TextKey {
  static TextKey FromData(const engine::Data& data);

  std::string name;
};

}  // namespace game
