/*
 * Plays the opening of a chest: its cards one at a time, then a summary of everything won.
 * PresentChest stores the result and starts the run, ShowNextPick chooses between the next card
 * and the end, and OnGui moves on with each tap. currentPick is the shared position: -1 before the
 * first card, below maximumPick while cards are shown, and maximumPick once they are through.
 * touchEnabled is the gate: a tap closes it and the step that follows opens it again when it is
 * done. With cards only there is no summary, and one more tap dismisses the view.
 */
#include "meta/chests/open_chest_popup_content_view.h"

#include <algorithm>

#include "effects/rewards/chest_animation.h"
#include "effects/rewards/hero_item_card_presenter.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_events.h"
#include "ui/interface_sound.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using namespace engine;
using model::CardPick;

namespace {

constexpr char DoubleCoins[] = "DoubleCoins";
constexpr char AmountFormat[] = "{0}x";
constexpr float ChestRestingScale = 0.8f;
constexpr Vec2 ChestPressedScale{0.78f, 0.7f};
/// How far the chest's place rises when only the cards are shown.
constexpr float CardsOnlyLift = 125;
/// How far right of the deck's middle the count stands when the chest is not shown.
constexpr float DeckCountOffset = 56;
// The first card waits this long for the chest to appear; with cards only it does not wait.
constexpr float AppearSeconds = 1;

// A card rises out of the chest
constexpr float CardStartY = -100;
constexpr float CardRestY = 114;
constexpr float CardRiseSeconds = 0.5f;
constexpr float RibbonDelay = 0.4f;
constexpr float RibbonSeconds = 0.25f;
constexpr float CountStepSeconds = 0.06f;
constexpr Vec2 Squashed{1.05f, 0.95f};
constexpr Vec2 Stretched{0.95f, 1.05f};

// The summary
constexpr float SummaryCardSeconds = 0.5f;
// Cards start this far apart, so the tenth begins 0.45 s after the first.
constexpr float SummaryCardStagger = 0.05f;
constexpr float LargeGridScale = 1.75f;
constexpr float LargeGridTopPadding = 50;
// Until this has passed, a tap does not close the summary.
constexpr float TouchAfterSummary = 1;
constexpr float TouchAfterLastCard = 0.5f;

void Play(std::string_view sound) { PlayInterfaceSound(sound); }

}  // namespace

ENGINE_COMPONENT(OpenChestPopupContentView);

// The deck and the gold multiplier's label and ribbon may be missing, and are tested wherever they
// are used.
void OpenChestPopupContentView::Bind(Fields& fields) {
  fields("chestCount", chestCount);
  fields("chestCountImage", chestCountImage);
  fields.Optional("cardsOnlyDeck", cardsOnlyDeck);
  fields("amountText", amountText);
  fields("nextLevelContainer", nextLevelContainer);
  fields("cardsDetailLabel", cardsDetailLabel);
  fields("levelUpBar", levelUpBar);
  fields("cardBG", cardBG);
  fields("cardSummaryContainer", cardSummaryContainer);
  fields("rewardContainer", rewardContainer);
  fields("goldContainer", goldContainer);
  fields("goldLabel", goldLabel);
  fields.Optional("goldMultiplierLabel", goldMultiplierLabel);
  fields.Optional("goldMultiplierRibbon", goldMultiplierRibbon);
  fields("gemContainer", gemContainer);
  fields("gemLabel", gemLabel);
  fields("cardPrefab", cardPrefab);
  fields("heroPresenter", heroPresenter);
  fields("itemPresenter", itemPresenter);
  fields("chestAnimation", chestAnimation);
  fields("_doubleCoinsButtonObject", _doubleCoinsButtonObject);
  fields("_coinsAmountText", _coinsAmountText);
}

void OpenChestPopupContentView::Awake() {
  _doubleCoinsButtonComponent = _doubleCoinsButtonObject->Get<Button>();
  _doubleCoinsButtonComponent->OnClick.Listen(this, &OpenChestPopupContentView::RewardedX2Coins);
}

// The button stays off until AppearButton finds that this chest qualifies.
void OpenChestPopupContentView::OnEnable() { SetActive(_doubleCoinsButtonObject, false); }

void OpenChestPopupContentView::OnDisable() {
  // The time scale is global: closing the view during a fast-forwarded card would otherwise leave
  // everything else running fast.
  Time::SetScale(1);
  SetActive(_doubleCoinsButtonObject, false);
}

void OpenChestPopupContentView::PresentChest(model::Shared<const ChestDefinition> chest,
                                             const model::ChestOpenResult& chestResult, Callback<> dismiss,
                                             bool cardsOnly, bool callFromWinScreen) {
  onlyCards = cardsOnly;
  _callFromWinScreen = callFromWinScreen;
  dismissAction = std::move(dismiss);
  // One before the first pick, because each advance raises it before showing anything.
  currentPick = -1;
  // The picks in use come first, and the first Null ends them: Hero, Item, Null, Null gives a
  // maximumPick of 2. Without a Null the search stops at the end and all picks count.
  const auto firstEmpty = std::ranges::find(chestResult.picks, CardPick::CardType::Null, &CardPick::type);
  maximumPick = static_cast<int>(firstEmpty - chestResult.picks.begin());
  cardPicks = chestResult.picks;
  result = chestResult;

  // Without a chest the pictures stay as they are.
  if (chest) {
    chestAnimation->chestClosed->SetSprite(chest->Icon());
    chestAnimation->chestBottom->SetSprite(chest->IconBottom());
    chestAnimation->chestTop->SetSprite(chest->IconTop());
    chestAnimation->chestLight->SetSprite(chest->IconLight());
    // With no sprite for the top, its image is made clear so that no blank shape shows.
    chestAnimation->chestTop->SetColor(chest->IconTop() ? Color::White() : Utils::ClearWhite);
  }
  // With 2 picks this is 2 - (-1) - 1 = 2, all of them still to come.
  chestCount->SetText(std::to_string(maximumPick - currentPick - 1));

  SetActive(amountText, false);
  cardBG->SetLocalScale(0);
  float delay = 0;
  // The count of cards to come is the chest's badge; without the chest it stands beside a deck of cards instead.
  SetActive(chestCountImage, true);
  if (cardsOnlyDeck) SetActive(cardsOnlyDeck, onlyCards);
  if (onlyCards) {
    chestAnimation->canvasGroup->SetAlpha(0);
    Object& place = *chestAnimation->Host().Parent();
    place.SetLocalPosition(place.LocalPosition() + Vec2(0, CardsOnlyLift));
    if (cardsOnlyDeck) {
      chestCountImage->Host().SetLocalPosition(cardsOnlyDeck->LocalPosition() + Vec2(DeckCountOffset, 0));
    }
  } else {
    chestAnimation->Appear();
    delay = AppearSeconds;
  }
  // Both cases start the first card through this call, and only the delay differs.
  Utils::DispatchAfter0(
      *this,
      [this] {
        ++currentPick;
        ShowNextPick();
      },
      delay);
  // Stays off until the first card is fully shown; meanwhile a press only speeds things up.
  touchEnabled = false;
  scaleChest = true;
}

// Called after currentPick has been raised. A result with no picks comes here with 0 of 0 and goes
// straight to the end.
void OpenChestPopupContentView::ShowNextPick() {
  if (currentPick == maximumPick) {
    if (!onlyCards) {
      StartRoutine(PresentSummary());
    } else {
      // currentPick equals maximumPick here, so the next tap raises it past the end and dismisses
      // the view.
      Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, TouchAfterLastCard);
    }
    return;
  }
  StartRoutine(PresentPickAnimated(cardPicks.at(currentPick)));
}

// The pick is taken by value: a coroutine outlives the call that starts it, and a reference could
// dangle after the first wait.
Routine OpenChestPopupContentView::PresentPickAnimated(CardPick pick) {
  if (!onlyCards) Play(Sound::UI_ChestOpened);
  // Tested first, so a single card counts as the last one. From then on a press no longer squashes
  // the chest. The first of several cards calls neither method, as the chest has only just
  // appeared.
  if (maximumPick == currentPick + 1) {
    chestAnimation->LastCard();
    scaleChest = false;
  } else if (currentPick > 0) {
    chestAnimation->NextCard();
  }
  // The card now rising is no longer counted: with 3 picks the first leaves 2.
  chestCount->SetText(std::to_string(maximumPick - currentPick - 1));
  co_await PresentCardFound(std::move(pick));
  // Only now can a tap move on, and any speed-up from a press during the card ends with it.
  touchEnabled = true;
  Time::SetScale(1);
}

// Shows one card in order: the card rises, its ribbon unfolds, and the amount and level bar count
// up. The unused presenter is given null, so that it does not keep the card before.
Routine OpenChestPopupContentView::PresentCardFound(CardPick pick) {
  amountText->Host().SetLocalScale(1);
  SetActive(amountText, false);
  SetActive(nextLevelContainer, false);

  // The owned card, which already holds this pick's cards
  const model::Player& player = *GameManager::Player();
  // A plain pointer, used only before the first wait below. What the later steps need is copied
  // into collected and required.
  const model::IUpgradableCard* card = nullptr;
  const bool isHero = pick.type == CardPick::CardType::Hero;
  if (isHero) {
    const auto hero = player.OwnedHeroWithIdentifier(pick.obj.Identifier());
    heroPresenter->PresentHero(hero, true, false);
    itemPresenter->PresentItem(nullptr);
    card = hero.get();
  } else {
    const auto item = player.OwnedItemWithIdentifier(pick.obj.Identifier());
    itemPresenter->PresentItem(item);
    heroPresenter->PresentHero(nullptr, true, false);
    card = item.get();
  }
  // The card's ribbon is what holds its name
  const Ref<Label> name = isHero ? heroPresenter->nameLabel : itemPresenter->nameLabel;
  const Ref<Object> ribbon = name ? name->Host().Parent() : nullptr;
  // A card that is not found or has no further level gets no level bar.
  const bool hasNextLevel = card && card->HasNextLevel();
  int collected = 0;
  int required = 0;
  if (hasNextLevel) {
    // Steps back to the count before this chest: with 12 cards now and 5 in this pick, the bar
    // starts at 7.
    collected = card->CollectedCards - pick.amount;
    required = card->RequiredCardsForNextLevel();
  }

  cardBG->Rect().SetAnchoredPosition({0, CardStartY});
  cardBG->SetLocalScale(0);
  // Folded to no width, and opened after 0.4 s, just before the card's rise of 0.5 s ends.
  if (ribbon) ribbon->SetLocalScale({0, 1});
  // Set without animation, so that the bar does not slide over from the last card's progress.
  if (hasNextLevel) SetProgress(collected, required, false);
  tween::MoveAnchoredY(cardBG, CardRestY, CardRiseSeconds).SetEase(Ease::OutBack);
  tween::Scale(cardBG, 1, CardRiseSeconds).SetEase(Ease::OutBack);

  co_await Seconds(RibbonDelay);
  if (ribbon) co_await tween::ScaleX(ribbon, 1, RibbonSeconds).SetEase(Ease::OutBack);

  SetActive(amountText, true);
  tween::PunchScale(amountText, Vec2(0.1f), 0.25f, 1, 1);
  amountText->SetText("");
  if (hasNextLevel) SetActive(nextLevelContainer, true);
  // A pick of no cards has no step to count, and shows its amount at once
  if (pick.amount > 0) co_await CountUp(pick.amount, collected, required, hasNextLevel);
  // Also the only text for a pick of no cards, which reads "0x".
  amountText->SetText(Format(AmountFormat, pick.amount));
}

// The amount counts up in at most fifteen steps, and the last one lands on the true total
Routine OpenChestPopupContentView::CountUp(int amount, int collected, int required, bool hasNextLevel) {
  // The amount must be above 0, or the next line divides by zero; the caller sees to that.
  const int loops = std::min(amount, MaxCountSteps);
  // Rounded down: 40 cards in 15 loops go up by 2, reach 28 after 14 loops, and the last loop sets
  // the full 40.
  const int step = amount / loops;
  const int start = collected;
  // Both counters are shared pointers because the callback captures by value and cannot change its
  // copies, while the numbers must carry over from loop to loop.
  const auto count = std::make_shared<int>(0);
  const auto shown = std::make_shared<int>(collected);
  const Tween countUp = tween::Sequence(this)
                            .AppendCallback([=, this] {
                              ++*count;
                              *shown = *count < loops ? *shown + step : start + amount;
                              if (hasNextLevel) SetProgress(*shown, required, true);
                              // Shows only what this pick has added so far, while the bar shows
                              // the whole count.
                              amountText->SetText(Format(AmountFormat, *shown - start));
                              Play(Sound::Counter_Tick);
                            })
                            .Append(tween::Scale(nextLevelContainer, Squashed, CountStepSeconds))
                            .Join(tween::Scale(amountText, Squashed, CountStepSeconds))
                            .Append(tween::Scale(nextLevelContainer, Stretched, CountStepSeconds))
                            .Append(tween::Scale(amountText, Stretched, CountStepSeconds))
                            .SetLoops(loops);
  // A loop takes three steps of 0.06 s, so 15 loops last 2.7 s at normal speed.
  co_await countUp;
}

// A press and its release are handled apart: the press squashes the chest, and the release moves
// on.
void OpenChestPopupContentView::OnGui() {
  if (!touchEnabled) {
    // A press during a card or the chest's entry speeds up time; it has no effect once the cards
    // are through.
    if (Utils::GetTouchDown() && currentPick < maximumPick) Time::SetScale(FastForward);
    return;
  }
  if (Utils::GetTouchDown() && scaleChest) chestAnimation->Host().SetLocalScale(ChestPressedScale);
  if (!Utils::GetTouchUp()) return;

  // Closed before anything starts, so that further taps cannot skip a step that is still playing.
  touchEnabled = false;
  tween::Scale(chestAnimation, ChestRestingScale, 0.25f);
  ++currentPick;
  // Touch stays off on this path, so another tap does not dismiss a second time.
  if (currentPick > maximumPick) {
    dismissAction();
    return;
  }
  ShowNextPick();
  Play(Sound::UI_ButtonDown);
}

Routine OpenChestPopupContentView::PresentSummary() {
  // Moves past the last pick, so that the next tap goes on to dismissAction.
  ++currentPick;
  SetActive(amountText, false);
  SetActive(cardBG, false);
  SetActive(heroPresenter->containerSceneObject, false);
  SetActive(itemPresenter->containerSceneObject, false);
  SetActive(nextLevelContainer, false);
  SetActive(chestCount, false);
  SetActive(chestCountImage, false);
  if (cardsOnlyDeck) SetActive(cardsOnlyDeck, false);
  SetActive(cardSummaryContainer, true);
  Time::SetScale(1);
  SetActive(rewardContainer, true);

  const int shownCards = static_cast<int>(
      std::ranges::count_if(result.picks, [](const CardPick& pick) { return pick.type != CardPick::CardType::Null; }));
  PresentCards(shownCards);

  const bool multiplied = result.goldMultiplier > 1;
  SetActive(goldContainer, result.gold > 0);
  // With a multiplier the base gold stands here first, and RevealGoldMultiplier puts the total in
  // its place.
  goldLabel->SetText(Format("+{0}", multiplied ? result.baseGold : result.gold));
  if (goldMultiplierLabel) {
    SetActive(goldMultiplierLabel, multiplied);
    if (goldMultiplierRibbon) SetActive(goldMultiplierRibbon, multiplied);
    if (multiplied)
      goldMultiplierLabel->SetText(Format("+{0}%", Utils::BonusMultiplierToPercent(result.goldMultiplier)));
  }
  SetActive(gemContainer, result.gems > 0);
  gemLabel->SetText(Format("+{0}", result.gems));

  // Waited for, so that the button with the doubled amount does not appear before the total does.
  if (multiplied && goldMultiplierLabel) co_await RevealGoldMultiplier();
  AppearButton();
  co_await Seconds(TouchAfterSummary);
  touchEnabled = true;
}

// The grid follows the number of cards: 10 or more take four columns, 5 to 9 take three, and fewer
// keep the grid's own setting. The scale is 1 from 7 cards up and 1.75 for one or two; from 3 to 6
// it is left as it was.
void OpenChestPopupContentView::PresentCards(int shownCards) const {
  GridLayout& grid = *cardSummaryContainer;
  if (shownCards > 9) {
    grid.SetColumns(4);
  } else if (shownCards > 4) {
    grid.SetColumns(3);
  }
  if (shownCards > 6) {
    grid.Host().SetLocalScale(1);
  } else if (shownCards <= 2) {
    grid.Host().SetLocalScale(LargeGridScale);
    // A copy with only its top changed, so the other sides keep their values.
    auto padding = grid.GetPadding();
    padding.top = LargeGridTopPadding;
    grid.SetPadding(padding);
  }

  const model::Player& player = *GameManager::Player();
  int index = 0;
  for (const CardPick& pick : result.picks) {
    if (pick.type == CardPick::CardType::Null) continue;
    const Ref<HeroItemCardPresenter> summaryCard = cardPrefab.Instantiate(grid);
    summaryCard->Host().SetLocalScale(0);
    if (pick.type == CardPick::CardType::Item) {
      summaryCard->PresentItem(player.OwnedItemWithIdentifier(pick.obj.Identifier()), pick.amount);
    } else {
      // Null was skipped above, so whatever is not an item is looked up as a hero.
      summaryCard->PresentHero(player.OwnedHeroWithIdentifier(pick.obj.Identifier()), pick.amount);
    }
    // The index counts only cards that are shown, so a skipped pick leaves no gap in the rhythm.
    tween::Scale(summaryCard, 1, SummaryCardSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(static_cast<float>(index++) * SummaryCardStagger);
  }
}

// Two seconds in all: the multiplier fades in over the first, swelling to 1.3 by 0.6 s and
// settling by 0.8 s. The gold amount swells from 1.5 s to 1.7 s and is back at its size at 2 s.
Routine OpenChestPopupContentView::RevealGoldMultiplier() {
  const Ref<Label> multiplier = goldMultiplierLabel;
  multiplier->SetAlpha(0);
  // With a ribbon the label grows with it, and the ribbon fades in with the label.
  Object& grown = goldMultiplierRibbon ? goldMultiplierRibbon->Host() : multiplier->Host();
  grown.SetLocalScale(0.5f);
  if (goldMultiplierRibbon) goldMultiplierRibbon->SetAlpha(0);
  Tween reveal = tween::Sequence(this)
                     .Append(tween::Fade(multiplier, 1, 1).SetEase(Ease::InOutCubic))
                     .Insert(0, tween::Scale(grown, 1.3f, 0.6f).SetEase(Ease::InCubic))
                     .InsertCallback(0.6f, [] { Play(Sound::Counter_Tick); })
                     .Insert(0.6f, tween::Scale(grown, 1, 0.2f).SetEase(Ease::OutQuad))
                     .Insert(1.5f, tween::Scale(goldLabel, 1.6f, 0.2f).SetEase(Ease::InCubic))
                     .Insert(1.7f, tween::Scale(goldLabel, 1, 0.3f).SetEase(Ease::OutQuad))
                     .InsertCallback(1.6f, [this] {
                       Play(Sound::UI_Flying_Gold);
                       // Swapped at 1.6 s, in the middle of the swell, so the change to the total
                       // falls within the movement.
                       goldLabel->SetText(Format("+{0}", result.gold));
                     });
  if (goldMultiplierRibbon) reveal.Insert(0, tween::Fade(goldMultiplierRibbon, 1, 1).SetEase(Ease::InOutCubic));
  co_await reveal;
}

// Offered only after a win and for 1 up to MaxGoldForDoubling gold. The text is what the player
// ends up with: 50 gold reads 100.
void OpenChestPopupContentView::AppearButton() const {
  if (result.gold < 1 || result.gold > MaxGoldForDoubling || !_callFromWinScreen) return;
  SetActive(_doubleCoinsButtonObject, true);
  _coinsAmountText->SetText(std::to_string(result.gold * 2));
}

void OpenChestPopupContentView::RewardedX2Coins() {
  touchEnabled = false;
  // Paid even when the popup has closed under the video; only the label needs the view
  const int gold = result.gold;
  const Ref<Label> label = goldLabel;
  // Captures the amount and the label but not this view. The same gold is added once more, so for
  // 50 it pays 50 and the label shows +100.
  const auto reward = [gold, label] {
    GameManager::PlayerManager()->AddGold(gold);
    if (label) label->SetText(Format("+{0}", gold * 2));
    GameManager::LogAnalyticsEvent("Rewarded_Video_Double_Coins_", {{"BaseValue", std::to_string(gold)}});
    AnalyticsEvents::RewardedVideoClicked(DoubleCoins);
    AnalyticsEvents::RewardedVideoWatched(DoubleCoins);
    AnalyticsEvents::AddGold(gold, "Chest");
  };
  // Owned by the program and not by this view, so that the reward does not depend on the popup
  // staying open.
  const bool shown = quenmark::ads::AdsManager::Instance()->ShowRewardedAd({Owner::Program(), reward});
  AnalyticsEvents::RewardedVideoOffered(DoubleCoins);
  if (shown) {
    // One video doubles the gold once: left in place, the button would pay the chest's gold again for every video
    SetActive(_doubleCoinsButtonObject, false);
  } else {
    AnalyticsEvents::RewardedVideoFail(DoubleCoins);
  }
  touchEnabled = true;
}

// With nothing required the bar is full, which also avoids a division by zero; 3 of 10 fills 0.3.
void OpenChestPopupContentView::SetProgress(int collected, int required, bool animated) const {
  cardsDetailLabel->SetText(ProgressString(collected, required));
  levelUpBar->SetProgress(required > 0 ? static_cast<float>(collected) / static_cast<float>(required) : 1, animated);
}

std::string OpenChestPopupContentView::ProgressString(int collected, int required) {
  return StringExtensions::LocalizedFormat("cards_remaining", collected, required);
}

// Sets the bar from the hero's present count, without animation. At the last level the bar is
// hidden and the required count is not asked for.
void OpenChestPopupContentView::PresentHeroProgressBar(const model::Hero& hero) const {
  SetActive(nextLevelContainer, hero.HasNextLevel());
  if (hero.HasNextLevel()) SetProgress(hero.CollectedCards, hero.RequiredCardsForNextLevel(), false);
}

// Follows the same rule for an item.
void OpenChestPopupContentView::PresentItemProgressBar(const model::Item& item) const {
  SetActive(nextLevelContainer, item.HasNextLevel());
  if (item.HasNextLevel()) SetProgress(item.CollectedCards, item.RequiredCardsForNextLevel(), false);
}

}  // namespace game
