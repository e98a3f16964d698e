/*
 * Runs a timed offer against a deadline kept in the player's record. Present fills the texts and
 * connects the button, and must come before the first Update that ends the offer, as it supplies
 * the popup to dismiss. Update starts the clock when there is no deadline yet, then redraws the
 * time left or ends the offer. Subclasses steer this through Terms, CanStart, End and Buy.
 */
#include "store/popups/offer_popup.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/text/string_extensions.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/checkout.h"
#include "store/store.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedFormat;

void OfferPopup::Bind(Fields& fields) {
  fields("buyButton", buyButton);
  fields("discountText", discountText);
  fields("priceText", priceText);
  fields.Optional("fullPriceText", fullPriceText);
  fields("timerText", timerText);
}

void OfferPopup::Present(const Ref<PopupView>& popupView) {
  fatherPopupView = popupView;
  discountText->SetText(LocalizedFormat("offer_off", terms.discountPercentage));
  PlayInterfaceSound(SoundNames::Popup_Open);
  priceText->SetText(Price());
  // Whole-number division gives the multiple for the full price: 50 percent off gives 100 / 50 =
  // 2. The percentage must stay below 100.
  if (fullPriceText) fullPriceText->SetText(Checkout::PriceText(terms.row, 100 / (100 - terms.discountPercentage)));
  buyButton->OnClick.Listen(this, &OfferPopup::Buy);
}

std::string OfferPopup::Price() const { return Checkout::PriceText(terms.row); }

void OfferPopup::Buy() {
  const auto completed = [this](bool bought) {
    buyButton->SetInteractable(true);
    if (bought) fatherPopupView->Dismiss();
  };
  // Blocks a second tap while the purchase is pending. It comes before the call so that an answer
  // given at once still leaves the button enabled.
  buyButton->SetInteractable(false);
  GameManager::Store()->BuySpecial(terms.row, {this, completed});
}

void OfferPopup::Update() {
  model::Player& player = *GameManager::Player();
  const DateTime now = DateTimeExtensions::NowWithDelta();
  DateTime& deadline = player.*terms.deadline;
  // A default DateTime means not started. If CanStart refuses, the deadline stays in the past and
  // the offer ends below in the same frame.
  if (deadline == DateTime() && CanStart()) {
    deadline = now.AddHours(terms.hours);
    if (terms.running) player.*terms.running = true;
    GameManager::PlayerManager()->Save();
  }

  if (const TimeSpan left = deadline - now; left > TimeSpan()) {
    // Total hours are used so that a full day reads as 24 hours; 1.5 hours left gives 1, 30 and 0.
    timerText->SetText(
        LocalizedFormat("hour_min_sec_l", FloorToInt(left.TotalHours()), left.Minutes(), left.Seconds()));
    return;
  }
  End();
  GameManager::PlayerManager()->Save();
  fatherPopupView->Dismiss();
}

// Needs terms.running; an offer without that flag must override this.
void OfferPopup::End() const { (*GameManager::Player()).*terms.running = false; }

void OfferPopup::OnDisable() {
  if (const auto player = GameManager::Player(); player && terms.timesShown) ++((*player).*terms.timesShown);
}

}  // namespace game
