#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace engine {
class CanvasGroup;
class ColumnLayout;
}  // namespace engine

namespace game {

class AmountPopupButton;
class AttributePresenter;

/// The small menu that opens over a tapped card: a copy of the card, its stats and up to two options.
class MiniMenu : public engine::Component {
 public:
  using Action = engine::Callback<>;

  void Bind(engine::Fields& fields) override;

  // Filling
  /// The four option buttons, hidden until used.
  void LoadButtons();
  /// Stacked below what came before.
  void AddCustomView(engine::AnyObject customView);
  void HideButtons() const;
  engine::Ref<AmountPopupButton> AddGreenAmountMenuOption(const std::string& optionName, int amount, bool canBeBought,
                                                          Action buttonAction);
  engine::Ref<engine::Button> AddYellowMenuOption(const std::string& optionName, Action buttonAction);
  engine::Ref<engine::Button> AddGreenMenuOption(const std::string& optionName, Action buttonAction);
  engine::Ref<engine::Button> AddYellowMenuOption2(const std::string& optionName, Action buttonAction);
  engine::Ref<engine::Button> AddMenuOption(const std::string& optionName, engine::Ref<engine::Button> button,
                                            Action buttonAction);

  // Showing; touches are taken only once it has appeared
  void Hide() const;
  bool IsShowing() const;
  void WillAppear() const;
  void DidAppear() const;
  /// At `position` in the scroll content, the menu's top centre.
  void PresentFrom(engine::Ref<engine::Object> presentingTransform, engine::Vec2 position, bool animated);
  /// Its height once laid out, from what it holds.
  float GetApproximateHeight() const;

  engine::Template<AmountPopupButton> GreenMiniAmountButtonPrefab;
  engine::Template<engine::Button> GreenMiniButtonPrefab;
  engine::Template<engine::Button> YellowMiniButtonPrefab;
  engine::Template<AttributePresenter> StatsPrefab;
  engine::Template<AttributePresenter> StatsItemPrefab;
  engine::Ref<AttributePresenter> attributes;
  /// The plain green option ("use", "equip"), shown or not.
  engine::Ref<engine::Button> GreenButton() const { return greenButton; }

 private:
  void Awake() override;

  engine::Ref<engine::Button> ShowButton(const engine::Ref<engine::Button>& button) const;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::ColumnLayout> _verticalLayoutGroup;
  engine::Ref<AmountPopupButton> greenAmountButton;
  engine::Ref<engine::Button> greenButton;
  engine::Ref<engine::Button> yellowButton;
  engine::Ref<engine::Button> yellowButton2;
};

}  // namespace game
