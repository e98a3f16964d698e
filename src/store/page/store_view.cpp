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

constexpr std::array GridKinds{Gold, Chest, Booster, Diamond};
/// By kind; a cell's name is this and its index.
constexpr std::array CellNames{"GoldPack", "StoreChest", "BoosterPack", "DiamondPack"};

/// The room that is left above a title that was scrolled to.
constexpr float TitleOffset = 55;
constexpr float RetrySeconds = 5;
constexpr int MostExtraHearts = 3;
constexpr float ChestIconScale = 0.275f;
constexpr float BoosterIconScale = 0.35f;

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

void StoreView::OnEnable() {
  const auto manager = GameManager::PlayerManager();
  ListenWhileEnabled(manager->OnGoldAmountChanged, [this] {
    if (store) GoldGridView->ReloadData();
  });
  ListenWhileEnabled(manager->OnDiamondAmountChanged, [this] {
    if (!store) return;
    GoldGridView->ReloadData();
    ChestsGridView->ReloadData();
  });
  ListenWhileEnabled(manager->OnHeroCollectedCardsChanged, [this] { cardPacksView->ReloadData(); });
  ListenWhileEnabled(manager->OnCardPacksReset, [this] {
    cardPacksView->ReloadData();
    ReloadFreePouch();
  });
  ListenWhileEnabled(Localization::LanguageChanged(), &StoreView::ForceReloadData);

  PresentBoosters();
  if (!store) return;
  RenewChests();
  ReloadCardPacks();
  ForceReloadData();
}

void StoreView::Start() {
  store = GameManager::Store();
  productProvider = store->Provider();
  for (const DealKind kind : GridKinds) Grid(kind).SetDataSource(this);
  cardPacksView->OnCardPackSelected = {this, &StoreView::OnCardPackSelected};
  freePouchPresenter->button->OnClick.Listen(this, &StoreView::OnFreePouchSelected);
  ExtraHeartPresenter->CellButton().OnClick.Listen(this, &StoreView::SelectExtraHeart);

  productProvider->LoadDiamondPacks();
  productProvider->LoadGoldPacks();
  productProvider->LoadEnergyProducts();
  productProvider->LoadBoosterProducts();
  RenewChests();
  ReloadCardPacks();
  ForceReloadData();
  UpdateOfferServiceOffers();
}

void StoreView::Update() {
  timeElapsed += Time::Delta();
  if (timeElapsed < 1) return;
  timeElapsed = 0;
  EverySecond();
}

void StoreView::EverySecond() {
  if (cardPacksHidden) {
    const auto timeKnown = [this](DateTime now) {
      if (DateTimeExtensions::IsValid(now)) ReloadCardPacks();
    };
    GameManager::UpdateTime({this, timeKnown});
  }
  freePouchPresenter->RefreshTimer();
  RefreshExtraHeart();
  if (!hasCardPacks) {
    hasCardPacks = DateTimeExtensions::IsValid(GameManager::Player()->DailyCardsExpireTime);
    if (hasCardPacks) ReloadCardPacks();
  }
  RefreshOfferTimer(SpecialOffer);
  RefreshOfferTimer(EnergyPack);
  RefreshDealTimers(Gold, &StoreView::resetGoldDeal);
  RefreshDealTimers(Chest, &StoreView::resetChestDeal);
  RefreshDealTimers(Booster, &StoreView::resetBoosterDeal);
  RefreshDealTimers(Diamond, &StoreView::resetDiamondDeal);
  UpdateOfferServiceOffers();
}

void StoreView::ForceReloadData() {
  if (!store) return;
  for (const DealKind kind : GridKinds) Grid(kind).ReloadData();
  cardPacksView->ReloadData();
  ReloadFreePouch();
  RefreshExtraHeart();
  PresentAllOffers(true);
}

void StoreView::PresentBoosters() const {
  const bool shown = BoosterManager::IsBoosterEnabledForLastGameLevel();
  BoosterTitleTransform->SetActive(shown);
  SetActive(BoostersGridView, shown);
}

void StoreView::UpdateOfferServiceOffers() {
  if (const auto service = GameManager::OfferService()) service->UpdateInAppSpecialOffer();
}

int StoreView::ChestIsland() { return GameManager::PlayerManager()->LastUnlockedIsland() - 1; }

void StoreView::RenewChests() const {
  for (const ProductDefinition& row : GameProductProvider::ChestPDefinition) {
    if (!GetDeal(Chest, row.id)) productProvider->ResetChestProduct(row.id, ChestIsland());
  }
}

void StoreView::RefreshExtraHeart() const {
  const auto heart = productProvider->ExtraHeartProduct;
  const bool onSale = heart && heart->HasPrice() && GameManager::Player()->ExtraHearts < MostExtraHearts;
  ExtraHeartPresenter->PresentProductContainer(onSale ? heart.get() : nullptr, ProductCurrencyType::none);
  ExtraHeartTitleTransform->SetActive(onSale);
}

void StoreView::Retry() {
  RetryButton->SetInteractable(false);
  Utils::DispatchAfter0(*this, [this] { RetryButton->SetInteractable(true); }, RetrySeconds);
  const auto loaded = [this] {
    RetryButton->SetInteractable(true);
    DiamondsGridView->ReloadData();
    PresentAllOffers(false);
  };
  productProvider->LoadDiamondPacks({this, loaded});
}

void StoreView::SetDiamondGridViewActive(bool active) const {
  for (const auto& cell : DiamondsGridView->Host().GetAllInChildren<ProductPresenter>(Search::All)) {
    cell->SetBlackNWhite(!active);
    cell->CellButton().SetInteractable(active);
  }
  for (const auto& slot : specialViews) slot->buySpecialButton->SetInteractable(active);
}

void StoreView::ScrollToDailyCardPacks() const { ScrollToTransform(*cardPacksView->dailyCardsTitle); }

void StoreView::GoToDiamondStore() const {
  if (const auto menu = GameManager::MainMenu()) menu->ScrollToIndex(GameManager::StoreTab, true);
  ScrollToDiamondStore();
}

void StoreView::ScrollToTransform(const Object& title) const {
  // The normalised position runs over the content's travel, the part that does not fit in the view; measured over the
  // content's whole height, the title would stop short of the top by as much as the view is high.
  ScrollView& scroll = *Host().Get<NestedScrollRect>();
  const float travel = scroll.Content().Height() - scroll.Viewport().Height();
  const float depth = -TitleOffset - title.Rect().AnchoredPosition().y;
  MobileScrollRectExtensions::SetContentAnchoredYPercentage(scroll, 1 - InverseLerp(0, std::max(travel, 0.f), depth),
                                                            true);
}

GridView& StoreView::Grid(DealKind kind) const {
  return *std::array{GoldGridView, ChestsGridView, BoostersGridView, DiamondsGridView}.at(
      static_cast<std::size_t>(kind));
}

StoreView::DealKind StoreView::KindOf(const GridView& gridView) const {
  for (const DealKind kind : GridKinds) {
    if (&Grid(kind) == &gridView) return kind;
  }
  throw std::invalid_argument("the grid is not the store's");
}

int StoreView::NumberOfElementsInGridView(GridView& gridView) {
  const GameProductProvider& products = *productProvider;
  DiamondsEmpty->SetActive(products.DiamondPacks.empty());
  const std::array counts{products.GoldPacks.size(), products.ChestProducts.size(),
                          products.StoreBoosterProducts.size(), products.DiamondPacks.size()};
  return static_cast<int>(counts.at(static_cast<std::size_t>(KindOf(gridView))));
}

const ProductContainer& StoreView::ProductAt(DealKind kind, int index) const {
  if (kind == Gold) return *productProvider->GoldPacks.at(index);
  if (kind == Chest) return *productProvider->ChestProducts.at(index);
  if (kind == Booster) return *productProvider->StoreBoosterProducts.at(index);
  return *productProvider->DiamondPacks.at(index);
}

Ref<Object> StoreView::GridObjectForIndex(int index, GridView& gridView) {
  const DealKind kind = KindOf(gridView);
  Ref<Object> cell = gridView.ChildGridObjectForIndex(index);
  if (!cell) {
    const auto& original = ProductAt(kind, index).LargeCell ? ProductPresenterLargeTemplate : ProductPresenterTemplate;
    cell = original.Instantiate(gridView)->Host();
    cell->SetName(Format("{0}{1}", CellNames.at(static_cast<std::size_t>(kind)), index));
  }
  PresentCell(*cell->Get<ProductPresenter>(), kind, index);
  return cell;
}

void StoreView::PresentCell(ProductPresenter& cell, DealKind kind, int index) const {
  switch (kind) {
    case Gold: PresentPriced(cell, *productProvider->GoldPacks.at(index), ProductCurrencyType::gold); break;
    case Chest:
      PresentPriced(cell, *productProvider->ChestProducts.at(index), ProductCurrencyType::none);
      cell.SetIconScale(ChestIconScale);
      cell.SetSpecial(index == GameProductProvider::EpicChest);
      break;
    case Booster:
      PresentPriced(cell, *productProvider->StoreBoosterProducts.at(index), ProductCurrencyType::none);
      cell.SetIconScale(BoosterIconScale);
      break;
    case Diamond:
      if (const DiamondPack& pack = *productProvider->DiamondPacks.at(index); pack.IsRewardImproved()) {
        cell.PresentProductContainerWithImprovedReward(&pack, pack.SpecialOfferPercentText, true);
      } else {
        cell.PresentProductContainer(&pack, ProductCurrencyType::diamond);
      }
      break;
  }
  ShowDealTime(cell, kind, index);
}

}  // namespace game
