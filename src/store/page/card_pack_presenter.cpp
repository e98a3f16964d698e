/*
 * Fills one store cell with a daily pack, which is either cards for a hero the player owns or a
 * gift of currency. `Present` stores the pack and its hero and draws the whole cell, so it has to
 * come before `UpdateCardPack`, which reads the stored pack. Later changes redraw only a part:
 * `UpdateProgressBar` the hero's progress, `UpdateCardPack` the price and sold state. The two
 * animations change only how the cell looks, not the pack.
 */
#include "store/page/card_pack_presenter.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"
#include "model/player.h"
#include "store/products/card_pack.h"
#include "store/store.h"
#include "ui/interface_sound.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;
using UIExtensions::SetVisible;

namespace {

// Tints the background and the bar of a pack that costs nothing.
constexpr Color NewCardColor = Color::Bytes(155, 255, 173);
constexpr Vec2 PurchasePunch{0.1f};
constexpr float PurchasePunchSeconds = 0.3f;
constexpr float WidenSeconds = 0.25f;
constexpr float RiseSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(CardPackPresenter);

void CardPackPresenter::Colors::Bind(Fields& fields) {
  fields("background", background);
  fields("bar", bar);
}

void CardPackPresenter::Bind(Fields& fields) {
  fields("button", button);
  fields("backgroundImage", backgroundImage);
  fields("barImage", barImage);
  fields("heroColors", heroColors);
  fields("nameLabel", nameLabel);
  fields("cardAmountLabel", cardAmountLabel);
  fields("heroContainer", heroContainer);
  fields("heroIcon", heroIcon);
  fields("upgradeArrowIcon", upgradeArrowIcon);
  fields("progressBar", progressBar);
  fields("cardCountLabel", cardCountLabel);
  fields("currencyContainer", currencyContainer);
  fields("purchase", purchase);
  fields("costLabel", costLabel);
  fields("costIcon", costIcon);
  fields("alreadyPurchased", alreadyPurchased);
  fields("purchasedLabel", purchasedLabel);
}

// Can hide the cell but does not show it again, so the caller has to activate the cell first.
void CardPackPresenter::Present(model::Shared<CardPack> cardPack) {
  pack = std::move(cardPack);
  // Ids from 1 up name a hero. Below that the pack must hold currency, or the cell is hidden.
  if (pack->CardID >= 1) {
    hero = GameManager::Player()->OwnedHeroWithIdentifier(pack->CardID);
    // Leaves before anything is drawn, since the lines below read from the hero.
    if (!hero) return Host().SetActive(false);
    heroIcon->SetSprite(hero->GetAvatar());
    if (hero->HasNextLevel()) {
      UpdateProgressBar();
    } else {
      Host().SetActive(false);
    }
    SetVisible(*heroContainer, true);
    SetVisible(*currencyContainer, false);
    SetActive(progressBar, true);
  } else if (pack->HoldsCurrency()) {
    // A gift has no hero; one kept from an earlier pack would have the hero's changes redraw this cell.
    hero = nullptr;
    SetVisible(*heroContainer, false);
    SetVisible(*currencyContainer, true);
    SetActive(progressBar, false);
  } else {
    hero = nullptr;
    return Host().SetActive(false);
  }

  // Exactly one of the two groups shows: the sold-out mark or the purchase part.
  const bool soldOut = GameManager::Store()->DidBuyCardPack(*pack);
  SetVisible(*alreadyPurchased, soldOut);
  SetVisible(*purchase, !soldOut);

  // A cost of 0 marks a free pack, which decides the tint, the missing icon and the words "free"
  // and "claimed" in place of a price and "purchased".
  const bool priced = pack->Cost != 0;
  for (const auto& image : {backgroundImage, barImage}) image->SetColor(priced ? Color::White() : NewCardColor);
  SetActive(costIcon, priced);
  if (priced) costIcon->SetSprite(pack->CostImage());
  costLabel->SetText(priced ? pack->CostText() : LocalizedString("free"));
  purchasedLabel->SetText(LocalizedString(priced ? "purchased" : "claimed_l"));

  nameLabel->SetText(LocalizedString(pack->ProductName()));
  // A pack priced in gold shows a range, so an amount of 15 reads "x1-15"; other packs show the
  // amount alone.
  cardAmountLabel->SetText(Format(pack->IsPricedInGold() ? "x1-{0}" : Utils::X_AMOUNT_FORMAT, pack->Amount));
  ShowColors();
}

void CardPackPresenter::ShowColors() const {
  // Only a hero's pack takes colours; a hero of another colour keeps those the cell has.
  if (!hero) return;
  const auto found = heroColors.find(hero->Definition()->color);
  if (found == heroColors.end()) return;
  backgroundImage->SetSprite(found->second.background);
  barImage->SetSprite(found->second.bar);
}

// Callable at any time: a gift, or a cell that has not been presented yet, has no hero and is left
// as it is.
void CardPackPresenter::UpdateProgressBar() {
  if (!hero) return;
  heroIcon->SetSprite(hero->GetAvatar());
  // Hides the cell of a hero who reaches the last level while it is on show, and leaves before the
  // cards for a next level are asked for.
  if (!hero->HasNextLevel()) return Host().SetActive(false);

  const int required = hero->RequiredCardsForNextLevel();
  cardCountLabel->SetText(Format(Utils::X_Div_Y, hero->CollectedCards, required));
  // 15 of 20 cards give 0.75. Cards can pile up beyond the need, so 30 of 20 pass 1.5.
  progressBar->SetProgress(static_cast<float>(hero->CollectedCards) / static_cast<float>(required));
  upgradeArrowIcon->SetEnabled(hero->CollectedCards >= required);
}

// Needs a pack from an earlier `Present`, as it is used without a null check.
void CardPackPresenter::UpdateCardPack() const {
  const bool soldOut = GameManager::Store()->DidBuyCardPack(*pack);
  SetVisible(*alreadyPurchased, soldOut);
  SetVisible(*purchase, !soldOut);
  costLabel->SetText(pack->CostText());
}

void CardPackPresenter::PlayPurchaseAnimation() const {
  PlayInterfaceSound(SoundNames::UI_ChestPurchased);
  tween::PunchScale(this, PurchasePunch, PurchasePunchSeconds);
  // Switches to the sold state directly, without asking the store as `UpdateCardPack` does.
  SetVisible(*alreadyPurchased, true);
  SetVisible(*purchase, false);
}

void CardPackPresenter::AnimateCardIntroduction(float delay) const {
  // Scaled to nothing, the cell stays unseen during the delay while still active. Width and height
  // then grow back to 1 together; the height arrives first, and the width overshoots a little
  // before it settles.
  Host().SetLocalScale(0);
  tween::Sequence(this)
      .AppendInterval(delay)
      .Append(tween::ScaleX(this, 1, WidenSeconds).SetEase(Ease::OutBack))
      .Join(tween::ScaleY(this, 1, RiseSeconds));
}

}  // namespace game
