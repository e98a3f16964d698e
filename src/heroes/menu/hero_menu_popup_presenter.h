#pragma once

#include <string>

#include "engine/scene/template.h"
#include "model/shared.h"

namespace game {

class AmountPopupButton;
class ConfirmFusePopupContentView;
class EquipItemPopoverContentView;
class HeroDetailsPopupContentView;
class HeroPresenter;
class ItemDetailsPopupContentView;
class PopupView;
class SelectFuseItemPopupContentView;
class SwapItemPopupContentView;
class TitleDescriptionPopupContentView;
class TitlePopupButton;

namespace model {
class Hero;
class HeroEquip;
class IUpgradableCard;
class Item;
}  // namespace model

/// Every popup of the heroes page: the details of a hero, an item or a team slot, each with the button that buys its
/// next level; the two steps of a fusion; and the questions before an item is equipped, swapped or taken off.
class HeroMenuPopupPresenter : public engine::Component {
 public:
  using Popup = engine::Ref<PopupView>;
  using Answer = engine::Callback<bool>;

  void Bind(engine::Fields& fields) override;

  // Details
  Popup PresentHeroDetailsPopup(model::Shared<model::Hero> hero);
  Popup PresentItemDetailsPopup(model::Shared<model::Item> item);
  Popup PresentHeroEquipDetailsPopup(model::Shared<model::HeroEquip> heroEquip);

  // Upgrades
  /// Adds the upgrade button, when there is a next level, and presents. With `presenter` the card of the popup shows
  /// the level-up itself.
  void FinishPresentingUpgradePopup(Popup popupView, model::Shared<model::IUpgradableCard> card,
                                    engine::Ref<HeroPresenter> presenter);
  /// Spends the gold and raises the level, when the player can.
  bool BuyCard(const model::Shared<model::IUpgradableCard>& card, bool fromUpgradePopup) const;
  void PresentHeroUpgradeConfirmation(model::Shared<model::Hero> hero);

  // Fusion: `item1` is given up and `item2` takes its cards
  Popup PresentSelectFuseItemPopup(model::Shared<model::Item> item1);
  Popup PresentConfirmFusePopup(model::Shared<model::Item> item1, model::Shared<model::Item> item2);

  // Equipping, when a picked item lands on a team card
  Popup PresentEquipItemPopup(model::Shared<model::HeroEquip> heroEquip, model::Shared<model::Item> item);
  Popup PresentSwapItemPopup(model::Shared<model::HeroEquip> heroEquip, model::Shared<model::Item> item);
  void PresentUnequipItemPopup(model::Shared<model::HeroEquip> heroEquip, Answer onClick) const;
  void PresentPositivePopup(const std::string& title, const std::string& desc, Answer onClick) const;

  engine::Template<PopupView> popupPrefab;
  engine::Template<TitleDescriptionPopupContentView> titleDescriptionPopupContentViewPrefab;
  engine::Template<HeroDetailsPopupContentView> heroDetailPopupContentViewPrefab;
  engine::Template<ItemDetailsPopupContentView> itemDetailsPopupContentViewPrefab;
  engine::Template<EquipItemPopoverContentView> equipItemPopoverContentViewPrefab;
  engine::Template<SwapItemPopupContentView> swapItemPopupContentViewPrefab;
  engine::Template<TitlePopupButton> GreenTitlePopupButton;
  /// The swap's button, in the yellow of a change.
  engine::Template<AmountPopupButton> GreenAmountPopupButton;
  engine::Template<SelectFuseItemPopupContentView> selectFuseItemPopupContentViewPrefab;
  engine::Template<ConfirmFusePopupContentView> confirmFusePopupContentViewPrefab;

 private:
  struct Upgrade {
    Popup popup;
    model::Shared<model::IUpgradableCard> card;
    engine::Ref<HeroPresenter> presenter;
    engine::Ref<AmountPopupButton> button;
  };

  void UpgradeButtonClicked(const Upgrade& upgrade);
  /// The missing gold can be bought with diamonds, and then `retry` runs.
  void OfferMissingGold(int goldMissing, Popup popup, engine::Callback<> retry, bool hidePopup) const;
  void ShowUnlocksAt(const HeroDetailsPopupContentView& content, const model::Hero& hero) const;
  void FuseButtonClicked(Popup popup, const model::Shared<model::Item>& item, bool tooFewItems, bool tooFewCards);
};

}  // namespace game
