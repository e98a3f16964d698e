#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class LayoutElement;
}  // namespace engine

namespace game {

class PopupOptionPanel;
class ProductContainer;
class Store;

/// The ways to more energy: a refill, some hours without limit, the wheel, and a higher maximum.
class EnergyShopPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Lists the options that apply. `dismiss` closes the shop.
  void Present(engine::Callback<> dismiss);
  void UpdateEnergyTimer() const;
  void UpdateSpinWheelTimer() const;
  /// Locks all but the wheel's button, and keeps the timers from unlocking them.
  void SetButtonsActive(bool active);

 private:
  void Update() override;
  void ListOptions() const;

  void OnRefillEnergyTap();
  void OnInfiniteEnergyTap();
  void OnSpinWheelTap() const;
  void OnExtraEnergyTap();
  void Confirm(const ProductContainer& product, bool canBeBought, bool (Store::*buy)());

  engine::Ref<engine::Label> energyAmountLabel;
  engine::Ref<engine::Label> timerEnergy;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Ref<engine::Object> itemsLayout;
  engine::Ref<PopupOptionPanel> refillEnergyOption;
  engine::Ref<PopupOptionPanel> infiniteEnergyOption;
  engine::Ref<PopupOptionPanel> spinWheelOption;
  engine::Ref<PopupOptionPanel> extraEnergyOption;

  engine::Callback<> dismissShop;
  float cumulatedTime = 0;
  bool pauseButtonUpdate = false;
};

}  // namespace game
