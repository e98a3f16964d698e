#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/content/definition_records.h"
#include "model/chest_open_result.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class Label;
}  // namespace engine

namespace game {

class ChestAnimation;
class HeroItemCardPresenter;
class HeroPresenter;
class ItemPresenter;
class ProgressBar;

/// Opens a chest card by card and then sums up what it gave. Everything was granted before it opens: it only shows.
/// The player taps for each card; a press while a card is still coming plays the game ten times faster.
class OpenChestPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `dismiss` closes the popup. With `onlyCards` the chest stays hidden and there is no summary.
  void PresentChest(model::Shared<const ChestDefinition> chest, const model::ChestOpenResult& chestResult,
                    engine::Callback<> dismiss, bool cardsOnly, bool callFromWinScreen);

  /// The pick `currentPick`, or past the last one the summary.
  void ShowNextPick();
  void SetProgress(int collected, int required, bool animated) const;
  static std::string ProgressString(int collected, int required);
  void TouchEnabler(bool enabled) { touchEnabled = enabled; }
  // The level bar, for a card that has a next level
  void PresentHeroProgressBar(const model::Hero& hero) const;
  void PresentItemProgressBar(const model::Item& item) const;

 private:
  /// The most gold that a video doubles.
  static constexpr int MaxGoldForDoubling = 500;
  /// Of the count-up of one card.
  static constexpr int MaxCountSteps = 15;
  static constexpr float FastForward = 10;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGui() override;

  engine::Routine PresentPickAnimated(model::CardPick pick);
  engine::Routine PresentCardFound(model::CardPick pick);
  engine::Routine CountUp(int amount, int collected, int required, bool hasNextLevel);
  engine::Routine PresentSummary();
  engine::Routine RevealGoldMultiplier();

  void PresentCards(int shownCards) const;

  // Doubling the gold for a video, after a win
  void AppearButton() const;
  void RewardedX2Coins();

  // The scene's
  engine::Ref<engine::Label> chestCount;
  engine::Ref<engine::Image> chestCountImage;
  /// Stands for the chest beside the count when the chest is not shown.
  engine::Ref<engine::Object> cardsOnlyDeck;
  /// "{0}x" of the shown card.
  engine::Ref<engine::Label> amountText;
  engine::Ref<engine::Object> nextLevelContainer;
  engine::Ref<engine::Label> cardsDetailLabel;
  engine::Ref<ProgressBar> levelUpBar;
  engine::Ref<engine::Object> cardBG;
  engine::Ref<engine::GridLayout> cardSummaryContainer;
  engine::Ref<engine::Object> rewardContainer;
  engine::Ref<engine::Object> goldContainer;
  engine::Ref<engine::Label> goldLabel;
  engine::Ref<engine::Label> goldMultiplierLabel;
  /// The ribbon that carries the multiplier's label, shown and grown with it.
  engine::Ref<engine::Image> goldMultiplierRibbon;
  engine::Ref<engine::Object> gemContainer;
  engine::Ref<engine::Label> gemLabel;
  engine::Template<HeroItemCardPresenter> cardPrefab;
  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<ChestAnimation> chestAnimation;
  engine::Ref<engine::Object> _doubleCoinsButtonObject;
  engine::Ref<engine::Label> _coinsAmountText;

  engine::Ref<engine::Button> _doubleCoinsButtonComponent;
  bool touchEnabled = false;
  /// The chest squashes under a press until its last card is out.
  bool scaleChest = true;
  /// From -1, before the chest shows, to `maximumPick` + 1, when the popup closes.
  int currentPick = -1;
  /// The picks before the first empty one.
  int maximumPick = 0;
  engine::Callback<> dismissAction;
  std::vector<model::CardPick> cardPicks;
  model::ChestOpenResult result;
  bool _callFromWinScreen = false;
  bool onlyCards = false;
};

}  // namespace game
