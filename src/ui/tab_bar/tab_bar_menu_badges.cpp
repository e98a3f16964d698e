/*
 * Puts the numbers of waiting things on the badges of the store, heroes and log buttons. Start
 * ties the player manager's events to the heroes and store badges and then refreshes all three; it
 * ties no event to the log badge, which UpdateTabNotifications refreshes. The seen and viewed
 * marks link the two halves of the store's part: CountStoreNews reads them, and UpdateStoreOffer
 * sets them when the store is selected. Each update leaves quietly when its button has not been
 * added yet.
 */
#include <algorithm>

#include "battle/boosters/booster_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "flow/game_manager.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/pool_system.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/free_pouch.h"
#include "model/mining.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "store/store_deal.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_menu.h"

namespace game {

using namespace engine;

namespace {

constexpr int QuestsPerIsland = 3;

// Empty slots are left out, and with no store screen the list is empty. The badge asks for
// boosters only while they are enabled, but a visit to the store marks them in any case.
std::vector<std::shared_ptr<StoreDeal>> Deals(bool withBoosters) {
  using enum model::IStorePage::DealKind;
  std::vector<std::shared_ptr<StoreDeal>> deals;
  for (const auto kind : {Gold, Chest, Booster, Diamond}) {
    if (!model::Screens::store || (kind == Booster && !withBoosters)) continue;
    for (int slot = 0; slot < model::IStorePage::SlotsPerKind; ++slot) {
      if (auto deal = model::Screens::store->GetDeal(kind, slot)) deals.push_back(std::move(deal));
    }
  }
  return deals;
}

bool BoostersAreEnabled() { return BoosterManager::IsBoosterEnabledForLastGameLevel(); }

// Each condition adds 0 or 1. Two active unseen offers, unviewed daily cards, a viewed pouch and
// one active unseen deal make 2 + 1 + 0 + 1 = 4.
int CountStoreNews(model::Player& player) {
  int count = 0;
  for (const auto& [product, offer] : player.Offers) count += offer->IsActive() && !offer->Seen;
  if (player.TutorialProgress->DailyCardPacksIntroduced())
    count += !player.DailyCardsViewed + !player.FreePouch->Viewed();
  for (const auto& deal : Deals(BoostersAreEnabled())) count += deal->IsActive() && !deal->Seen;
  return count;
}

int CountFinishedMinings(const model::Player& player) {
  if (!player.CurrentMinings) return 0;
  int count = 0;
  // A mining counts once its end time lies strictly before the present.
  for (const auto& [island, mining] : *player.CurrentMinings)
    count += mining->endTime < DateTimeExtensions::NowWithDelta();
  return count;
}

}  // namespace

void TabBarMenu::Start() {
  model::PlayerManager& rules = *GameManager::PlayerManager();
  rules.OnHeroListChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnItemListChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnHeroLevelChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnItemLevelChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnHeroCollectedCardsChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnItemCollectedCardsChanged.Listen(this, &TabBarMenu::UpdateHeroesTab);
  rules.OnCardPacksReset.Listen(this, &TabBarMenu::UpdateStoreTab);
  // The listener reads selectedButtonIndex, so the index must be set before this event is raised.
  OnSelectedButtonIndexChange.Listen(this, &TabBarMenu::UpdateStoreOffer);
  UpdateTabNotifications();
}

void TabBarMenu::UpdateTabNotifications() {
  UpdateStoreTab();
  UpdateHeroesTab();
  UpdateLogTab();
}

void TabBarMenu::UpdateStoreTab() {
  if (!Has(Tab::Store)) return;
  // While the store is the selected tab its badge stays at zero, whatever is still unseen.
  const int count = selectedButtonIndex == Tab::Store ? 0 : CountStoreNews(*GameManager::Player());
  buttons[Tab::Store]->SetBadgeCount(count, true);
  if (count > 0) buttons[Tab::Store]->SetHightlight();
}

void TabBarMenu::UpdateHeroesTab() {
  if (!Has(Tab::Heroes)) return;
  const auto [count, hasNew] = GameManager::PlayerManager()->GetNewHeroCount(false);
  buttons[Tab::Heroes]->SetBadgeCount(count, hasNew);
}

void TabBarMenu::UpdateLogTab() {
  if (!Has(Tab::Log)) return;
  const model::Player& player = *GameManager::Player();
  // With Island 7 and Dragons 5, two islands are unseen and count 2 * 3 = 6 quests. Only when the
  // difference is zero or less is the player manager asked for the claimable ones.
  const int unseenIslands = player.Island - player.Dragons;
  const int quests =
      unseenIslands > 0 ? unseenIslands * QuestsPerIsland : GameManager::PlayerManager()->GetNumClaimableIslandQuests();
  const int minings = CountFinishedMinings(player);
  // Claimable quests alone raise the number but leave the second argument false; it takes an
  // unseen island or a finished mining to set it.
  buttons[Tab::Log]->SetBadgeCount(quests + minings, unseenIslands > 0 || minings > 0);
}

void TabBarMenu::UpdateStoreOffer() {
  if (selectedButtonIndex != Tab::Store) return;
  model::Player& player = *GameManager::Player();
  bool mustSave = false;
  // The exchange marks the offer and hands back its old mark, so a save is asked for only if some
  // offer was still unseen. The |= does not short-circuit, so the loop marks every offer.
  for (const auto& [product, offer] : player.Offers) mustSave |= !std::exchange(offer->Seen, true);
  for (const auto& deal : Deals(true)) deal->Seen = true;
  if (player.TutorialProgress->DailyCardPacksIntroduced()) {
    player.DailyCardsViewed = true;
    if (!player.FreePouch->Viewed()) player.FreePouch->SetViewed(true);
    mustSave = true;
  }
  if (!mustSave) return;
  GameManager::PlayerManager()->Save();
  // The store is selected here, so this sets its badge to zero.
  UpdateStoreTab();
}

void TabBarMenu::ShowSpecialOfferOverlay() {
  if (!Has(Tab::Store) || GameManager::PopupManager()->IsPopupOpen()) return;
  const float match = GameManager::MainCanvas()->Host().Get<CanvasScaler>()->Match();
  // The height follows the canvas scaler: a match of 0 gives 0.7 + 1.25 = 1.95, and a match of 1
  // gives 2.25.
  const Vec2 offset(3.4f, Lerp(0.7f, 1.f, match) + 1.25f);

  const Ref<WhiteBoxOverlay> hint = GameManager::WhiteBoxPool()->Get();
  hint->SetPointerPosition(WhiteBoxOverlay::Orientation::BottomLeft);
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  hint->textLabel->SetKey("special_offer_available");
  hint->Host().SetPosition(buttons[Tab::Store]->Host().Position() + offset);
  hint->AnimateIn();
}

}  // namespace game
