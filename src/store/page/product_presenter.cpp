/*
 * Fills a store cell from a product in one of three looks: the ordinary one, a deal with a better
 * reward, or a deal with a lower price. Each look first shows or hides the whole cell, then
 * switches the parts in which the looks differ, because the same cell may have worn another look
 * before, and then fills the common details. Changes on top of a look, such as another icon scale,
 * must come after it, since a look can set them again. The countdown of a free pack is left to the
 * FreePackPresenter in the cell.
 */
#include "store/page/product_presenter.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "store/page/free_pack_presenter.h"

namespace game {

using namespace engine;

namespace {

constexpr float IconScale = 0.6f;
// The two differ in the fourth component alone.
constexpr Vec4 GreyHsbc{0, 0.5f, 0.5f, 0};
constexpr Vec4 ColorHsbc{0, 0.5f, 0.5f, 0.5f};

// Accepts a missing part, so the looks can switch optional parts without testing each one.
void Show(AnyObject part, bool shown) {
  if (part) part->SetActive(shown);
}

// An absent text hides the label and also empties it; a text that is present but empty leaves the
// label shown.
void PresentStringInTextComponent(const Ref<Label>& label, const ProductContainer::OptionalText& text) {
  Show(label, text.has_value());
  if (label) label->SetText(text.value_or(""));
}

// An empty sprite hides the image, which a later SetSprite alone would not bring back.
void PresentSpriteInImageComponent(const Ref<Image>& image, const Sprite& sprite) {
  Show(image, static_cast<bool>(sprite));
  if (image) image->SetSprite(sprite);
}

std::string Headline(const std::string& key) { return ToUpper(StringExtensions::LocalizedString(key)); }

}  // namespace

ENGINE_COMPONENT(ProductPresenter);

void ProductPresenter::Bind(Fields& fields) {
  fields("Background", Background);
  fields("regularBackground", regularBackground);
  fields("specialBackground", specialBackground);
  fields("ProductNameLabelLocal", ProductNameLabelLocal);
  fields("CostLayout", CostLayout);
  fields("CostLabel", CostLabel);
  fields.Optional("ProductIcon", ProductIcon);
  fields.Optional("ProductNameLabel", ProductNameLabel);
  fields.Optional("DescriptionTextLabel", DescriptionTextLabel);
  fields.Optional("CostIcon", CostIcon);
  fields.Optional("freePack", freePack);
  fields.Optional("coinSecondPack", coinSecondPack);
  fields.Optional("diamondPackLarge", diamondPackLarge);
  fields.Optional("coinPackLarge", coinPackLarge);
  fields.Optional("BonusProductNameBackground", BonusProductNameBackground);
  fields.Optional("BonusProductNameLabel", BonusProductNameLabel);
  fields.Optional("OriginalProductNameBackground", OriginalProductNameBackground);
  fields.Optional("OriginalProductNameLabel", OriginalProductNameLabel);
  fields.Optional("BonusCostBackground", BonusCostBackground);
  fields.Optional("BonusCostLabel", BonusCostLabel);
  fields.Optional("OriginalCostBackground", OriginalCostBackground);
  fields.Optional("OriginalCostLabel", OriginalCostLabel);
  fields.Optional("SpecialOfferTextBackground", SpecialOfferTextBackground);
  fields.Optional("SpecialOfferTextLabel", SpecialOfferTextLabel);
  fields.Optional("TimerBackground", TimerBackground);
  fields.Optional("TimerText", TimerText);
}

Button& ProductPresenter::CellButton() const { return *Host().Get<Button>(); }

// Sets the product's own icon, so a caller that wants another one must set it after this.
void ProductPresenter::PresentDetails(const ProductContainer& product) const {
  PresentStringInTextComponent(DescriptionTextLabel, product.DetailText());
  PresentStringInTextComponent(CostLabel, product.CostText());
  PresentSpriteInImageComponent(CostIcon, product.CostImage());
  PresentSpriteInImageComponent(ProductIcon, product.ProductImage());
}

void ProductPresenter::PresentProductContainer(const ProductContainer* product, ProductCurrencyType currency) {
  Host().SetActive(product != nullptr);
  if (!product) return;
  // Clears away whatever a deal may have left in this cell.
  for (const AnyObject part :
       std::initializer_list<AnyObject>{BonusProductNameBackground, OriginalProductNameBackground, BonusCostBackground,
                                        OriginalCostBackground, TimerBackground, SpecialOfferTextBackground}) {
    Show(part, false);
  }
  Show(CostLayout, true);
  Show(ProductNameLabelLocal, true);

  PresentStringInTextComponent(ProductNameLabel, Headline(product->ProductName()));
  ProductNameLabelLocal->SetKey(product->ProductName());
  PresentDetails(*product);
  // PresentDetails hides the icon if the product has no image of its own; shown again here, it can
  // display the sprite that PresentCurrencyPack may give it.
  Show(ProductIcon, true);

  // Passed on for ordinary products too: none, or zero uses, stops the free pack that a reused
  // cell may have been running.
  if (freePack) freePack->Present(currency, product->NumberOfRvUses);
  // Comes after PresentDetails and the switching on of CostLayout, because it may replace the icon
  // and hide the price.
  if (currency != ProductCurrencyType::none) PresentCurrencyPack(*product, currency);
  if (!product->LargeCell) ApplyScaling();
}

// A pack with uses, say 3, gets the free bar and loses its price; one with 0 uses gets the price
// and no bar. A large pack that is not free takes its large icon and returns early, keeping the
// price the caller has shown.
void ProductPresenter::PresentCurrencyPack(const ProductContainer& product, ProductCurrencyType currency) const {
  const bool gold = currency == ProductCurrencyType::gold;
  if (gold && product.ProductId == 1 && ProductIcon) ProductIcon->SetSprite(coinSecondPack);
  const bool free = product.NumberOfRvUses > 0;
  if (!free && product.LargeCell) {
    if (ProductIcon) ProductIcon->SetSprite(gold ? coinPackLarge : diamondPackLarge);
    return;
  }
  if (freePack) freePack->ShowFree(free);
  Show(CostLayout, !free);
}

// With showOriginalReward the cell has two names, the improved reward and the original one;
// without it, the single localised name stays. The price is unchanged in this deal, so CostLayout
// is shown and the pair of costs is hidden.
void ProductPresenter::PresentProductContainerWithImprovedReward(const ProductContainer* product,
                                                                 const OptionalText& percentText,
                                                                 bool showOriginalReward) {
  Host().SetActive(product != nullptr);
  if (!product) return;
  Show(TimerBackground, true);
  Show(CostLayout, true);
  Show(BonusCostBackground, false);
  Show(OriginalCostBackground, false);

  Show(BonusProductNameBackground, showOriginalReward);
  Show(OriginalProductNameBackground, showOriginalReward);
  Show(ProductNameLabelLocal, !showOriginalReward);
  if (showOriginalReward) {
    PresentStringInTextComponent(BonusProductNameLabel, Headline(product->ProductName()));
    PresentStringInTextComponent(OriginalProductNameLabel, Headline(product->OriginalRewardText()));
  } else {
    ProductNameLabelLocal->SetKey(product->ProductName());
  }

  Show(SpecialOfferTextBackground, true);
  PresentStringInTextComponent(SpecialOfferTextLabel, percentText);
  PresentDetails(*product);
  ApplyScaling();
}

// The mirror of the improved reward: one name but two costs. BonusCostLabel takes the price now
// asked and OriginalCostLabel the former one, and the pair stands in for CostLayout.
void ProductPresenter::PresentProductContainerWithReducedPrice(const ProductContainer* product,
                                                               const OptionalText& percentText) {
  Host().SetActive(product != nullptr);
  if (!product) return;
  Show(BonusProductNameBackground, false);
  Show(OriginalProductNameBackground, false);
  Show(CostLayout, false);
  for (const AnyObject part : std::initializer_list<AnyObject>{BonusCostBackground, OriginalCostBackground,
                                                               TimerBackground, ProductNameLabelLocal}) {
    Show(part, true);
  }
  ProductNameLabelLocal->SetKey(product->ProductName());
  Show(SpecialOfferTextBackground, true);
  PresentStringInTextComponent(SpecialOfferTextLabel, percentText);

  PresentStringInTextComponent(BonusCostLabel, Headline(product->CostText()));
  PresentStringInTextComponent(OriginalCostLabel, Headline(product->OriginalCostText()));
  PresentDetails(*product);
  ApplyScaling();
}

// Runs after the sprite is set, because the native size is that of the current sprite. The scale
// of 0.6 is a default that a later SetIconScale replaces, as the store page does for chests and
// boosters.
void ProductPresenter::ApplyScaling() const {
  if (!ProductIcon) return;
  SetIconScale(IconScale);
  ProductIcon->SetNativeSize();
}

// Needs a cell that has a ProductIcon; ApplyScaling tests for it before calling.
void ProductPresenter::SetIconScale(float scale) const { ProductIcon->Host().SetLocalScale(scale); }

void ProductPresenter::SetCostColor(Color color) const { CostLabel->SetColor(color); }

void ProductPresenter::SetSpecial(bool special) const {
  Background->SetSprite(special ? specialBackground : regularBackground);
}

// Changes the icon's own material, so the colour change is meant for this cell alone. The icon
// ends up enabled, whatever it was before.
void ProductPresenter::SetBlackNWhite(bool bw) const {
  ProductIcon->OwnMaterial()->hsbc = bw ? GreyHsbc : ColorHsbc;
  ProductIcon->SetEnabled(false);
  ProductIcon->SetEnabled(true);
}

// Without a time the background goes too. With one, the background is not switched on here: the
// deal looks have already done that, so they must be applied first.
void ProductPresenter::ShowDealTime(const OptionalText& time) const {
  PresentStringInTextComponent(TimerText, time);
  if (!time) Show(TimerBackground, false);
}

// The mask is found by its object's name, so a template that renames Layer1 is no longer affected.
// Other masks in the cell keep their state.
void ProductPresenter::EnableMasking(bool enabled) const {
  // The masked layer lies inside the cell's background, so that the background is drawn beneath it.
  for (const auto& mask : Host().GetAllInChildren<RectMask>(Search::All)) {
    if (mask->Host().Name() == "Layer1") mask->SetEnabled(enabled);
  }
}

}  // namespace game
