#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "foundation/content/definition_records.h"
#include "model/chest_open_result.h"
#include "model/fwd.h"

namespace game {
class StoreDeal;
}

namespace game::model {

/// The popups that the rules present.
class IRewardPopups {
 public:
  virtual ~IRewardPopups() = default;

  /// While it is set, the map holds its own popups back.
  virtual void SetWillOpenPopup(bool willOpen) = 0;
  // `dismissed` may be empty.
  virtual void ShowOpenChest(Shared<const ChestDefinition> chest, const ChestOpenResult& result, bool onlyCards,
                             bool callFromWinScreen, engine::Callback<> dismissed) = 0;
  virtual void ShowHeroLevelUp(Shared<Hero> hero, int experience, engine::Callback<> dismissed) = 0;
  virtual void ShowItemLevelUp(Shared<Item> item, int experience) = 0;
  virtual void ShowHeroDiscovered(Shared<Hero> hero, engine::Callback<> dismissed) = 0;
};

/// The main menu's tab bar.
class ITabBar {
 public:
  virtual ~ITabBar() = default;

  virtual void UpdateTabNotifications() = 0;
  virtual void ShowSpecialOfferOverlay() = 0;
};

/// The store's page, as offers and deals need it.
class IStorePage {
 public:
  enum class DealKind { Gold, Chest, Booster, Diamond };
  static constexpr int SlotsPerKind = 3;

  virtual ~IStorePage() = default;

  virtual void PresentAllOffers(bool force) = 0;
  /// Whether the special energy pack exists and is fully loaded.
  virtual bool CanSellSpecialEnergyPack() const = 0;

  /// Null for an empty slot.
  virtual std::shared_ptr<StoreDeal> GetDeal(DealKind kind, int index) const = 0;
  virtual void SetDeal(DealKind kind, int index, std::shared_ptr<StoreDeal> deal) = 0;
  virtual void applyGoldDeal(int index, float rewardFactor, float priceFactor) = 0;
  virtual void applyChestDeal(int index, float rewardFactor, float priceFactor) = 0;
  virtual void applyBoosterDeal(int index, float rewardFactor, float priceFactor) = 0;
  virtual void applyDiamondDeal(int index, float rewardFactor) = 0;
  virtual void resetGoldDeal(int index) = 0;
  virtual void resetChestDeal(int index) = 0;
  virtual void resetBoosterDeal(int index) = 0;
  virtual void resetDiamondDeal(int index) = 0;
};

/// How the rules reach the screens without knowing them. A screen enters itself when it wakes, as in
/// `model::Screens::tabBar = {this, *this};`, and takes calls while it is inactive too. The rules skip one that is not
/// there.
struct Screens {
  static inline engine::Ref<IRewardPopups> popups;
  static inline engine::Ref<ITabBar> tabBar;
  static inline engine::Ref<IStorePage> store;
};

}  // namespace game::model
