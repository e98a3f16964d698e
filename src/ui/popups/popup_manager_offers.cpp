#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/popups/offer_after_tutorial_popup.h"
#include "store/popups/offer_first_hunter_popup.h"
#include "store/popups/offer_last_try_popup.h"
#include "store/popups/offer_open_app_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {

using namespace engine;

namespace {

/// How long a waiting offer waits before it looks for a free map again.
constexpr float OfferRetrySeconds = 0.75f;
/// The offers bring a box larger than this; it only keeps the frame from growing with them.
constexpr Vec2 OfferContainerSize{430, 100};

/// An offer waits for no open popup, the main menu on its map tab and no running lesson.
bool IsMapFree(const PopupManager& popups) {
  if (popups.IsPopupOpen()) return false;
  const auto tabs = Scenes::FindFirst<TabBarController>();
  return tabs && tabs->SelectedIndex() == GameManager::MapTab && !GameManager::Player()->IsInTutorial;
}

template <class Content>
Ref<PopupView> PresentOffer(PopupManager& popups, const Template<Content>& content, Ref<Content>* presented = nullptr) {
  const Ref<PopupView> popup = popups.autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  const Ref<Content> offer = content.Instantiate();
  offer->Present(popup);
  popup->AddContentView(offer);
  popup->PresentFrom(popups, true, {}, true);
  popup->ContainerTransform().Rect().SetSize(OfferContainerSize);
  if (presented) *presented = offer;
  return popup;
}

}  // namespace

Ref<PopupView> PopupManager::PresetOfferAfterTutorialPopup() {
  model::Player& player = *GameManager::Player();
  player.canShowStarterPack = false;
  GameManager::PlayerManager()->Save();
  if (!IsMapFree(*this)) {
    CallAfter(OfferRetrySeconds, {this, [this] { PresetOfferAfterTutorialPopup(); }});
    return nullptr;
  }
  return PresentOffer(*this, offerAfterTutorial);
}

Ref<PopupView> PopupManager::PresetOfferFirstHunterPopup() {
  model::Player& player = *GameManager::Player();
  player.canShowFirstHunterPack = false;
  GameManager::PlayerManager()->Save();
  if (!IsMapFree(*this)) {
    CallAfter(OfferRetrySeconds, {this, [this] { PresetOfferFirstHunterPopup(); }});
    return nullptr;
  }
  return PresentOffer(*this, offerFirstHunter);
}

Ref<PopupView> PopupManager::PresetOfferOpenAppPopup() {
  if (!IsMapFree(*this)) {
    CallAfter(OfferRetrySeconds, {this, [this] { PresetOfferOpenAppPopup(); }});
    return nullptr;
  }
  needToShowOpenApp = false;
  return PresentOffer(*this, offerOpenApp);
}

void PopupManager::PresetOfferLastTryPopup(Answer onRevive) {
  Ref<OfferLastTryPopup> offer;
  const Popup popup = PresentOffer(*this, offerLastTry, &offer);
  offer->Accepted = false;
  // The content is still readable while its popup goes.
  popup->SetOnDismiss({this, [offer, onRevive] { onRevive(offer && offer->Accepted); }});
}

}  // namespace game
