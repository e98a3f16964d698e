/*
 * Shows, hides and animates the map's key chest from the player's state. A refresh decides
 * visibility, rewires the tap and either presents the chest still or flies the waiting keys to it.
 * The count of waiting keys lives on the player and is cleared only once the flight starts, so a
 * flight put off by an open popup can run at a later refresh.
 */
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"
#include "meta/chests/key_chest_presenter.h"
#include "meta/map/map_menu.h"
#include "model/key_chest.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

namespace {

/// Lets the shown button lay itself out before its keys fly.
constexpr float RefreshAfterShowing = 0.01f;
constexpr int NoKeysWaiting = -1;

}  // namespace

void MapMenu::RefreshKeyChest() {
  const auto button = keyChestButtonObject->Get<Button>();
  const auto presenter = keyChestButtonObject->Get<game::KeyChestPresenter>();
  // Cleared on every pass, so repeated refreshes never stack listeners and a hidden or just-shown
  // button has none from here.
  button->OnClick.Clear();
  model::Player& player = *GameManager::Player();
  const bool introduced = GameManager::Tutorial()->KeyChestIntroduced();
  // A count of 0 is not NoKeysWaiting: it shows the chest even before its introduction, but
  // without a flight.
  if ((player.LastKeyEarnedInSession == NoKeysWaiting && !introduced) || !player.KeyChest) {
    keyChestButtonObject->SetActive(false);
    return;
  }
  if (!keyChestButtonObject->IsActive()) {
    keyChestButtonObject->SetActive(true);
    presenter->PresentKeyChest(player.KeyChest);
    // The second pass finds the button active and goes on to attach the listener and fly any keys.
    Utils::DispatchAfter0(*this, [this] { RefreshKeyChest(); }, RefreshAfterShowing);
    return;
  }
  button->OnClick.Listen(this, &MapMenu::KeyChestWasSelected);
  if (player.LastKeyEarnedInSession <= 0) {
    presenter->PresentKeyChest(player.KeyChest);
    presenter->SetCanBeOpened(player.KeyChest->CanBeOpened());
    return;
  }

  AnimateKeys();
  // The first keys introduce the chest, but only once they have flown, and with one introduction at a time
  const bool flew = player.LastKeyEarnedInSession == NoKeysWaiting;
  if (flew && !introduced && !keyChestIntroduction) keyChestIntroduction = ContentManager::GetItem("TutorialOverlay1");
}

void MapMenu::AnimateKeys() {
  model::Player& player = *GameManager::Player();
  // Returning here leaves the count as it was, which the caller reads as "not flown" and so holds
  // back the introduction.
  if (GameManager::PopupManager()->IsPopupOpen()) return;
  PlayInterfaceSound(Sound::UI_Resources_Appear);
  keyChestButtonObject->Get<game::KeyChestPresenter>()->AnimateKeys(player.LastKeyEarnedInSession);
  // With 3 keys waiting, the count goes from 3 to -1, so the next refresh doesn't fly them again.
  player.LastKeyEarnedInSession = NoKeysWaiting;
}

void MapMenu::KeyChestWasSelected() {
  PlayInterfaceSound(Sound::UI_ButtonDown);
  const auto chest = GameManager::Player()->KeyChest;
  // Worked out afresh at the tap, since the chest may have changed since the last refresh.
  keyChestButtonObject->Get<game::KeyChestPresenter>()->SetCanBeOpened(chest->CanBeOpened());
  if (chest->CanBeOpened()) {
    GameManager::PlayerManager()->OpenKeyChest();
  } else {
    ShowKeyChestBoxOverlay();
  }
}

void MapMenu::PresentKeyChestAgain() {
  keyChestButtonObject->Get<game::KeyChestPresenter>()->PresentKeyChest(GameManager::Player()->KeyChest);
}

}  // namespace game
