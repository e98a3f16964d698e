/*
 * Runs the energy shop. Present connects the four options, ListOptions hides those that do not
 * apply and fits the layout, and Update redraws both timers about once a second. A refill or
 * unlimited energy goes through Confirm, which locks the buttons while the question is open; the
 * wheel and the extra maximum close the shop and hand over to other screens. The flag
 * pauseButtonUpdate is shared between the lock and the energy timer, so that a tick does not undo
 * the lock.
 */
#include "store/popups/energy_shop_popup_content_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/spin_wheel.h"
#include "model/tutorial_progress.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_option_panel.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

namespace {

/// By the number of hidden options.
constexpr std::array<float, 4> Heights{630, 530, 450, 390};
constexpr float ListTopInset = -212;
// Moves the list by 50 for each hidden option. With two hidden, the height is 450 and the position
// is -(-212 + 100) = 112.
constexpr float InsetPerHiddenOption = 50;
constexpr int SecondsPerHour = 3600;

}  // namespace

ENGINE_COMPONENT(EnergyShopPopupContentView);

void EnergyShopPopupContentView::Bind(Fields& fields) {
  fields("energyAmountLabel", energyAmountLabel);
  fields("timerEnergy", timerEnergy);
  fields("layoutElement", layoutElement);
  fields("itemsLayout", itemsLayout);
  fields("refillEnergyOption", refillEnergyOption);
  fields("infiniteEnergyOption", infiniteEnergyOption);
  fields("spinWheelOption", spinWheelOption);
  fields("extraEnergyOption", extraEnergyOption);
}

void EnergyShopPopupContentView::Present(Callback<> dismiss) {
  // Stored before the taps are connected, because the handlers call it.
  dismissShop = std::move(dismiss);
  refillEnergyOption->button->OnClick.Listen(this, &EnergyShopPopupContentView::OnRefillEnergyTap);
  infiniteEnergyOption->button->OnClick.Listen(this, &EnergyShopPopupContentView::OnInfiniteEnergyTap);
  spinWheelOption->button->OnClick.Listen(this, &EnergyShopPopupContentView::OnSpinWheelTap);
  extraEnergyOption->button->OnClick.Listen(this, &EnergyShopPopupContentView::OnExtraEnergyTap);

  refillEnergyOption->buttonLabel->SetText(std::to_string(Config::EnergyRefillGemCost));
  infiniteEnergyOption->buttonLabel->SetText(std::to_string(Config::EnergyInfiniteGemCost));
  infiniteEnergyOption->description->SetText(
      LocalizedFormat("energy_infinite_d", Config::SecondsEnergyInfinite / SecondsPerHour));
  ListOptions();
  UpdateEnergyTimer();
  UpdateSpinWheelTimer();
}

// Only three of the four options can be hidden, as unlimited energy is not tested here. The count
// therefore runs from 0 to 3 and fits the four entries of Heights; making another option hideable
// needs a further height.
void EnergyShopPopupContentView::ListOptions() const {
  int hidden = 0;
  const auto list = [&](const Ref<PopupOptionPanel>& option, bool shown) {
    SetActive(option, shown);
    if (!shown) ++hidden;
  };
  const auto extra = GameManager::Store()->Provider()->ExtraMaxEnergyProduct;
  // Requires a store page, since OnExtraEnergyTap uses it without a test. It also needs a product
  // with a price and a maximum that can still grow.
  const bool sellsExtra =
      StoreView::Find() && extra && extra->HasPrice() && GameManager::Player()->ExtraMaxEnergy < Config::MaxExtraEnergy;
  list(spinWheelOption, GameManager::Tutorial()->ShowSpinWheel());
  list(refillEnergyOption, GameManager::PlayerManager()->GetTimeTillNextEnergy() > 0);
  list(extraEnergyOption, sellsExtra);
  if (sellsExtra) extraEnergyOption->buttonLabel->SetText(extra->CostText());

  layoutElement->SetPreferredHeight(Heights.at(hidden));
  itemsLayout->Rect().SetAnchoredY(-(ListTopInset + InsetPerHiddenOption * static_cast<float>(hidden)));
}

void EnergyShopPopupContentView::Update() {
  // Unscaled time keeps the countdown going when the game's time is slowed or stopped.
  cumulatedTime += Time::UnscaledDelta();
  if (cumulatedTime <= 1) return;
  // Keeps the part beyond the second, so that ticks do not drift: 1.25 becomes 0.25.
  cumulatedTime = Repeat(cumulatedTime, 1);
  UpdateEnergyTimer();
  UpdateSpinWheelTimer();
}

void EnergyShopPopupContentView::UpdateEnergyTimer() const {
  const auto manager = GameManager::PlayerManager();
  if (const int left = manager->InfiniteEnergySecondsLeft(); left > 0) {
    energyAmountLabel->SetText(LocalizedString("infinite"));
    timerEnergy->SetText(LocalizedFormat("over_in", Utils::FormatInfiniteCountdownTime(left)));
    // The labels above are updated even under the lock; only the buttons are left alone.
    if (pauseButtonUpdate) return;
    refillEnergyOption->button->SetInteractable(false);
    infiniteEnergyOption->button->SetInteractable(false);
    return;
  }
  const int wait = manager->GetTimeTillNextEnergy();
  // With no energy to wait for there is nothing to refill, so the button is off and the timer text
  // below is empty.
  if (!pauseButtonUpdate) refillEnergyOption->button->SetInteractable(wait > 0);
  energyAmountLabel->SetText(
      Format(Utils::X_Div_Y, manager->Player()->CurrentEnergy(), manager->Player()->MaxEnergyNew()));
  timerEnergy->SetText(wait > 0 ? LocalizedFormat("more_in", Utils::FormatShortCountdownTime(wait)) : "");
}

// While the wheel is closed, the countdown is rewritten on each call. Once it can be opened, the
// change happens a single time, with the button's own state as the memory of whether it was done.
void EnergyShopPopupContentView::UpdateSpinWheelTimer() const {
  const auto wheel = GameManager::Player()->SpinWheel;
  Button& button = *spinWheelOption->button;
  if (!wheel->CanBeOpened()) {
    if (button.Interactable()) button.SetInteractable(false);
    spinWheelOption->buttonLabel->SetText(Utils::FormatShortCountdownTime(wheel->SecondsTillOpening()));
  } else if (!button.Interactable()) {
    button.SetInteractable(true);
    spinWheelOption->buttonLabel->SetText(LocalizedString("go"));
  }
}

void EnergyShopPopupContentView::SetButtonsActive(bool active) {
  // Set before the buttons change. Unlocking switches on all three regardless of the energy state;
  // the next timer tick corrects the refill button, and both energy buttons while energy is
  // unlimited.
  pauseButtonUpdate = !active;
  for (const auto& option : {refillEnergyOption, infiniteEnergyOption, extraEnergyOption}) {
    option->button->SetInteractable(active);
    // Switched off and on, the button takes its new look at once.
    option->button->SetEnabled(false);
    option->button->SetEnabled(true);
  }
}

void EnergyShopPopupContentView::OnRefillEnergyTap() {
  const auto store = GameManager::Store();
  Confirm(*store->Provider()->RefillEnergyPack, store->CanBuyEnergyRefill(), &Store::BuyEnergyRefill);
}

void EnergyShopPopupContentView::OnInfiniteEnergyTap() {
  const auto store = GameManager::Store();
  Confirm(*store->Provider()->InfiniteEnergyPack, store->CanBuyInfiniteEnergy(), &Store::BuyInfiniteEnergy);
}

// Shared by both energy purchases, which differ in the product and the Store method passed in. The
// canBeBought flag only affects the confirmation button; whether the purchase succeeds is decided
// by the result of that method, and false leads to the popup about missing diamonds.
void EnergyShopPopupContentView::Confirm(const ProductContainer& product, bool canBeBought, bool (Store::*buy)()) {
  const auto confirmed = [this, buy](PopupView& confirmation) {
    dismissShop();
    confirmation.Dismiss();
    if (std::invoke(buy, *GameManager::Store())) return;
    StoreView::PresentToFewDiamondsPopup({StoreView::Find().Get(), &StoreView::GoToDiamondStore});
  };
  // Locked before the confirmation opens, and unlocked by its dismiss callback.
  SetButtonsActive(false);
  StoreView::PresentConfirmationPopupForProduct(product, canBeBought, {this, confirmed},
                                                {this, [this] { SetButtonsActive(true); }});
}

void EnergyShopPopupContentView::OnSpinWheelTap() const {
  dismissShop();
  // The map menu is the one told when the wheel has spun, as the shop has been dismissed by then.
  const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
  GameManager::PopupManager()->PresentSpinWheel({map.Get(), &MapMenu::SpinWheelDidSpin});
}

// No confirmation here: the shop closes and the store page takes over the purchase.
void EnergyShopPopupContentView::OnExtraEnergyTap() {
  SetButtonsActive(false);
  dismissShop();
  StoreView::Find()->BuyExtraMaxEnergy();
}

}  // namespace game
