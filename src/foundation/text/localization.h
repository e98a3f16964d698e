#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/text/localization_data.h"

namespace game {

/// Holds the languages, picks one when it wakes (the stored choice, else the device's), and looks texts up.
class Localization : public engine::Component {
 public:
  static constexpr char emptyString[] = "-";

  /// The one that labels and `LocalizedString` ask; null until the game manager's has woken.
  static engine::Ref<Localization> OfGame();
  static engine::Event<const Language&>& LanguageChanged();

  void Bind(engine::Fields& fields) override;

  // Texts; a key without a text stands for itself
  std::string operator[](std::string_view key) const;
  std::string EnglishString(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return selectedLanguage && selectedLanguage->ContainsKey(key); }

  // The language
  /// Null when there are no languages.
  const Language* SelectedLanguage() const { return selectedLanguage; }
  /// Takes one of `data`'s languages; stores the choice and announces it.
  void SetSelectedLanguage(const Language& language);
  void ToggleLanguage();

  /// Loaded from the content on waking, unless it was set before.
  std::shared_ptr<const LocalizationData> data;

 private:
  void Awake() override;
  void SelectStoredLanguage();
  void SelectDeviceLanguage();

  /// False for one that serves a single screen, as the loading screen's does.
  bool servesGame = true;
  const Language* selectedLanguage = nullptr;
};

}  // namespace game
