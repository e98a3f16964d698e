/*
 * Checks the popups that follow a level, the win, the loss and the chest offer: what they show for
 * each mix of stars, gold and chest, where their parts lie on narrow and wide screens, and what
 * their buttons answer. The level records are built by hand from FixedQuest, so the stars depend
 * only on the number asked for. A win answers through Record(), a loss through two actions that
 * write their names into heard. Tests that resize the screen reset it, because its size outlives
 * the popup.
 */
#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "popup_test.h"
#include "store/popups/energy_shop_popup_content_view.h"
#include "ui/popups/results/lose_popup_content_view.h"
#include "ui/popups/results/win_popup_content_view.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

/// A quest that is as done as it was made.
class FixedQuest : public QuestDefinition {
 public:
  explicit FixedQuest(bool done) : done(done) {}

  // Ignores the quest and the level state, as the other calls here do, so nothing that happens in
  // the game can change the result fixed in the constructor.
  void Initialize(model::Quest&, LevelState*) const override {}
  SubStatus Subscribe(model::Quest&, LevelState*) const override { return SubStatus::Success; }
  SubStatus Unsubscribe(model::Quest&, LevelState*) const override { return SubStatus::Success; }
  void Reset(model::Quest&) const override {}
  void ForceComplete(model::Quest&) const override {}
  bool IsComplete(const model::Quest&) const override { return done; }
  bool IsFailed(const model::Quest&) const override { return false; }
  std::string GetDescription(const model::Quest&, bool) const override { return "A quest"; }

 private:
  bool done;
};

class ResultPopups : public PopupTest {
 protected:
  /// The record of a level with three quests, the first `completed` of them done.
  static model::Shared<model::Level> LevelWith(int id, int completed) {
    const auto level = std::make_shared<model::Level>();
    level->ID = id;
    for (int i = 0; i < 3; ++i) {
      const auto quest = std::make_shared<model::Quest>();
      // The done quests come first: with completed = 2 the quests 0 and 1 are done and 2 is not.
      // With 0 none is done, and with 3 all are.
      quest->SetDefinition(std::make_shared<FixedQuest>(i < completed));
      level->Quests.push_back(quest);
    }
    return level;
  }

  PopupManager::Action Heard(const char* what) {
    // Keeps the bare pointer until the button is pressed, so the text must live that long, as
    // string literals do.
    return {Popups(), [this, what] { heard.emplace_back(what); }};
  }

  // The total handed to the popup is the base times the multiplier, cut to a whole number by the
  // cast. A base of 0 therefore stays 0 whatever the multiplier.
  void PresentWin(int id, int completed, int baseGold, float multiplier) {
    popup = Popups().PresentWinPopup(LevelWith(id, completed), GameManager::ChestWithID(1), 1, baseGold, multiplier,
                                     static_cast<int>(baseGold * multiplier), Record());
  }

  void PresentLoss(int completed, int gold) {
    popup = Popups().PresentLossPopup(LevelWith(5, completed), GameManager::ChestWithID(1000), gold, Heard("map"),
                                      Heard("retry"));
  }

  Ref<PopupView> popup;
  std::vector<std::string> heard;
};

TEST_F(ResultPopups, AWinRevealsItsButtonLastAndAnswersOnce) {
  PresentWin(3, 2, 100, 1.15f);
  Step(2);
  // Two frames in, the reveal is still running and there is no button yet, so the tap that follows
  // can land only once it has appeared.
  EXPECT_FALSE(driver::Find("ContinueButton"));
  driver::Tap("ContinueButton");
  Step();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(popup);
}

TEST_F(ResultPopups, AWinShowsOnlyTheGoldBonusAndStarsItHas) {
  struct Case {
    int id, baseGold;
    float multiplier;
    bool stars, gold, bonus;
  };
  // Each row takes one more thing away: first the bonus with a multiplier of 1, then the gold with
  // a base of 0, and last the stars with level 10000.
  for (const Case& c : {Case{3, 100, 1.15f, true, true, true}, Case{3, 100, 1, true, true, false},
                        Case{3, 0, 1, true, false, false}, Case{10000, 0, 1, false, false, false}}) {
    PresentWin(c.id, 1, c.baseGold, c.multiplier);
    Step();
    const Object& content = *popup->ContentView;
    EXPECT_EQ(content.Get<Animator>()->GetBool("GoldBonus"), c.bonus) << c.multiplier;
    EXPECT_EQ(content.Find("Stars")->IsActive(), c.stars) << c.id;
    EXPECT_EQ(content.Find("Panel/Gold")->IsActive(), c.gold) << c.baseGold;
    // The text gives the part above 1 as a percentage, so 1.15 reads "+15%". Without a bonus it
    // has to be empty, not "+0%".
    EXPECT_EQ(content.Find("Panel/Gold/Bonus/Text")->Get<Label>()->Text(), c.bonus ? "+15%" : "") << c.multiplier;
    popup->Dismiss();
    Step();
  }
}

// The caption shows on every win, above the chest and the gold together, and the panel ends under what it holds.
TEST_F(ResultPopups, AWinsRewardsCaptionHeadsItsChestAndGoldWithOrWithoutGold) {
  // A chest of 0 stands for none and is passed on as a null pointer. The shown name is the part of
  // the panel expected in that place: "Chest" with a chest, "Claimed" without.
  struct Case {
    int id, chest, baseGold;
    const char* shown;
  };
  for (const Case& c : {Case{3, 1, 120, "Chest"}, Case{3, 1, 0, "Chest"}, Case{3, 0, 50, "Claimed"},
                        Case{3, 0, 0, "Claimed"}, Case{10002, 1, 0, "Chest"}}) {
    const std::string name = std::string(c.shown) + " and " + std::to_string(c.baseGold) + " gold";
    popup = Popups().PresentWinPopup(LevelWith(c.id, 1), c.chest ? GameManager::ChestWithID(c.chest) : nullptr, 0,
                                     c.baseGold, 1, c.baseGold, Record());
    // The button is the last thing to be revealed, so once it is there the other parts can be
    // measured.
    driver::Until("ContinueButton");
    const Object& panel = *popup->ContentView->Find("Panel");
    const Object& caption = *panel.Find("Caption/Text");
    ASSERT_TRUE(driver::IsVisible(caption)) << name;
    EXPECT_TRUE(caption.Get<Label>()->Enabled()) << name;
    EXPECT_EQ(caption.Get<Label>()->Text(), "Rewards") << name;

    const Box heading = driver::ScreenBoxOf(caption);
    std::vector<const Object*> headed{panel.Find(c.shown).Get()};
    if (c.baseGold > 0) headed.push_back(panel.Find("Gold").Get());
    // Starts at the caption's lower edge and sinks to the bottom of the lowest part found. Screen
    // y grows upwards, so lower means smaller.
    float lowest = heading.min.y;
    for (const Object* part : headed) {
      ASSERT_TRUE(driver::IsVisible(*part)) << name;
      const Box box = driver::ScreenBoxOf(*part);
      EXPECT_LE(box.max.y, heading.min.y + 1) << part->Name() << " reaches over the caption with " << name;
      lowest = std::min(lowest, box.min.y);
    }
    // Under the ribbon's text, and no tall empty paper below the last thing.
    EXPECT_LE(heading.max.y, driver::ScreenBoxOf(*popup->ContentView->Find("Shield/Banner/Text")).min.y) << name;
    const Box sheet = driver::ScreenBoxOf(panel);
    EXPECT_LT(sheet.min.y, lowest) << name;
    // Together with the line before, this bounds the paper below the last part: if that part ends
    // at 300, the sheet must end between 244 and 300.
    EXPECT_GT(sheet.min.y, lowest - 56) << name;
    popup->Dismiss();
    Step();
  }
}

// A short sheet, the tutorial's last win with its chest alone, and a full one hold their button close under them on a
// thin phone and on a tablet alike.
TEST_F(ResultPopups, AWinHoldsItsButtonCloseUnderItsSheet) {
  struct Case {
    int width, id, baseGold;
  };
  for (const Case& c : {Case{440, 10002, 0}, Case{720, 10002, 0}, Case{440, 3, 120}, Case{720, 3, 120}}) {
    // The width is set before the popup is made, and the height stays at 960, so the rounds differ
    // only in how wide the screen is.
    Screen::SetSize(c.width, 960);
    Step();
    popup = Popups().PresentWinPopup(LevelWith(c.id, 1), GameManager::ChestWithID(1), 0, c.baseGold, 1, c.baseGold,
                                     Record());
    driver::Until("ContinueButton");
    // The button counts as found as soon as it shows, so the boxes are read a little later, when
    // any movement of its entrance has had time to end.
    Wait(1.5f);
    const std::string name = std::to_string(c.width) + " wide, level " + std::to_string(c.id);
    const Box sheet = driver::ScreenBoxOf(*popup->ContentView->Find("Panel"));
    const Box button = driver::ScreenBoxOf(*driver::Find("ContinueButton"));
    EXPECT_GT(sheet.min.y - button.max.y, 20) << name;
    // The gap between sheet and button has to lie between 20 and 90 points: under a sheet ending
    // at 300, the button's top may stand from 210 to 280.
    EXPECT_LT(sheet.min.y - button.max.y, 90) << name;
    EXPECT_GT(button.min.y, 0) << name;
    // The gold's tile stands on the paper, clear of the frame's bottom edge (the sheet is 440 units wide).
    if (c.baseGold > 0) {
      const Box gold = driver::ScreenBoxOf(*popup->ContentView->Find("Panel/Gold"));
      // Turns the sheet's own units into screen points, so the same margin holds at both widths. A
      // sheet 330 points wide gives 0.75 points a unit, and the gold must then stand more than 30
      // points above its bottom edge.
      const float unit = (sheet.max.x - sheet.min.x) / 440;
      EXPECT_GT(gold.min.y - sheet.min.y, 40 * unit) << name;
    }
    popup->Dismiss();
    Step();
  }
  Screen::Reset();
}

// The loss's buttons too: close under a sheet with nothing to take home, with only the lost chest, and with the chest
// and gold; the tip stays under them, and all of it on the screen.
TEST_F(ResultPopups, ALossHoldsItsButtonsCloseUnderItsSheetAndTheTipUnderThem) {
  struct Case {
    int width;
    bool chest;
    int gold;
  };
  // The three contents, nothing, chest alone, and chest with gold, are each tried at both widths,
  // since the height of the sheet decides where the buttons and the tip go.
  for (const Case& c : {Case{440, false, 0}, Case{720, false, 0}, Case{440, true, 0}, Case{720, true, 0},
                        Case{440, true, 35}, Case{720, true, 35}}) {
    Screen::SetSize(c.width, 960);
    Step();
    popup = Popups().PresentLossPopup(LevelWith(5, 1), c.chest ? GameManager::ChestWithID(1000) : nullptr, c.gold,
                                      Heard("map"), Heard("retry"));
    driver::Until("RetryButton");
    Wait(1.5f);
    const std::string name =
        std::to_string(c.width) + " wide, " + (c.chest ? "a chest" : "no chest") + ", gold " + std::to_string(c.gold);
    const Box sheet = driver::ScreenBoxOf(*popup->ContentView->Find("Panel"));
    const Box tip = driver::ScreenBoxOf(*popup->ContentView->Find("Tip"));
    const auto& loss = *popup->ContentView->Get<LosePopupContentView>();
    const Box leave = driver::ScreenBoxOf(*loss.continueButton);
    const Box retry = driver::ScreenBoxOf(*loss.retryButton);
    // Compares lower and upper edges, so the two buttons must match in place as well as in height.
    // Half a point is left for rounding.
    EXPECT_NEAR(leave.min.y, retry.min.y, 0.5f) << name << ": Leave and Retry stand as tall as each other";
    EXPECT_NEAR(leave.max.y, retry.max.y, 0.5f) << name << ": Leave and Retry stand as tall as each other";
    for (const Ref<Object>& button : {loss.continueButton, loss.retryButton}) {
      const Box box = driver::ScreenBoxOf(*button);
      EXPECT_GT(sheet.min.y - box.max.y, 20) << name << ", " << button->Name();
      EXPECT_LT(sheet.min.y - box.max.y, 90) << name << ", " << button->Name();
      // The tip follows the buttons as they follow the sheet: with a button ending at 200, its top
      // must lie between 140 and 196.
      EXPECT_GT(box.min.y - tip.max.y, 4) << name << ", " << button->Name();
      EXPECT_LT(box.min.y - tip.max.y, 60) << name << ", " << button->Name();
    }
    EXPECT_GT(tip.min.y, 0) << name;
    popup->Dismiss();
    Step();
  }
  Screen::Reset();
}

TEST_F(ResultPopups, AWinShowsOnlyThePanelOfItsChest) {
  for (const bool withChest : {true, false}) {
    popup = Popups().PresentWinPopup(LevelWith(3, 1), withChest ? GameManager::ChestWithID(1) : nullptr, 0, 10, 1, 10,
                                     Record());
    Step();
    const Object& panel = *popup->ContentView->Find("Panel");
    EXPECT_EQ(panel.Find("Chest")->IsActive(), withChest);
    // Chest and Claimed exclude each other, so exactly one of them is active in each round, while
    // NoSlot stays hidden in both.
    EXPECT_EQ(panel.Find("Claimed")->IsActive(), !withChest);
    EXPECT_FALSE(panel.Find("NoSlot")->IsActive()) << withChest;
    popup->Dismiss();
    Step();
  }
}

TEST_F(ResultPopups, TheTutorialGoesOnWithNext) {
  Player().TutsPlayed = 3;
  PresentWin(10001, 0, 0, 1);
  // Names the Next part inside the button and not the button alone, so a continue button without
  // it would not satisfy the tap.
  driver::Tap("ContinueButton/Next");
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ResultPopups, TheQuestStarsHintComesOnceAfterTheTutorial) {
  Player().TutsQuest = 0;
  PresentWin(3, 3, 10, 1);
  driver::Tap("ContinueButton");
  // The hint is for stars still to be won. With all three quests done it must not come, and it
  // must not be marked as seen either, or the rounds below would never show it.
  EXPECT_EQ(Player().TutsQuest, 0) << "all stars won";

  for (int twice = 0; twice < 2; ++twice) {
    PresentWin(3, 2, 10, 1);
    driver::Until("ContinueButton");
    Wait(1);
    // The first round finds the one hint, and showing it raises TutsQuest to 1, which keeps it
    // away in the second although a star is missing again.
    EXPECT_EQ(Popups().Host().GetAllInChildren<WhiteBoxOverlay>().size(), twice == 0 ? 1u : 0u);
    driver::Tap("ContinueButton");
    Popups().HideAllWhiteBoxes();
    // Destroyed outright after being hidden, so that a hint still on its way out is not counted in
    // the second round.
    for (const auto& hint : Popups().Host().GetAllInChildren<WhiteBoxOverlay>()) Destroy(hint->Host());
    Step();
  }
  EXPECT_EQ(Player().TutsQuest, 1);
}

class QuestHintAtWidth : public ResultPopups, public testing::WithParamInterface<int> {
  // The reset is done here and not at the end of the test, because a failed ASSERT leaves the test
  // body early and would pass on the changed width to later tests.
  void TearDown() override { Screen::Reset(); }
};

TEST_P(QuestHintAtWidth, HangsFromTheStarsClearOfVictory) {
  Screen::SetSize(GetParam(), 960);
  Player().TutsQuest = 0;
  PresentWin(3, 1, 10, 1);
  driver::Until("ContinueButton");
  Wait(1);
  const auto hints = Popups().Host().GetAllInChildren<WhiteBoxOverlay>();
  // Has to be an ASSERT, since front() on an empty vector is undefined.
  ASSERT_EQ(hints.size(), 1u);
  const Box bubble = driver::ScreenBoxOf(hints.front()->Host());
  const Box victory = driver::ScreenBoxOf(*popup->ContentView->Find("Shield/Banner/Text"));
  EXPECT_TRUE(bubble.Intersection(victory).IsEmpty());
  // The check before would also accept a bubble below or beside the title; this one asks for it
  // above.
  EXPECT_GT(bubble.min.y, victory.max.y);
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, QuestHintAtWidth, testing::Values(440, 540, 720));

TEST_F(ResultPopups, ALossLightsTheStarsWonAndHidesAMissingReward) {
  PresentLoss(1, 0);
  Wait(1);
  const Object& content = *popup->ContentView;
  // One quest of three is done, and the first star to light is the left one, so the middle and the
  // right have to stay dark.
  EXPECT_TRUE(content.Find("Stars/Left/Lit")->IsActive());
  EXPECT_FALSE(content.Find("Stars/Right/Lit")->IsActive() || content.Find("Stars/Middle/Lit")->IsActive());
  // The gold goes, and the caption's text with it, and the text's lines; the caption's frame stays.
  EXPECT_FALSE(content.Find("Panel/Gold")->IsActive());
  EXPECT_TRUE(content.Find("Panel/Caption")->IsActive());
  EXPECT_FALSE(content.Find("Panel/Caption/Text")->Get<Label>()->Enabled());
  EXPECT_FALSE(driver::Find("Panel/Caption/LeftLine"));
  EXPECT_FALSE(driver::Find("Panel/NoReward")) << "the chest is still there to see";
  EXPECT_TRUE(driver::Find("Tip/Text"));

  // Neither chest nor gold still leaves the panel, which says so.
  popup->Dismiss();
  // Presented directly, because PresentLoss always passes a chest. The earlier popup is dismissed
  // first, and the member then holds the new one.
  popup = Popups().PresentLossPopup(LevelWith(5, 0), nullptr, 0, Heard("map"), Heard("retry"));
  Wait(1);
  EXPECT_TRUE(popup->ContentView->Find("Panel")->IsActive());
  EXPECT_FALSE(popup->ContentView->Find("Panel/Chest/Picture")->IsActive());
  const Object& nothing = driver::Until("Nothing to take home this time. Try again!");
  // Sized to what it holds, with the caption's frame there and empty.
  EXPECT_GT(driver::ScreenBoxOf(*popup->ContentView->Find("Panel")).min.y, driver::ScreenBoxOf(nothing).min.y - 60);
  EXPECT_THAT(driver::Flaws(), IsEmpty());
}

TEST_F(ResultPopups, ARetryWithoutEnergyGoesToTheMapAndTheEnergyShop) {
  PresentLoss(0, 20);
  driver::Tap("RetryButton");
  EXPECT_THAT(heard, ElementsAre("retry"));

  // Drained before the popup is presented. The same retry button then reports "map" in place of
  // "retry" and opens the energy shop on the way.
  GameManager::PlayerManager()->SubtractEnergy(Player().CurrentEnergy());
  heard.clear();
  PresentLoss(0, 20);
  driver::Tap("RetryButton");
  EXPECT_THAT(heard, ElementsAre("map"));
  Step();
  EXPECT_TRUE(Popups().Host().GetInChildren<EnergyShopPopupContentView>());

  heard.clear();
  // The shop from the round before is still open and would lie in the way of the next loss.
  // Leaving then reports "map" as well, which is why heard is emptied first.
  Popups().DismissAllPopups();
  PresentLoss(0, 20);
  driver::Tap("LeaveButton");
  EXPECT_THAT(heard, ElementsAre("map"));
}

TEST_F(ResultPopups, TheChestOfferAnswersOnceAfterItHasGone) {
  for (const auto& [way, expected] :
       std::vector<std::pair<std::string, bool>>{{"OpenNowButton", true}, {"CloseButton", false}}) {
    answers.clear();
    Popups().PresentUnlockChestChancePopup(GameManager::ChestWithID(1000), 40, false, Record());
    // The offer brings up the currency counter itself, unlike the test of too few resources, which
    // shows it beforehand. Both ways of answering must take the counter away together with the
    // popup.
    EXPECT_TRUE(Popups().currencyContainer->IsActive());
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
    EXPECT_FALSE(Popups().IsPopupOpen() || Popups().currencyContainer->IsActive()) << way;
  }
}

}  // namespace
}  // namespace test
