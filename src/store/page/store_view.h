#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "model/screens.h"
#include "store/game_product_provider.h"
#include "store/page/special_data.h"
#include "ui/widgets/grid_view_data_source.h"

namespace engine {
class Button;
}

namespace game {

class CardPackPresenter;
class CardPacksView;
class CardStorePopupContentView;
class FreePouchPresenter;
class PopupView;
class ProductPresenter;
class SpecialView;
class Store;

/// The store's page, the main menu's first tab. It loads the catalogue on its first frame, times the deals and offers,
/// and lends its purchase popups to other screens.
class StoreView : public engine::Component, public GridViewDataSource, public model::IStorePage {
 public:
  using Action = engine::Callback<>;
  using Popup = engine::Ref<PopupView>;
  using DealSlots = GameProductProvider::DealSlots;

  /// Null while there is no page.
  static engine::Ref<StoreView> Find();

  void Bind(engine::Fields& fields) override;

  // Bringing a section to the top
  void ScrollToDiamondStore() const { ScrollToTransform(*DiamondsTitleTransform); }
  void ScrollToGoldStore() const { ScrollToTransform(*GoldTitleTransform); }
  void scrollToChests() const { ScrollToTransform(*ChestTitleTransform); }
  void scrollToBoosterPacks() const { ScrollToTransform(*BoosterTitleTransform); }
  void ScrollToDailyCardPacks() const;
  /// Also turns the main menu to this page.
  void GoToDiamondStore() const;

  // Refreshing
  void ForceReloadData();
  void PresentBoosters() const;
  void ReloadCardPacks();
  void ReloadFreePouch() const;
  static void UpdateOfferServiceOffers();

  // Purchase popups (store_view_purchases.cpp)
  /// The popup stays open until `onConfirmation` dismisses it.
  static Popup PresentConfirmationPopupForProduct(const ProductContainer& product, bool canBeBought,
                                                  engine::Callback<PopupView&> onConfirmation, Action onDismiss = {},
                                                  bool buyWithMoney = false);
  static void UpdateConfirmationPopupForProduct(const PopupView& popupView, const ProductContainer& product);
  static void PresentToFewDiamondsPopup(Action onConfirmation, Action onCancel = {});
  /// Sells the missing gold for diamonds. `onDismiss` runs however the popup closes, and before the other two.
  void PresentToFewGoldPopup(int goldMissing, Action onConfirmation, Action onNoDiamonds = {}, Action onDismiss = {});
  /// Stops keeping the open purchase popup in step with the deals.
  void onPopupDismissed() { refreshOpenPopup = {}; }
  /// Opens a store chest for free.
  void DirectBuyChest(int index) const;
  /// The chest's place among the store's chests, or -1.
  int GetIndexOfProduct(const ChestProduct& chestProduct) const;

  // Deals (store_view_deals.cpp); an index that names no product or no slot leaves those alone
  /// Null before the first frame.
  DealSlots* Deals(DealKind kind) const;
  std::shared_ptr<StoreDeal> GetDeal(DealKind kind, int index) const override;
  void SetDeal(DealKind kind, int index, std::shared_ptr<StoreDeal> deal) override;
  void applyGoldDeal(int index, float rewardFactor, float priceFactor) override;
  void applyChestDeal(int index, float rewardFactor, float priceFactor) override;
  void applyBoosterDeal(int index, float rewardFactor, float priceFactor) override;
  void applyDiamondDeal(int index, float rewardFactor) override;
  void resetGoldDeal(int index) override;
  void resetChestDeal(int index) override;
  void resetBoosterDeal(int index) override;
  void resetDiamondDeal(int index) override;

  // Special offers (store_view_offers.cpp)
  /// With `force` it reads the player's offers anew.
  void PresentAllOffers(bool force) override;
  bool CanSellSpecialEnergyPack() const override;
  /// Buys more maximum energy for money, and grants it.
  void BuyExtraMaxEnergy();

  // The grids
  int NumberOfElementsInGridView(GridView& gridView) override;
  engine::Ref<engine::Object> GridObjectForIndex(int index, GridView& gridView) override;
  void GridObjectWasSelectedAtIndex(int index, GridView& gridView) override;

  engine::Ref<CardPacksView> cardPacksView;

 private:
  /// The places in `specials`.
  enum SpecialKind { SpecialOffer, EnergyPack, SpecialKinds };

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void EverySecond();
  void ScrollToTransform(const engine::Object& title) const;

  // Products and cells
  static int ChestIsland();
  void Retry();
  void EnableRetry();
  void RenewChests() const;
  void RefreshExtraHeart() const;
  /// Locks and greys all that costs money, while such a purchase runs.
  void SetDiamondGridViewActive(bool active) const;
  GridView& Grid(DealKind kind) const;
  /// None for a grid that is not the store's.
  std::optional<DealKind> KindOf(const GridView& gridView) const;
  const ProductContainer& ProductAt(DealKind kind, int index) const;
  void PresentCell(ProductPresenter& cell, DealKind kind, int index) const;

  // Taps (store_view_purchases.cpp)
  void SelectDiamondPack(int index);
  void SelectGoldPack(int index);
  void SelectChest(int index);
  void SelectBoosterPack(int index);
  void SelectExtraHeart();
  /// Plays the sound, or else points to the diamonds.
  void FinishPurchase(bool bought, const char* sound);

  // Deals (store_view_deals.cpp)
  std::string DealLabel(DealKind kind, int index, float rewardFactor) const;
  void DealChanged(DealKind kind) const;
  void ShowDealTime(const ProductPresenter& cell, DealKind kind, int index) const;
  void RefreshDealTimers(DealKind kind, void (StoreView::*reset)(int index));

  // Special offers (store_view_offers.cpp)
  SpecialView& SlotOf(SpecialKind kind) const;
  void PresentSpecialOffer(SpecialKind kind, const SpecialData& special);
  void RefreshOfferTimer(SpecialKind kind);
  void BuySpecial(SpecialKind kind, const SpecialData& special, const ProductDefinition& row);
  void GrantSpecialOffer(const settings::StoreSpecial& terms);
  void GrantEnergyPack(const settings::StoreSpecial& terms);
  void GrantCurrencies(const settings::StoreSpecial& terms) const;
  void RenewOffersAtEnergyCap();

  // Daily packs and the pouch (store_view_daily.cpp)
  void OnCardPackSelected(CardPackPresenter& presenter);
  void ConfirmCardPack(CardPackPresenter& presenter);
  void PresentCardShopPopup(CardPackPresenter& presenter);
  void BuyWholePack(CardPackPresenter& presenter, const CardPack& pack);
  void BuySingleCard(CardPackPresenter& presenter, const CardPack& pack);
  /// When the store turns a daily pack down: the way to the diamonds.
  void PresentCardPackRefused();
  void OnFreePouchSelected() const;

  // The sections; a title is a direct child of the scrolled content
  engine::Ref<engine::Object> DiamondsTitleTransform;
  engine::Ref<GridView> DiamondsGridView;
  engine::Ref<engine::Object> DiamondsEmpty;
  engine::Ref<engine::Button> RetryButton;
  engine::Ref<engine::Object> GoldTitleTransform;
  engine::Ref<GridView> GoldGridView;
  engine::Ref<engine::Object> ChestTitleTransform;
  engine::Ref<GridView> ChestsGridView;
  engine::Ref<engine::Object> BoosterTitleTransform;
  engine::Ref<GridView> BoostersGridView;
  engine::Ref<FreePouchPresenter> freePouchPresenter;
  engine::Ref<engine::Object> ExtraHeartTitleTransform;
  engine::Ref<ProductPresenter> ExtraHeartPresenter;
  /// The later special offers, the first one, the energy pack, and the energy pack at the cap of extra energy.
  std::array<engine::Ref<SpecialView>, 4> specialViews;

  engine::Template<ProductPresenter> ProductPresenterTemplate;
  engine::Template<ProductPresenter> ProductPresenterLargeTemplate;
  engine::Template<CardStorePopupContentView> CardStoreTemplate;
  engine::Sprite ExtraHeartIcon;
  engine::Sprite ExtraMaxEnergyIconInPack;
  engine::Sprite GemsChestIcon;
  engine::Sprite InfiniteEnergyIcon;

  // Null before the first frame
  model::Shared<GameProductProvider> productProvider;
  model::Shared<Store> store;

  std::optional<std::array<SpecialData, SpecialKinds>> specials;
  Action refreshOpenPopup;
  Popup cardShopPopup;
  /// The clock shows no valid date.
  bool cardPacksHidden = false;
  bool hasCardPacks = false;
  /// No reload of the diamond packs is running, or it has taken too long.
  bool RetryEnabled = true;
  float timeElapsed = 0;
};

}  // namespace game
