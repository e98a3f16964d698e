/*
 * Fills the banner of one special offer with its contents, price, promotion and remaining time.
 * Present takes the offer's terms once, writes the plain labels, and then lets ShowPromotion
 * overwrite the gem label if the banner advertises a bonus, so that order matters. A banner marked
 * isRoguePack is passed over by every method that would show, hide or fill it.
 */
#include "store/page/special_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "store/page/special_data.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

namespace {

// Takes texts and numbers alike, and skips a label that the banner lacks.
void Write(const Ref<Label>& label, const FormatArg& value) {
  if (label) label->SetText(value.Text());
}

// Lists the chest, the gems and the gold, each on its own line, and leaves out what the offer does
// not hold. If reducedBy is set, the original gem count stands struck through before the new one.
std::string Describe(const settings::StoreSpecial& terms, int originalGemCount) {
  const auto chest = GameManager::ChestWithID(terms.rewardChestID);
  std::string text = chest ? Format("+ {0}", LocalizedString(chest->name)) : "";
  if (terms.rewardGems != 0) {
    text += "\n+ ";
    if (!terms.reducedBy.empty())
      text += Format("<size=85%><color=#FFFFFF><s>{0}</s></color></size> ", originalGemCount);
    text += LocalizedFormat("gems_amount_add", terms.rewardGems);
  }
  if (terms.rewardGold != 0) text += "\n+ " + LocalizedFormat("gold_amount_add", terms.rewardGold);
  return text;
}

}  // namespace

ENGINE_COMPONENT(SpecialView);

void SpecialView::Bind(Fields& fields) {
  fields("buySpecialButton", buySpecialButton);
  fields("specialOfferTiming", specialOfferTiming);
  fields.Optional("buyButtonLabel", buyButtonLabel);
  fields.Optional("descriptionLabel", descriptionLabel);
  fields.Optional("gemsLabel", gemsLabel);
  fields.Optional("gemsIncreasedLabel", gemsIncreasedLabel);
  fields.Optional("barOverOriginalGems", barOverOriginalGems);
  fields.Optional("goldLabel", goldLabel);
  fields.Optional("reducedLabel", reducedLabel);
  fields("gemMultiplier", gemMultiplier);
  fields("offerPromoValue", offerPromoValue);
  fields("isRoguePack", isRoguePack);
}

// Unlike PresentNothing, this leaves the button's listener in place.
void SpecialView::Hide() const {
  if (!isRoguePack) Host().SetActive(false);
}

void SpecialView::PresentNothing() const {
  if (!Host().IsActive() || isRoguePack) return;
  buySpecialButton->OnClick.Clear();
  Host().SetActive(false);
}

void SpecialView::Present(const SpecialData& special, int originalGemCount, const std::string& price,
                          Callback<> onBuy) {
  if (isRoguePack) return;
  Host().SetActive(true);
  const settings::StoreSpecial terms = special.Terms();
  Write(descriptionLabel, Describe(terms, originalGemCount));
  Write(gemsLabel, terms.rewardGems);
  Write(goldLabel, terms.rewardGold);
  Write(buyButtonLabel, price);
  ShowPromotion(terms, originalGemCount);
  // The same banner can be presented again and again; without clearing, one tap would call every
  // earlier buyer as well.
  buySpecialButton->OnClick.Clear();
  buySpecialButton->OnClick.Listen(std::move(onBuy));
}

void SpecialView::ShowPromotion(const settings::StoreSpecial& terms, int originalGemCount) const {
  // Needs the badge's label and something to advertise: a promo text, or a multiplier other than
  // 1.
  const bool promoted = reducedLabel && (!offerPromoValue.empty() || gemMultiplier != 1);
  if (reducedLabel) reducedLabel->Host().Parent()->SetActive(promoted);
  if (barOverOriginalGems) barOverOriginalGems->SetActive(promoted);
  if (gemsIncreasedLabel) SetActive(gemsIncreasedLabel, promoted);
  if (!promoted) return;

  Write(reducedLabel, offerPromoValue);
  // Without the second label, gemsLabel keeps the full reward that Present wrote.
  if (!gemsIncreasedLabel) return;
  // With an original count of 100 and a multiplier of 2, this label shows 50 and the increased one
  // shows the offer's reward.
  Write(gemsLabel, static_cast<float>(originalGemCount) / gemMultiplier);
  Write(gemsIncreasedLabel, terms.rewardGems);
}

// Only an offer stored with the player has seconds to count; for the others SecondsActive is -1,
// so a fixed text is shown.
void SpecialView::ShowTime(const SpecialData& special) const {
  if (isRoguePack) return;
  Write(specialOfferTiming,
        special.IsLocal() ? Utils::FormatCountdownTime(special.SecondsActive()) : LocalizedString("limited"));
}

}  // namespace game
