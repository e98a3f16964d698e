#pragma once

#include <array>
#include <map>

#include "board/stone_color.h"
#include "engine/scene/template.h"
#include "model/shared.h"

namespace game {

class HeroMenuPopupPresenter;
class HeroPresenter;
class PopupView;

namespace model {
class Hero;
class Player;
}  // namespace model

/// The whole collection as five colour columns: the team's hero, the other owned ones, those still to find, and
/// placeholders up to the column's height. A tap on an owned hero opens its details.
class HeroMenuView : public engine::Component {
 public:
  static constexpr std::array COLOR_ORDER{StoneColor::Blue, StoneColor::Yellow, StoneColor::Green, StoneColor::Purple,
                                          StoneColor::Red};

  void Bind(engine::Fields& fields) override;

  // Building, once
  void SetupData();
  engine::Ref<engine::Object> AddHeroContainer(StoneColor color) const;
  engine::Ref<HeroPresenter> SetupPresenter(engine::Ref<engine::Object> parent);
  engine::Ref<HeroPresenter> AddHeroPresenter(model::Shared<model::Hero> hero, engine::Ref<engine::Object> parent,
                                              bool unlocked);
  engine::Ref<HeroPresenter> AddUnknownHeroPresenter(StoneColor stoneColor, engine::Ref<engine::Object> parent);

  /// None for a hero the player does not own, after a notice.
  engine::Ref<PopupView> OpenHeroDetailPopup(model::Shared<model::Hero> hero);

  // Card input
  void OnHeroPresenterSelected(engine::Ref<HeroPresenter> heroPresenter);
  void OnForceTouch(engine::Ref<HeroPresenter> presenter, float pressure) const;
  void OnForceTouchEnd(engine::Ref<HeroPresenter> presenter, bool cancelled);

  // The record
  void UpdateHero(model::Shared<model::Hero> hero);
  void HeroDidUpgrade(model::Player& player, model::Shared<model::Hero> hero);

  engine::Template<> _HeroCardContainer;
  engine::Template<HeroPresenter> _HeroCardPrefab;
  engine::Ref<engine::Object> _HeroCardContainerParent;

 private:
  void Awake() override;
  void Start() override;

  engine::Ref<HeroMenuPopupPresenter> m_PopupPresenter;
  std::map<int, engine::Ref<HeroPresenter>> m_HeroPresenters;
  engine::Subscriptions subscriptions;
};

}  // namespace game
