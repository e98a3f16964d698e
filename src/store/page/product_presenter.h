#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "store/products/product_container.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class FreePackPresenter;
class LocalTextMeshUI;

/// Which of the two free packs a cell may be showing.
enum class ProductCurrencyType { none, diamond, gold };

/// One cell of the store. It only shows; the page chooses the look and hears the taps.
class ProductPresenter : public engine::Component {
 public:
  using OptionalText = ProductContainer::OptionalText;

  void Bind(engine::Fields& fields) override;

  // The three looks; a null product hides the cell
  void PresentProductContainer(const ProductContainer* product, ProductCurrencyType currency);
  void PresentProductContainerWithImprovedReward(const ProductContainer* product, const OptionalText& percentText,
                                                 bool showOriginalReward);
  void PresentProductContainerWithReducedPrice(const ProductContainer* product, const OptionalText& percentText);

  // Touches on top of a look
  void SetSpecial(bool special) const;
  void SetBlackNWhite(bool bw) const;
  void SetIconScale(float scale) const;
  void SetCostColor(engine::Color color) const;
  /// Nothing hides the timer.
  void ShowDealTime(const OptionalText& time) const;
  void EnableMasking(bool enabled) const;

  engine::Button& CellButton() const;

 private:
  /// What the three looks fill alike: the description, the price and the icons.
  void PresentDetails(const ProductContainer& product) const;
  void ApplyScaling() const;
  /// The normal look of a gold or diamond pack: its icon, and the price or the free pack's bar.
  void PresentCurrencyPack(const ProductContainer& product, ProductCurrencyType currency) const;

  engine::Ref<engine::Image> Background;
  engine::Sprite regularBackground;
  engine::Sprite specialBackground;
  engine::Ref<LocalTextMeshUI> ProductNameLabelLocal;
  engine::Ref<engine::Object> CostLayout;
  engine::Ref<engine::Label> CostLabel;

  // All that follows is optional.
  engine::Ref<engine::Image> ProductIcon;
  engine::Ref<engine::Label> ProductNameLabel;
  engine::Ref<engine::Label> DescriptionTextLabel;
  engine::Ref<engine::Image> CostIcon;
  engine::Ref<FreePackPresenter> freePack;
  // Icons in place of the product's own: the second gold pack's, and those of the packs that fill a large cell.
  engine::Sprite coinSecondPack;
  engine::Sprite diamondPackLarge;
  engine::Sprite coinPackLarge;

  // Deals. Each label lies in its background, and an old value has its strike bar with it.
  engine::Ref<engine::Object> BonusProductNameBackground;
  engine::Ref<engine::Label> BonusProductNameLabel;
  engine::Ref<engine::Object> OriginalProductNameBackground;
  engine::Ref<engine::Label> OriginalProductNameLabel;
  engine::Ref<engine::Object> BonusCostBackground;
  engine::Ref<engine::Label> BonusCostLabel;
  engine::Ref<engine::Object> OriginalCostBackground;
  engine::Ref<engine::Label> OriginalCostLabel;
  engine::Ref<engine::Object> SpecialOfferTextBackground;
  engine::Ref<engine::Label> SpecialOfferTextLabel;
  engine::Ref<engine::Object> TimerBackground;
  engine::Ref<engine::Label> TimerText;
};

}  // namespace game
