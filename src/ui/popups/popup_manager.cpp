/*
 * Keeps the popup layer in step with what it holds and with the player's purse. A change among the
 * children refreshes the backdrop and raises the new popup count; gold and diamond events, heard
 * while the manager is enabled, refresh the labels. AddTitleButton is a building step shared by
 * popups.
 */
#include "ui/popups/popup_manager.h"

#include "battle/quests/quest_notifier.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/object_name.h"

namespace game {

using namespace engine;

namespace {

// Compares addresses, so it asks for the very same player object and not for equal contents.
bool IsCurrent(const model::Player& player) { return &player == &*GameManager::Player(); }

}  // namespace

ENGINE_COMPONENT(PopupManager);

void PopupManager::Bind(Fields& fields) {
  fields.Optional("popupManagerBackground", popupManagerBackground);
  fields("whiteBoxContainer", whiteBoxContainer);
  fields("questNotifier", questNotifier);
  fields("currencyContainer", currencyContainer);
  fields.Optional("goldAmountLabel", goldAmountLabel);
  fields.Optional("diamondAmountLabel", diamondAmountLabel);
  BindTemplates(fields);
}

void PopupManager::Awake() {
  graphicRaycaster = Host().GetInParents<Raycaster>();
  mainCamera = Camera::Main();
  // Without a main camera the mask keeps its default of all layers.
  if (mainCamera) cameraCullingMask = mainCamera->CullingMask();
  UpdateBackdrop();
  HideCurrency();
}

void PopupManager::OnEnable() {
  const auto playerManager = GameManager::PlayerManager();
  // The player is read only past this check; without a player manager nothing is listened to and
  // the labels stay as they are.
  if (!playerManager) return;
  ListenWhileEnabled(playerManager->OnGoldAmountChanged, &PopupManager::UpdateAmountOfGold);
  ListenWhileEnabled(playerManager->OnDiamondAmountChanged, &PopupManager::UpdateAmountOfDiamonds);

  model::Player& player = *GameManager::Player();
  // The events report only later changes, so the labels are filled here once. The 0 is a filler:
  // both handlers ignore the amount.
  UpdateAmountOfGold(player, 0);
  UpdateAmountOfDiamonds(player, 0);
  needToShowOpenApp = player.openAppTimeGoing;
}

void PopupManager::OnChildrenChanged() {
  UpdateBackdrop();
  OnChildCountChange.Raise(PopupCount());
}

// The host's fixed children are not popups: six children, four of them fixed, would make 2.
int PopupManager::PopupCount() const { return Host().ChildCount() - Config::StaticChildren; }

void PopupManager::UpdateBackdrop() const {
  if (!popupManagerBackground) return;
  const bool anyOpen = static_cast<bool>(Host().GetInChildren<PopupView>());
  popupManagerBackground->SetEnabled(anyOpen);
  // Switched together with the backdrop, so that a manager with no popup catches no touches.
  if (graphicRaycaster) graphicRaycaster->SetEnabled(anyOpen);
}

bool PopupManager::IsShowingOffers() const {
  const model::Player& player = *GameManager::Player();
  return player.canShowStarterPack || player.canShowFirstHunterPack || needToShowOpenApp;
}

void PopupManager::DismissAllPopups() {
  for (const Popup& popup : Scenes::FindAll<PopupView>()) popup->Dismiss(false);
}

void PopupManager::HideAllWhiteBoxes() {
  for (const Ref<Object>& child : whiteBoxContainer->Children()) {
    // The container may hold other children too; those are passed over.
    if (const Ref<WhiteBoxOverlay> hint = child->Get<WhiteBoxOverlay>()) hint->Hide();
  }
}

void PopupManager::UpdateAmountOfGold(model::Player& player, int /*amount*/) {
  // Shows the player's total rather than the change, and ignores events about a player other than
  // the current one.
  if (goldAmountLabel && IsCurrent(player)) goldAmountLabel->SetText(ToText(player.Gold));
}

void PopupManager::UpdateAmountOfDiamonds(model::Player& player, int /*amount*/) {
  if (diamondAmountLabel && IsCurrent(player)) diamondAmountLabel->SetText(ToText(player.Diamonds));
}

Ref<TitlePopupButton> PopupManager::AddTitleButton(const Popup& popup, std::string_view key, Action action) const {
  const Ref<TitlePopupButton> button = popup->AddButton(titlePopupButtonTemplate, std::move(action));
  button->Host().SetName(ObjectNameFor(key, "Button"));
  button->titleLabel->SetText(StringExtensions::LocalizedString(key));
  return button;
}

}  // namespace game
