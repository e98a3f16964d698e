/*
 * Builds the languages from the content: Load reads the list of languages and, for each,
 * ReadLanguage gathers its texts from the shared catalog. Lookups then run on each language's own
 * dictionary, and TextKey checks a key against the same catalog when it is read.
 */
#include "foundation/text/localization_data.h"

#include "engine/assets/content.h"

namespace game {
namespace {

const engine::Catalog& Texts() { return engine::Content::Entries("text"); }

Language ReadLanguage(std::string_view code, const engine::Data& names) {
  names.AllowOnly({"name", "systemName"});
  std::vector<LocalizedString> values;
  for (const auto& [key, texts] : Texts().All()) {
    // A key without a text in this language is left out, so ContainsKey is false for it and a
    // lookup returns the key.
    if (const engine::Data text = texts[code]) values.push_back({key, text.Text()});
  }
  return {names.Required("name").Text(), names.Required("systemName").Text(), values};
}

}  // namespace

Language::Language(std::string name, std::string systemName, const std::vector<LocalizedString>& values)
    : name(std::move(name)), systemName(std::move(systemName)) {
  // Unlike assignment through the index operator, emplace leaves an existing entry alone, so the
  // first of two equal keys wins.
  for (const auto& [key, value] : values) dictionary.emplace(key, value);
}

std::string Language::operator[](std::string_view key) const {
  const auto found = dictionary.find(std::string(key));
  return found == dictionary.end() ? std::string(key) : found->second;
}

std::shared_ptr<const LocalizationData> LocalizationData::Load() {
  const engine::Data languages = engine::Content::Document("settings/languages");
  if (!languages) return nullptr;
  auto data = std::make_shared<LocalizationData>();
  for (const auto& entry : Texts().All()) data->keys.push_back(entry.key);
  for (const auto& [code, names] : languages.Members()) data->languages.push_back(ReadLanguage(code, names));
  return data;
}

TextKey TextKey::FromData(const engine::Data& data) {
  // An absent or empty field becomes an empty name, which labels take as having no key.
  if (!data || data.Text().empty()) return {};
  if (!Texts().Find(data.Text())) data.Fail("there is no text '" + data.Text() + "'");
  return {data.Text()};
}

}  // namespace game
