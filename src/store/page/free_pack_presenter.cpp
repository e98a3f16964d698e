/*
 * Runs a free pack inside a product cell, switching it between a ready look with the uses left and
 * a resting look with a countdown. Present stores the currency and the number of uses, and Update
 * does nothing until they make a free pack. Each frame then works directly on the player's date
 * and count, starts a rest when the uses are spent, and calls ShowLook when readiness changes or
 * the cell was just enabled.
 */
#include "store/page/free_pack_presenter.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr int GoldRestHours = 6;
constexpr int DiamondRestHours = 4;
constexpr Color ReadyBarColor = Color::Hex(0xB4FF60);
constexpr Color RestingBarColor = Color::Hex(0xD7D7D7);

// References into the player, so writing through a Cycle, even a const one, changes the player's
// own date and count.
struct Cycle {
  DateTime& readyAt;
  int& taken;
  int restHours;
};

// Anything but gold yields the diamond fields, so none must be ruled out first, as Update does
// with IsFreePack.
Cycle CycleOf(ProductCurrencyType type, model::Player& player) {
  if (type == ProductCurrencyType::gold) return {player.freeGoldRvGotTime, player.usesForFreeGold, GoldRestHours};
  return {player.freeDiamondRvGotTime, player.usesForFreeDiamond, DiamondRestHours};
}

}  // namespace

ENGINE_COMPONENT(FreePackPresenter);

void FreePackPresenter::Bind(Fields& fields) {
  fields("rewardedFather", rewardedFather);
  fields("badgeAmountFather", badgeAmountFather);
  fields("numberOfFreeUsesLabel", numberOfFreeUsesLabel);
  fields("timerFather", timerFather);
  fields("timerText", timerText);
  fields("freeTextFather", freeTextFather);
  fields("panelGlowObject", panelGlowObject);
  fields("productBackgroundImage", productBackgroundImage);
  fields("barTextBackgroundImage", barTextBackgroundImage);
  fields("productIcon", productIcon);
  fields("greenBackground", greenBackground);
  fields("grayBackground", grayBackground);
  fields("diamondPackRvOn", diamondPackRvOn);
  fields("diamondPackRvOff", diamondPackRvOff);
  fields("coinPackRvOn", coinPackRvOn);
  fields("coinPackRvOff", coinPackRvOff);
}

void FreePackPresenter::Present(ProductCurrencyType currency, int uses) {
  productType = currency;
  numberOfUses = uses;
}

void FreePackPresenter::ShowFree(bool free) const { rewardedFather->SetActive(free); }

void FreePackPresenter::Update() {
  if (!IsFreePack()) return;
  const Cycle cycle = CycleOf(productType, *GameManager::Player());
  const DateTime now = DateTimeExtensions::NowWithDelta();
  // A pack with no date yet is dated one rest back: for gold that makes the rest minus six hours,
  // which counts as ready.
  if (cycle.readyAt == DateTime()) cycle.readyAt = now.AddHours(-cycle.restHours);
  // With three uses, the third one lands here: gold becomes ready six hours from now and the count
  // returns to 0, so the next frame does not start the rest again.
  if (cycle.taken >= numberOfUses) {
    cycle.readyAt = now.AddHours(cycle.restHours);
    // The gold count is cleared before the save as well: a stored full count would start the rest over at the next
    // launch.
    cycle.taken = 0;
    GameManager::PlayerManager()->Save();
  }

  const TimeSpan rest = cycle.readyAt - now;
  const bool ready = rest < TimeSpan();
  // An empty showsReady differs from both values, so the first frame after enabling draws the look
  // in either case.
  if (showsReady != ready) {
    if (!ready) cycle.taken = 0;
    ShowLook(ready);
  }
  if (ready) {
    numberOfFreeUsesLabel->SetText(Format(Utils::X_AMOUNT_FORMAT, numberOfUses - cycle.taken));
  } else {
    timerText->SetText(Format("{0}h {1}m {2}s", rest.Hours(), rest.Minutes(), rest.Seconds()));
  }
}

void FreePackPresenter::ShowLook(bool ready) {
  showsReady = ready;
  for (const auto& part : {badgeAmountFather, freeTextFather, panelGlowObject}) part->SetActive(ready);
  timerFather->SetActive(!ready);
  barTextBackgroundImage->SetColor(ready ? ReadyBarColor : RestingBarColor);
  const bool gold = productType == ProductCurrencyType::gold;
  productIcon->SetSprite(ready ? (gold ? coinPackRvOn : diamondPackRvOn) : (gold ? coinPackRvOff : diamondPackRvOff));
  productBackgroundImage->SetSprite(ready ? greenBackground : grayBackground);

  // Not the button's interactable switch, which the page throws around every purchase of diamonds.
  Host().Get<ProductPresenter>()->CellButton().SetEnabled(ready);
}

}  // namespace game
