#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace game {

class PopupView;

/// The developer's menu, as the content of a popup: cheats for the battle while a level runs, and for the player's
/// record otherwise. The template is "DebugMenuContent".
class DebugMenuPopoverContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Set by whoever presents it.
  engine::Ref<PopupView> popupView;

 private:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  void Awake() override;

  // Entries, each named after its text
  void AddLabelEntry(const std::string& text);
  engine::Ref<engine::Button> AddButtonEntry(const std::string& text, Action action);
  void AddInputEntry(const std::string& labelText, const std::string& placeholder, engine::TextKind contentType,
                     TextAction action);
  /// Takes a whole number; any other text counts as 0.
  void AddAmountEntry(const std::string& labelText, const std::string& placeholder, const std::string& logLine,
                      std::function<void(int)> action);
  /// Saves the player after the change.
  void AddSavingEntry(const std::string& text, Action change);
  /// Acts on the level that runs when it is pressed, and does nothing once the level has ended under the open menu.
  void AddLevelEntry(const std::string& text, Action action);

  // The two menus
  void DebugGameplay();
  void DebugMenu();

  // The second one's sections about what the player has
  void AddEnergyEntries();
  void AddUnlockingEntries();
  void AddPlayLevelEntries();
  void AddCurrencyEntries();
  void AddWinStreakEntries();
  void AddBoosterEntries();
  void AddCardEntries();
  void AddStoreEntries();
  void AddModifierEntries();
  void AddDailyLoginEntries();
  void UpdateSlotButtons();
  void OpenGift(int slot);

  // And those about the device and the outside services
  void AddLogEntries();
  void AddScrollEntries();
  void AddAdEntries();
  void AddPerformanceEntries();
  void AddConsentEntries();
  void AddSaveFileEntries();
  void AddCloudEntries();
  void AddNotificationEntries();
  void AddUptimeEntries();
  void AddPopupEntries();

  static void SaveAndReloadScene();

  engine::Ref<engine::Object> ContentView;
  engine::Template<> labelTemplate;
  engine::Template<engine::Button> buttonTemplate;
  engine::Template<> inputTemplate;
  std::vector<engine::Ref<engine::Button>> slotButtons;
};

}  // namespace game
