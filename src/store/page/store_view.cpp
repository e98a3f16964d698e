/*
 * Runs the store page: four product grids, the daily card packs, the free pouch, the extra heart
 * and the special offers. Start fetches the store and its product provider and begins the loads;
 * as each list arrives, its grid is reloaded and asks this page, as its data source, for the
 * number of cells and for each cell. Until Start has run, store and productProvider are null, so
 * the handlers and refreshes that can come earlier test them. After that, player events redraw the
 * parts they touch, and Update drives the countdowns through EverySecond.
 */
#include "store/page/store_view.h"

#include <algorithm>

#include "battle/boosters/booster_manager.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/core/utils.h"
#include "foundation/text/localization.h"
#include "meta/main_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/offers/zovoziviva.h"
#include "store/page/card_packs_view.h"
#include "store/page/free_pouch_presenter.h"
#include "store/page/product_presenter.h"
#include "store/page/special_view.h"
#include "store/popups/card_store_popup_content_view.h"
#include "store/store.h"
#include "ui/scroll/nested_scroll_rect.h"
#include "ui/widgets/grid_view.h"

namespace game {

using namespace engine;
using enum StoreView::DealKind;

namespace {

// The kinds whose products lie in a grid. Loops over the grids go through this list.
constexpr std::array GridKinds{Gold, Chest, Booster, Diamond};
/// By kind; a cell's name is this and its index.
constexpr std::array CellNames{"GoldPack", "StoreChest", "BoosterPack", "DiamondPack"};

/// The room that is left above a title that was scrolled to.
constexpr float TitleOffset = 55;
// How long the retry button stays locked if loading does not answer sooner.
constexpr float RetrySeconds = 5;
/// One more and the heart is no longer sold.
constexpr int MostExtraHearts = 2;
// These two replace the scale of 0.6 that ProductPresenter gives an icon.
constexpr float ChestIconScale = 0.275f;
constexpr float BoosterIconScale = 0.35f;

// A better reward takes precedence if the price is reduced as well. The original reward is shown
// beside it only for a currency, so chests and boosters, which pass none, keep a single name.
void PresentPriced(ProductPresenter& cell, const DiamondPricedProduct& product, ProductCurrencyType currency) {
  if (product.IsRewardImproved()) {
    cell.PresentProductContainerWithImprovedReward(&product, product.SpecialOfferPercentText,
                                                   currency != ProductCurrencyType::none);
  } else if (product.IsPriceReduced()) {
    cell.PresentProductContainerWithReducedPrice(&product, product.SpecialOfferPercentText);
  } else {
    cell.PresentProductContainer(&product, currency);
  }
}

}  // namespace

ENGINE_COMPONENT(StoreView);

Ref<StoreView> StoreView::Find() { return model::Screens::store.As<StoreView>(); }

void StoreView::Bind(Fields& fields) {
  fields("DiamondsTitleTransform", DiamondsTitleTransform);
  fields("DiamondsGridView", DiamondsGridView);
  fields("DiamondsEmpty", DiamondsEmpty);
  fields("RetryButton", RetryButton);
  fields("GoldTitleTransform", GoldTitleTransform);
  fields("GoldGridView", GoldGridView);
  fields("ChestTitleTransform", ChestTitleTransform);
  fields("ChestsGridView", ChestsGridView);
  fields("BoosterTitleTransform", BoosterTitleTransform);
  fields("BoostersGridView", BoostersGridView);
  fields("cardPacksView", cardPacksView);
  fields("freePouchPresenter", freePouchPresenter);
  fields("ExtraHeartTitleTransform", ExtraHeartTitleTransform);
  fields("ExtraHeartPresenter", ExtraHeartPresenter);
  fields("specialViews", specialViews);
  fields("ProductPresenterTemplate", ProductPresenterTemplate);
  fields("ProductPresenterLargeTemplate", ProductPresenterLargeTemplate);
  fields("CardStoreTemplate", CardStoreTemplate);
  fields("ExtraHeartIcon", ExtraHeartIcon);
  fields("ExtraMaxEnergyIconInPack", ExtraMaxEnergyIconInPack);
  fields("GemsChestIcon", GemsChestIcon);
  fields("InfiniteEnergyIcon", InfiniteEnergyIcon);
}

void StoreView::Awake() {
  model::Screens::store = {this, *this};
  RetryButton->OnClick.Listen(this, &StoreView::Retry);
}

// On the first enabling this runs before Start, hence the tests for store and productProvider. On
// later ones it makes up for changes that came while the page was off and not listening.
void StoreView::OnEnable() {
  const auto manager = GameManager::PlayerManager();
  // Until the first frame the grids have neither a data source nor a catalogue to draw from.
  ListenWhileEnabled(manager->OnGoldAmountChanged, [this] {
    if (store) GoldGridView->ReloadData();
  });
  ListenWhileEnabled(manager->OnDiamondAmountChanged, [this] {
    if (!store) return;
    GoldGridView->ReloadData();
    ChestsGridView->ReloadData();
  });
  ListenWhileEnabled(manager->OnHeroCollectedCardsChanged, [this] { cardPacksView->ReloadData(); });
  ListenWhileEnabled(Localization::LanguageChanged(), &StoreView::ForceReloadData);
  ListenWhileEnabled(manager->OnCardPacksReset, [this] {
    cardPacksView->ReloadData();
    ReloadFreePouch();
  });

  if (productProvider) {
    // The last unlocked island may have changed since the chests were loaded.
    RenewChests();
    ReloadCardPacks();
  }
  PresentBoosters();
  PresentAllOffers(false);
  if (store) ForceReloadData();
}

void StoreView::Start() {
  // Sources are set before any reload, and the provider is fetched before it too, because a
  // reloading grid calls back into this page, which reads the provider.
  for (const DealKind kind : GridKinds) Grid(kind).SetDataSource(this);
  cardPacksView->OnCardPackSelected = {this, &StoreView::OnCardPackSelected};
  freePouchPresenter->button->OnClick.Listen(this, &StoreView::OnFreePouchSelected);
  store = GameManager::Store();
  productProvider = store->Provider();
  // Draws what the provider holds already; the loads below redraw each grid once they finish.
  for (const DealKind kind : GridKinds) Grid(kind).ReloadData();

  productProvider->LoadDiamondPacks({this, [this] {
                                       DiamondsGridView->ReloadData();
                                       PresentAllOffers(false);
                                     }});
  productProvider->LoadGoldPacks({this, [this] { GoldGridView->ReloadData(); }});
  productProvider->LoadChestProducts(ChestIsland(), {this, [this] { ChestsGridView->ReloadData(); }});
  productProvider->LoadEnergyProducts();
  productProvider->LoadBoosterProducts({this, [this] { BoostersGridView->ReloadData(); }});
  UpdateOfferServiceOffers();
  // The product may still be null here, which hides the cell. RefreshExtraHeart shows it as soon
  // as the product is there with a price.
  ExtraHeartPresenter->PresentProductContainer(productProvider->ExtraHeartProduct.get(), ProductCurrencyType::none);
  ExtraHeartPresenter->CellButton().OnClick.Listen(this, &StoreView::SelectExtraHeart);
  ReloadCardPacks();
  ReloadFreePouch();
}

void StoreView::Update() {
  // Unscaled, so that a slowed or paused game clock does not hold up the countdowns.
  timeElapsed += Time::UnscaledDelta();
  if (timeElapsed < 1) return;
  // The excess is dropped: with frames of 0.4 seconds, ticks come every 1.2. Code in EverySecond
  // must therefore not count its calls as seconds.
  timeElapsed = 0;
  EverySecond();
}

void StoreView::EverySecond() {
  // While the packs are hidden, the time is requested on each tick, and a valid answer reloads
  // them.
  if (cardPacksHidden) {
    const auto timeKnown = [this](DateTime now) {
      if (DateTimeExtensions::IsValid(now)) ReloadCardPacks();
    };
    GameManager::UpdateTime({this, timeKnown});
  }
  freePouchPresenter->RefreshTimer();
  RefreshExtraHeart();
  // Waits for the player to get a valid expiry date, then reloads the packs once; the flag keeps
  // later ticks from doing it again.
  if (!hasCardPacks) {
    hasCardPacks = DateTimeExtensions::IsValid(GameManager::Player()->DailyCardsExpireTime);
    if (hasCardPacks) ReloadCardPacks();
  }
  if (specials) {
    RefreshOfferTimer(SpecialOffer);
    RefreshOfferTimer(EnergyPack);
  }
  RefreshDealTimers(Gold, &StoreView::resetGoldDeal);
  RefreshDealTimers(Chest, &StoreView::resetChestDeal);
  RefreshDealTimers(Booster, &StoreView::resetBoosterDeal);
  RefreshDealTimers(Diamond, &StoreView::resetDiamondDeal);
  UpdateOfferServiceOffers();
}

// A change of language can arrive before Start, when the grids could not yet be filled.
void StoreView::ForceReloadData() {
  if (!store) return;
  for (const DealKind kind : GridKinds) Grid(kind).ReloadData();
  cardPacksView->ReloadData();
  ReloadFreePouch();
  PresentAllOffers(true);
}

// The title and the grid go together, so no heading is left over an empty space. OnEnable calls
// this, so a newly reached level counts from the next time the page is enabled.
void StoreView::PresentBoosters() const {
  const bool shown = BoosterManager::IsBoosterEnabledForLastGameLevel();
  if (BoosterTitleTransform) BoosterTitleTransform->SetActive(shown);
  if (BoostersGridView) SetActive(BoostersGridView, shown);
}

void StoreView::UpdateOfferServiceOffers() {
  if (const auto service = GameManager::OfferService()) service->UpdateInAppSpecialOffer();
}

// One below the last unlocked island: if that is 3, the chests are loaded for 2.
int StoreView::ChestIsland() { return GameManager::PlayerManager()->LastUnlockedIsland() - 1; }

void StoreView::RenewChests() const {
  // Renewed one by one: a chest that holds a deal keeps it, for renewing it would drop the deal's price and bonus while
  // the slot still counts the deal down.
  for (const ProductDefinition& row : GameProductProvider::ChestPDefinition) {
    if (!GetDeal(Chest, row.id)) {
      productProvider->ResetChestProduct(row.id, ChestIsland(), {this, [this] { ChestsGridView->ReloadData(); }});
    }
  }
}

// Sold at 0, 1 or 2 extra hearts and hidden from 3 on, or while the product or its price is
// missing. The cell is filled only when it goes from hidden to shown, so the tick does not redraw
// it each time.
void StoreView::RefreshExtraHeart() const {
  const auto heart = productProvider->ExtraHeartProduct;
  Object& cell = ExtraHeartPresenter->Host();
  if (GameManager::Player()->ExtraHearts > MostExtraHearts || !heart || !heart->HasPrice()) {
    if (cell.IsActive()) cell.SetActive(false);
  } else if (!cell.IsActive()) {
    cell.SetActive(true);
    ExtraHeartPresenter->PresentProductContainer(heart.get(), ProductCurrencyType::none);
  }
  // The title follows the cell, and is touched only if the two differ.
  if (ExtraHeartTitleTransform->IsActive() != cell.IsActive()) ExtraHeartTitleTransform->SetActive(cell.IsActive());
}

// Locks the button and loads the diamond packs again. The end of the load or the delay unlocks it,
// whichever comes first, and EnableRetry ignores the other.
void StoreView::Retry() {
  if (!RetryEnabled) return;
  RetryEnabled = false;
  RetryButton->SetInteractable(false);
  // Without this, a load that does not call back would leave the button locked for good.
  Utils::DispatchAfter0(*this, [this] { EnableRetry(); }, RetrySeconds);
  const auto loaded = [this] {
    EnableRetry();
    DiamondsGridView->ReloadData();
    PresentAllOffers(false);
  };
  productProvider->LoadDiamondPacks({this, loaded});
}

void StoreView::EnableRetry() {
  if (RetryEnabled) return;
  RetryEnabled = true;
  RetryButton->SetInteractable(true);
}

// Greys out and blocks the diamond cells and the offers' buttons, or restores them. This uses the
// interactable switch, while a resting free pack uses the enabled one, so restoring the grid does
// not make a resting pack available.
void StoreView::SetDiamondGridViewActive(bool active) const {
  for (const auto& cell : DiamondsGridView->Host().GetAllInChildren<ProductPresenter>(Search::All)) {
    cell->SetBlackNWhite(!active);
    cell->CellButton().SetInteractable(active);
  }
  for (const auto& slot : specialViews) {
    slot->buySpecialButton->SetInteractable(active);
    // Switched off and on, the button takes its new look at once.
    slot->buySpecialButton->SetEnabled(false);
    slot->buySpecialButton->SetEnabled(true);
  }
}

void StoreView::ScrollToDailyCardPacks() const { ScrollToTransform(*cardPacksView->dailyCardsTitle); }

// Brings the menu to the store tab first, if there is a menu, and then scrolls within the page.
void StoreView::GoToDiamondStore() const {
  if (const auto menu = GameManager::MainMenu()) menu->ScrollToIndex(GameManager::StoreTab, true);
  ScrollToDiamondStore();
}

void StoreView::ScrollToTransform(const Object& title) const {
  // The normalised position runs over the content's travel, the part that does not fit in the view; measured over the
  // content's whole height, the title would stop short of the top by as much as the view is high.
  ScrollView& scroll = *Host().Get<NestedScrollRect>();
  // With content 2000 high in a view of 800, the travel is 1200. A title at y = -655 has a depth
  // of 55 less, 600, which is half the travel, so the position is 1 - 0.5 = 0.5. Position 1 is the
  // top and 0 the bottom. Content shorter than the view gives a negative travel, which is raised
  // to 0 below.
  const float travel = scroll.Content().Height() - scroll.Viewport().Height();
  const float depth = -TitleOffset - title.Rect().AnchoredPosition().y;
  MobileScrollRectExtensions::SetContentAnchoredYPercentage(scroll, 1 - InverseLerp(0, std::max(travel, 0.f), depth),
                                                            true);
}

// The kind's numeric value is the index, so the enum must begin with gold, chest, booster and
// diamond in this order; at() throws for a kind beyond them. The array is temporary, but the grid
// it refers to is not, so the returned reference stays good.
GridView& StoreView::Grid(DealKind kind) const {
  return *std::array{GoldGridView, ChestsGridView, BoostersGridView, DiamondsGridView}.at(
      static_cast<std::size_t>(kind));
}

// Compares addresses, and returns nothing for a grid that is not one of the page's four.
std::optional<StoreView::DealKind> StoreView::KindOf(const GridView& gridView) const {
  for (const DealKind kind : GridKinds) {
    if (&Grid(kind) == &gridView) return kind;
  }
  return std::nullopt;
}

// Called by a grid when it reloads, so the provider must be set by then. For diamonds it also
// switches the notice for an empty list, which thus follows each reload.
int StoreView::NumberOfElementsInGridView(GridView& gridView) {
  const GameProductProvider& products = *productProvider;
  const auto kind = KindOf(gridView);
  if (!kind) return 0;
  if (kind == Diamond) DiamondsEmpty->SetActive(products.DiamondPacks.empty());
  // The same order as in Grid, since the kind's value is the index here too.
  const std::array counts{products.GoldPacks.size(), products.ChestProducts.size(),
                          products.StoreBoosterProducts.size(), products.DiamondPacks.size()};
  return static_cast<int>(counts.at(static_cast<std::size_t>(*kind)));
}

// The index must lie below the count reported for that grid. Any kind other than the first three
// is read as diamond.
const ProductContainer& StoreView::ProductAt(DealKind kind, int index) const {
  if (kind == Gold) return *productProvider->GoldPacks.at(index);
  if (kind == Chest) return *productProvider->ChestProducts.at(index);
  if (kind == Booster) return *productProvider->StoreBoosterProducts.at(index);
  return *productProvider->DiamondPacks.at(index);
}

// Uses the cell the grid already has at this index, or makes one from the large or the ordinary
// template. A reused cell is filled anew, so the looks must undo what the former product left.
Ref<Object> StoreView::GridObjectForIndex(int index, GridView& gridView) {
  const auto found = KindOf(gridView);
  if (!found) return nullptr;
  const DealKind kind = *found;
  Ref<Object> cell = gridView.ChildGridObjectForIndex(index);
  if (!cell) {
    const auto& original = ProductAt(kind, index).LargeCell ? ProductPresenterLargeTemplate : ProductPresenterTemplate;
    cell = original.Instantiate(gridView)->Host();
    // The first gold cell becomes GoldPack0.
    cell->SetName(Format("{0}{1}", CellNames.at(static_cast<std::size_t>(kind)), index));
  }
  PresentCell(*cell->Get<ProductPresenter>(), kind, index);
  return cell;
}

// Applies the look first and the touches after it, because each look can reset the icon's scale
// and size.
void StoreView::PresentCell(ProductPresenter& cell, DealKind kind, int index) const {
  switch (kind) {
    case Gold:
      PresentPriced(cell, *productProvider->GoldPacks.at(index), ProductCurrencyType::gold);
      cell.SetCostColor(Color::White());
      break;
    case Chest:
      PresentPriced(cell, *productProvider->ChestProducts.at(index), ProductCurrencyType::none);
      // After PresentPriced, which would otherwise put the default scale back.
      cell.SetIconScale(ChestIconScale);
      cell.SetCostColor(Color::White());
      if (index == GameProductProvider::EpicChest) cell.SetSpecial(true);
      break;
    case Booster:
      PresentPriced(cell, *productProvider->StoreBoosterProducts.at(index), ProductCurrencyType::none);
      cell.SetIconScale(BoosterIconScale);
      cell.SetCostColor(Color::White());
      break;
    case Diamond:
      // Diamond packs bypass PresentPriced: they have no look for a reduced price, and an improved
      // reward is shown together with the original one.
      if (const DiamondPack& pack = *productProvider->DiamondPacks.at(index); pack.IsRewardImproved()) {
        cell.PresentProductContainerWithImprovedReward(&pack, pack.SpecialOfferPercentText, true);
      } else {
        cell.PresentProductContainer(&pack, ProductCurrencyType::diamond);
      }
      break;
  }
}

}  // namespace game
