#pragma once

#include "store/page/product_presenter.h"

namespace game {

/// The part of a product cell that runs a free pack: it can be taken a few times, and then rests for some hours. The
/// counts and dates are the player's, so a rest outlasts a restart.
class FreePackPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Without a currency or without uses, the cell is an ordinary one.
  void Present(ProductCurrencyType currency, int uses);
  /// The free pack's bar in place of the price.
  void ShowFree(bool free) const;
  bool IsFreePack() const { return productType != ProductCurrencyType::none && numberOfUses > 0; }

 private:
  void OnEnable() override { showsReady.reset(); }
  void Update() override;
  void ShowLook(bool ready);

  engine::Ref<engine::Object> rewardedFather;
  engine::Ref<engine::Object> badgeAmountFather;
  engine::Ref<engine::Label> numberOfFreeUsesLabel;
  engine::Ref<engine::Object> timerFather;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Object> freeTextFather;
  engine::Ref<engine::Object> panelGlowObject;
  engine::Ref<engine::Image> productBackgroundImage;
  engine::Ref<engine::Image> barTextBackgroundImage;
  engine::Ref<engine::Image> productIcon;
  engine::Sprite greenBackground;
  engine::Sprite grayBackground;
  engine::Sprite diamondPackRvOn;
  engine::Sprite diamondPackRvOff;
  engine::Sprite coinPackRvOn;
  engine::Sprite coinPackRvOff;

  ProductCurrencyType productType = ProductCurrencyType::none;
  int numberOfUses = 0;
  std::optional<bool> showsReady;
};

}  // namespace game
