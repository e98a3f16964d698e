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
constexpr Vec4 GreyHsbc{0, 0.5f, 0.5f, 0};
constexpr Vec4 ColorHsbc{0, 0.5f, 0.5f, 0.5f};

void Show(AnyObject part, bool shown) {
  if (part) part->SetActive(shown);
}

void PresentStringInTextComponent(const Ref<Label>& label, const ProductContainer::OptionalText& text) {
  Show(label, text.has_value());
  if (label) label->SetText(text.value_or(""));
}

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

bool ProductPresenter::Present(const ProductContainer* product, Look look, const OptionalText& percentText) const {
  Host().SetActive(product != nullptr);
  if (!product) return false;

  Show(ProductNameLabelLocal, look != Look::ComparedReward);
  Show(BonusProductNameBackground, look == Look::ComparedReward);
  Show(OriginalProductNameBackground, look == Look::ComparedReward);
  Show(CostLayout, look != Look::ReducedPrice);
  Show(BonusCostBackground, look == Look::ReducedPrice);
  Show(OriginalCostBackground, look == Look::ReducedPrice);
  Show(TimerBackground, look != Look::Normal);
  Show(SpecialOfferTextBackground, look != Look::Normal);

  ProductNameLabelLocal->SetKey(product->ProductName());
  PresentStringInTextComponent(ProductNameLabel, Headline(product->ProductName()));
  PresentStringInTextComponent(SpecialOfferTextLabel, percentText);
  PresentStringInTextComponent(DescriptionTextLabel, product->DetailText());
  PresentStringInTextComponent(CostLabel, product->CostText());
  PresentSpriteInImageComponent(CostIcon, product->CostImage());
  PresentSpriteInImageComponent(ProductIcon, product->ProductImage());
  if (look != Look::Normal) ApplyScaling();
  return true;
}

void ProductPresenter::PresentProductContainer(const ProductContainer* product, ProductCurrencyType currency) {
  if (!Present(product, Look::Normal, std::nullopt)) return;
  if (freePack) freePack->Present(currency, product->NumberOfRvUses);
  if (currency != ProductCurrencyType::none) PresentCurrencyPack(*product, currency);
  if (!product->LargeCell) ApplyScaling();
}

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

void ProductPresenter::PresentProductContainerWithImprovedReward(const ProductContainer* product,
                                                                 const OptionalText& percentText,
                                                                 bool showOriginalReward) {
  if (!Present(product, showOriginalReward ? Look::ComparedReward : Look::ImprovedReward, percentText)) return;
  if (!showOriginalReward) return;
  PresentStringInTextComponent(BonusProductNameLabel, Headline(product->ProductName()));
  PresentStringInTextComponent(OriginalProductNameLabel, Headline(product->OriginalRewardText()));
}

void ProductPresenter::PresentProductContainerWithReducedPrice(const ProductContainer* product,
                                                               const OptionalText& percentText) {
  if (!Present(product, Look::ReducedPrice, percentText)) return;
  PresentStringInTextComponent(BonusCostLabel, Headline(product->CostText()));
  PresentStringInTextComponent(OriginalCostLabel, Headline(product->OriginalCostText()));
}

void ProductPresenter::ApplyScaling() const {
  if (!ProductIcon) return;
  SetIconScale(IconScale);
  ProductIcon->SetNativeSize();
}

void ProductPresenter::SetIconScale(float scale) const { ProductIcon->Host().SetLocalScale(scale); }

void ProductPresenter::SetCostColor(Color color) const { CostLabel->SetColor(color); }

void ProductPresenter::SetSpecial(bool special) const {
  Background->SetSprite(special ? specialBackground : regularBackground);
}

void ProductPresenter::SetBlackNWhite(bool bw) const {
  ProductIcon->OwnMaterial()->hsbc = bw ? GreyHsbc : ColorHsbc;
  ProductIcon->SetEnabled(false);
  ProductIcon->SetEnabled(true);
}

void ProductPresenter::ShowDealTime(const OptionalText& time) const {
  PresentStringInTextComponent(TimerText, time);
  if (!time) Show(TimerBackground, false);
}

void ProductPresenter::EnableMasking(bool enabled) const {
  Host().Find("Layer1")->Get<RectMask>()->SetEnabled(enabled);
}

}  // namespace game
