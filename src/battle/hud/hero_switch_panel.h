#pragma once

#include <functional>
#include <map>

#include "board/stone_color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class HeroInGamePresenter;
class Tile;

/// Lets the player swap a hero of the team for another owned hero of its colour, until the first chain is played. Its
/// grid has a column for each colour of the team: the member first, then the others owned, then those not found yet.
/// The battle activates it when there is anyone to swap in.
class HeroSwitchPanel : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Builds the grid, closed.
  void Present();
  /// An open grid pauses and dims the board.
  void ShowHunterSwitchPanel(bool show);
  /// The grid's looks and touches, without pausing anything.
  void SetVisible(bool visible);
  /// Into the team in place of the member of its colour; the card tapped then offers the old member back.
  void SwitchHero(model::Shared<model::Hero> newHero, engine::Ref<HeroInGamePresenter> presenter);

  /// Closes an open grid when the screen point lies outside the panel.
  void CloseUnlessTouched(engine::Vec2 screenPoint);
  bool IsOpen() const;
  /// In the world.
  engine::Vec2 ChangeButtonPosition() const;

  // Set in the template
  engine::Template<> heroSwitchColumnTemplate;
  engine::Template<HeroInGamePresenter> heroSwitchPresenterTemplate;
  engine::Ref<engine::Button> changeHuntersButton;
  engine::Ref<engine::Button> continueButton;
  /// The grid; its columns are made under it.
  engine::Ref<engine::CanvasGroup> heroSwitcherCG;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SelectionStarted(Tile& tile);
  void StoppedSelection(int num, int nstatic);
  void SetHealthBarsVisible(bool visible) const;
  engine::Ref<HeroInGamePresenter> AddCard(StoneColor color);
  /// Replaces what a tap on the card does.
  void OnTap(const engine::Ref<HeroInGamePresenter>& card, std::function<void()> action);
  void TellNotFound(const engine::Ref<HeroInGamePresenter>& card);
  void TellAssigned(const engine::Ref<HeroInGamePresenter>& card);

  std::map<StoneColor, engine::Ref<engine::Object>> m_ColumnDictionary;
  engine::Tween m_OldHeroTween;
  engine::Tween m_NewHeroTween;
  /// Ends with the first chain played.
  engine::Subscriptions boardEvents;
  bool offerOver = false;
};

}  // namespace game
