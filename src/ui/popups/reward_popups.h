/*
 * Declares the component that implements model::IRewardPopups on top of PopupManager, so code that
 * knows only the interface can open popups.
 */
#pragma once

#include "engine/scene/component.h"
#include "model/screens.h"

namespace game {

class PopupManager;

/// Beside the game's popup manager: opens the popups that the player's rules ask for.
class RewardPopups : public engine::Component, public model::IRewardPopups {
 public:
  void SetWillOpenPopup(bool willOpen) override;
  void ShowOpenChest(model::Shared<const ChestDefinition> chest, const model::ChestOpenResult& result, bool onlyCards,
                     bool callFromWinScreen, engine::Callback<> dismissed) override;
  void ShowHeroLevelUp(model::Shared<model::Hero> hero, int experience, engine::Callback<> dismissed) override;
  // Takes no callback, unlike the other Show methods, so a caller cannot learn from this call when
  // the popup closes.
  void ShowItemLevelUp(model::Shared<model::Item> item, int experience) override;
  void ShowHeroDiscovered(model::Shared<model::Hero> hero, engine::Callback<> dismissed) override;

 private:
  void Awake() override;

  engine::Ref<PopupManager> manager;
};

}  // namespace game
