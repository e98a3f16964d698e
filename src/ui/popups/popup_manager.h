#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "model/fwd.h"
#include "ui/popups/notices/character_dialog_content_view.h"
#include "ui/popups/popup_view.h"

namespace engine {
class Camera;
class Image;
class Label;
class Raycaster;
}  // namespace engine

namespace game {

class AgeGatePopupContentView;
class AmountPopupButton;
class BoosterProduct;
class CardDiscoveredPopupContentView;
class ChestKeyTutorialContentView;
class ChestProduct;
class ConsentPopupButton;
class DailyLoginPopupContentView;
class EnergyShopPopupContentView;
class FuseItemsHelpContentView;
class GdprConsentPopupContentView;
class GdprConsentPopupParam;
class GdprFirstConsentPopupContentView;
class HeroPresenter;
class LevelUpPopupContentView;
class LevelUpTeamPopupContentView;
class LevelView;
class LosePopupContentView;
class NamePopupContentView;
class NewTitlePopupButton;
class NewsPopupContentView;
class OfferAfterTutorialPopup;
class OfferFirstHunterPopup;
class OfferLastTryPopup;
class OfferOpenAppPopup;
class OpenChestPopupContentView;
class PurchasePopupContentView;
class QuestNotifier;
class QuestsPresenter;
class RateusPopupContentView;
class ReduceableAmountPopupButton;
class RetryPopupButton;
class SelectLevelPopupContentView;
class SmallPricePopupButton;
class SmallTitlePopupButton;
class SpecialUnlockContentView;
class SpinWheelPopupContentView;
class TitleDescriptionHeightPopupContentView;
class TitleDescriptionPopupContentView;
class TitlePopupButton;
class WinPopupContentView;
class WinStreakPopupContentView;
class YellowRVPopupButton;
struct BoosterDefinition;
struct ChestDefinition;
struct LevelInfo;

/// Builds the popups and holds the open ones as its children, the newest on top. There is no queue: a sequence is
/// chained through the callbacks. A result reaches its callback once, after the popup has gone; any callback may be
/// empty. Texts are finished ones unless a parameter says "key". The game and the loading screen each have a manager.
class PopupManager : public engine::Component {
 public:
  using Popup = engine::Ref<PopupView>;
  using Action = engine::Callback<>;
  using Answer = engine::Callback<bool>;
  using Chest = model::Shared<const ChestDefinition>;

  /// Carries the number of open popups.
  engine::Event<int> OnChildCountChange;

  void Bind(engine::Fields& fields) override;

  // What is open; a dismissed popup counts until the end of the frame
  bool IsPopupOpen() const { return PopupCount() != 0; }
  /// An offer is still waiting to be shown.
  bool IsShowingOffers() const;
  /// Reaches the popups of every manager.
  void DismissAllPopups();
  void HideAllWhiteBoxes();
  /// Nothing is blurred on this platform.
  void SetBlurEnabled(bool /*enabled*/) {}

  // The gold and diamond counter above popups with prices
  void ShowCurrency() const { currencyContainer->SetActive(true); }
  void HideCurrency() const { currencyContainer->SetActive(false); }
  void UpdateAmountOfGold(model::Player& player, int amount);
  void UpdateAmountOfDiamonds(model::Player& player, int amount);

  // Steps for building a popup, here or on a screen
  /// A button with the key's text, named after the key: "rate_us" makes "RateUsButton".
  engine::Ref<TitlePopupButton> AddTitleButton(const Popup& popup, std::string_view key, Action action = {}) const;
  /// An auto-sized frame with a title and a description.
  Popup CreateTextPopup(const std::string& title, const std::string& description) const;
  /// Adds "ok" and presents. Every other way of closing, a touch outside too, answers false.
  Popup PresentAsMessage(const Popup& popup, Answer onClick);
  /// Adds "no" and "yes" and presents. The close button answers false.
  Popup PresentAsQuestion(const Popup& popup, Answer onClick);

  // Messages and questions
  Popup PresentMessagePopup(const std::string& title, const std::string& desc, Answer onClick = {});
  Popup PresentYesNoPopup(const std::string& title, const std::string& desc, Answer onClick);
  Popup PresentYesNoPopup(const std::string& title, const std::string& desc, float descriptionHeight, Answer onClick);
  Popup PresentYesNoPopup(const std::string& title, const std::string& desc, const std::string& footer, Answer onClick);
  void PresentToFewResourcesPopup(Action onConfirmation, const std::string& title, const std::string& description,
                                  Action onCancel = {});

  // The end of a level; the chest may be null
  Popup PresentWinPopup(model::Shared<model::Level> level, Chest chest, int keys, int baseGold, float goldMultiplier,
                        int gold, Answer mapAction);
  Popup PresentLossPopup(model::Shared<model::Level> level, Chest chest, int gold, Action mapAction,
                         Action retryAction);
  Popup PresentUnlockChestChancePopup(Chest chest, int diamonds, bool canBeBought, Answer onPurchased);
  void TrackForceOpenChest(model::Shared<model::Level> level, int price);

  // Starting and leaving a level
  /// Null for a locked level. True means play.
  Popup PresentSelectLevelPopup(const LevelInfo& level, engine::Ref<LevelView> levelContainer, Answer dismiss);
  Popup PresentSelectLevelPopupTut(const LevelInfo& level, engine::Ref<LevelView> levelContainer, Answer dismiss);
  /// Too little energy for a level: the question whose confirmation runs `beforeShop` and opens the energy shop.
  void PresentNoEnergyPopup(Action beforeShop = {});
  Popup PresentQuitGameplayPopup(Answer onClick);
  Popup PresentQuestsPopup(const std::vector<model::Shared<model::Quest>>& quests, bool showProgress, bool forceAccept);

  // Revives, boosters and the win streak
  Popup PresentReviveHeroesPopup(int diamonds, bool canBeBought, Answer onRevive, Answer onReviveForFree,
                                 Answer onRewardedFlag);
  Popup PresentLossWinStreakPopup(int diamonds, bool canBeBought, Answer onRevive, Answer onRewardedFlag,
                                  bool forceNotNested);
  Popup PresentBoosterConfirmUsePopup(const BoosterDefinition& booster, Answer onClick);
  Popup PresentBoosterDirectPurchasePopup(BoosterProduct& booster, int diamonds, bool canBeBought, Answer onValidate);
  /// Null when it has to wait for a free map; it then tries again by itself.
  Popup PresentWinStreakPopup();

  // Rewards
  Popup PresentOpenChestPopup(Chest chest, const model::ChestOpenResult& result, bool onlyCards,
                              bool callFromWinScreen);
  Popup PresentSpecialUnlockedPopup(model::Shared<model::Hero> hero);
  Popup PresentCardDiscoveredPopup(model::Shared<model::Hero> hero, Action dismiss);
  Popup PresentCardDiscoveredPopup(model::Shared<model::Item> item, const LevelInfo& level, Action dismiss);
  Popup PresentCardDiscoveredPopup(model::Shared<model::Monster> monster, const LevelInfo& level, Action dismiss);
  Popup PresentPurchaseSuccessfulPopup(const std::string& nameKey, const std::vector<std::string>& amounts,
                                       const std::vector<engine::Sprite>& itemSprites, Answer onClick = {});

  // Level-ups, after they have happened
  Popup PresentHeroLevelUpPopup(model::Shared<model::Hero> hero, int experience);
  Popup PresentItemLevelUpPopup(model::Shared<model::Item> item, int experience);
  Popup PresentLevelUpTeamPopup(model::Shared<model::Team> team, int energy, int gems);
  /// The rise to `level`, which the team has reached already; it may have gone higher since.
  Popup PresentLevelUpTeamPopup(model::Shared<model::Team> team, int energy, int gems, int level);
  Popup PresentTeamPopup(model::Shared<model::Team> team);

  // Age and consent; the caller stores the answers
  void PresentAgeGatePopup(engine::Callback<engine::DateTime> callback);
  /// Outside the start-up it has a close button, which gives no answer.
  void PresentGdprConsentPopup(bool startApp, const GdprConsentPopupParam& consents,
                               engine::Callback<const GdprConsentPopupParam&> callback);
  void PresentGdprFirstConsentPopup(engine::Callback<const GdprConsentPopupParam&> callback);

  // The store
  Popup PresentSpinWheel(Action onSpin);
  Popup PresentEnergyShopPopup();
  Popup PresentStargatePurchasePopup(int diamonds, bool canBeBought, Answer onRevive);
  Popup PresentBoosterPackPurchasePopup(BoosterProduct& boosterProduct, int diamonds, bool canBeBought,
                                        Answer onValidate);
  void UpdateBoosterPackPurchasePopup(const Popup& popupView, BoosterProduct& product);

  // Timed offers; null when one has to wait for a free map, and it then tries again by itself
  Popup PresetOfferAfterTutorialPopup();
  Popup PresetOfferFirstHunterPopup();
  Popup PresetOfferOpenAppPopup();
  void PresetOfferLastTryPopup(Answer onRevive = {});

  // Around the map
  Popup PresentDailyLoginPopup();
  Popup PresentChestDefinitionPopup(ChestProduct& chestProduct, Action onClick);
  Popup CreateChestDefinitionPopup(ChestProduct& chestProduct, Action onClick);
  void UpdateChestDefinitionPopup(const Popup& popupView, ChestProduct& product);
  Popup PresentItemFusingHelp(model::Shared<model::Item> itemLeft, model::Shared<model::Item> itemRight);
  void PresentNewsPopup(const std::string& newsLocalKey, Action dismiss);
  void PresentRateUsPopup(Action acceptTermsCallback);

  // Notices. For the first two the caller enables the content's touch, watches `tapped` and dismisses the popup.
  Popup PresentCharacterPopup(const std::string& characterSprite, const std::string& localizedKey,
                              CharacterDialogContentView::Side side, Action callback = {});
  Popup PresentChestKeyInfoPopup();
  /// Asks for a note to go with a bug report; closing gives an empty one.
  Popup PresentCrashPopup(engine::Callback<const std::string&> onDismiss);

  // The fixed part of the host
  engine::Ref<engine::Object> whiteBoxContainer;
  engine::Ref<engine::Object> currencyContainer;
  engine::Ref<QuestNotifier> questNotifier;

  /// A chest is about to open its popup.
  bool willOpenPopup = false;
  bool needToShowOpenApp = false;

  // Frames
  engine::Template<PopupView> popupViewTemplate;
  engine::Template<PopupView> fullScreenPopupView;
  engine::Template<PopupView> fullScreenLostPopupView;
  engine::Template<PopupView> blurredPopupView;
  engine::Template<PopupView> darkenPopupView;
  engine::Template<PopupView> autosizedPaperPopupTemplate;
  engine::Template<PopupView> autosizedPopupTemplate;
  engine::Template<PopupView> autosizedPopupTemplateLarger;

  // Buttons
  engine::Template<TitlePopupButton> titlePopupButtonTemplate;
  engine::Template<NewTitlePopupButton> newTitlePopupButtonTemplate;
  /// One for each level of the win streak.
  std::vector<engine::Template<NewTitlePopupButton>> winStreakButtonTemplates;
  engine::Template<RetryPopupButton> retryPopupButtonTemplate;
  engine::Template<SmallTitlePopupButton> smallTitlePopupButtonTemplate;
  engine::Template<SmallPricePopupButton> smallPricePopupButtonTemplate;
  engine::Template<YellowRVPopupButton> yellowRVPopupButtonTemplate;
  engine::Template<AmountPopupButton> amountPopupButtonTemplate;
  engine::Template<ReduceableAmountPopupButton> reduceableAmountPopupButtonTemplate;
  engine::Template<ConsentPopupButton> consentPopupButtonTemplate;

  // Contents that screens use too
  engine::Template<TitleDescriptionPopupContentView> titleDescriptionPopupContentViewTemplate;
  engine::Template<HeroPresenter> cardStorePopup;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnChildrenChanged() override;

  void BindTemplates(engine::Fields& fields);
  /// Puts a filled content over the full-screen frame's backdrop and presents it at once.
  Popup PresentFullScreen(const Popup& popup, engine::AnyObject content);
  /// Closes the popup as a tap does, then lets the caller go on at once.
  static Action CloseCardDiscovered(const Popup& popup, Action dismiss);
  /// What the tap that ends a full-screen reward does.
  static Action CloseByTap(const Popup& popup);

  // Steps of the popups that sell for diamonds
  /// What the buy button does: accepts, closes the popup and hides the currency.
  Action AcceptPurchase(const Popup& popup, const engine::Ref<PurchasePopupContentView>& content);
  /// The close button and any other way out hide the currency; the answer is whether the buy button was taken, and
  /// `afterAnswer` follows it. Then presents.
  void FinishPurchasePopup(const Popup& popup, const engine::Ref<PurchasePopupContentView>& content, Answer onAnswer,
                           Action afterAnswer = {});

  // Steps of the revive popups
  engine::Ref<SmallTitlePopupButton> AddReviveButton(const Popup& popup,
                                                     const engine::Ref<PurchasePopupContentView>& content);
  static void ShowRevivePrice(SmallTitlePopupButton& button, int diamonds, bool canBeBought);
  /// The video's events go by `videoType`, and `event` is logged with the level once it has been watched.
  void AddVideoReviveButton(const Popup& popup, const engine::Ref<PurchasePopupContentView>& content,
                            const std::string& videoType, const std::string& event, Answer onRewardedFlag);
  int PopupCount() const;
  void UpdateBackdrop() const;

  engine::RoutineHandle winStreakPopupWaits;

  // A full-screen popup hides the world
  friend class PopupView;
  engine::Ref<engine::Camera> mainCamera;
  engine::LayerMask cameraCullingMask = engine::AllLayers;

  engine::Ref<engine::Image> popupManagerBackground;
  engine::Ref<engine::Raycaster> graphicRaycaster;
  engine::Ref<engine::Label> goldAmountLabel;
  engine::Ref<engine::Label> diamondAmountLabel;

  // Contents
  engine::Template<TitleDescriptionHeightPopupContentView> titleDescriptionHeightPopupContentViewTemplate;
  engine::Template<PurchasePopupContentView> purchasePopupContentView;
  engine::Template<WinPopupContentView> winPopupTemplate;
  engine::Template<LosePopupContentView> losePopupTemplate;
  engine::Template<PurchasePopupContentView> unlockChestChancePopupContentView;
  engine::Template<SelectLevelPopupContentView> selectLevelPopupTemplate;
  engine::Template<> quitGameplayContentView;
  engine::Template<> quitGameplayWinStreakContentView;
  engine::Template<QuestsPresenter> questPresenterPopupContentview;
  engine::Template<PurchasePopupContentView> reviveHeroesPopupContentView;
  engine::Template<PurchasePopupContentView> lossWinStreakPopupContentView;
  engine::Template<WinStreakPopupContentView> winStreakPopup;
  engine::Template<OpenChestPopupContentView> openChestPopupTemplate;
  engine::Template<SpecialUnlockContentView> specialUnlockPopupTemplate;
  engine::Template<CardDiscoveredPopupContentView> cardDiscoveredPopupTemplate;
  engine::Template<> amountItemHorizontalLayout;
  engine::Template<LevelUpPopupContentView> levelUpPopupTemplate;
  engine::Template<LevelUpTeamPopupContentView> levelUpTeamPopupTemplate;
  engine::Template<AgeGatePopupContentView> ageGatePopup;
  engine::Template<GdprConsentPopupContentView> gdprConsentPopupContentView;
  engine::Template<GdprFirstConsentPopupContentView> gdprFirstConsentPopupContentView;
  engine::Template<SpinWheelPopupContentView> spinWheelPopupContentView;
  engine::Template<EnergyShopPopupContentView> energyShopPopupContentView;
  engine::Template<OfferAfterTutorialPopup> offerAfterTutorial;
  engine::Template<OfferFirstHunterPopup> offerFirstHunter;
  engine::Template<OfferLastTryPopup> offerLastTry;
  engine::Template<OfferOpenAppPopup> offerOpenApp;
  engine::Template<DailyLoginPopupContentView> dailyLoginPopupContentView;
  engine::Template<> chestInformationPopupContentViewTemplate;
  engine::Template<FuseItemsHelpContentView> fuseItemsHelpContentView;
  engine::Template<NewsPopupContentView> newsPopupContentView;
  engine::Template<RateusPopupContentView> rateUSPopup;
  engine::Template<CharacterDialogContentView> tutorialHeroContentViewTemplate;
  engine::Template<ChestKeyTutorialContentView> chestKeyTutorialContentView;
  engine::Template<NamePopupContentView> namePopupContentTemplate;
};

}  // namespace game
