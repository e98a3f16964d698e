/*
 * Plays the level-up, team and found-hero popups frame by frame and checks the texts that their
 * counters pass through, the numbers they end on and the moment from which taps count. The hero,
 * team or potion already has its new level when the popup is made, and the popup counts up from
 * the level below. Loops over frames and taps have an upper bound, so a show that does not end
 * cannot hang the run.
 */
#include "engine/text/label.h"
#include "foundation/text/string_extensions.h"
#include "game_support/layout_checks.h"
#include "model/hero.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "popup_test.h"
#include "ui/popups/level_ups/level_up_popup_content_view.h"
#include "ui/popups/level_ups/level_up_team_popup_content_view.h"
#include "ui/popups/rewards/special_unlock_content_view.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::ElementsAreArray;

class LevelUpPopups : public PopupTest {
 protected:
  /// Every text that the label shows, in order, until the popup's show has ended.
  template <class Content>
  static std::vector<std::string> Watch(const PopupManager::Popup& popup, const std::string& label) {
    const auto content = popup->ContentView->Get<Content>();
    const auto shown = popup->ContentView->Find(label)->Get<Label>();
    std::vector<std::string> texts;
    for (int frame = 0; frame < 600 && !content->AnimationFinished(); ++frame) {
      // The text is read before the step, so the opening one is caught, and it is stored only when
      // it differs from the last, so a text that stands for many frames counts once. A text set in
      // the very frame that ends the show is not in the list, and the caller has to read it from
      // the label.
      if (texts.empty() || texts.back() != shown->Text()) texts.push_back(shown->Text());
      Step();
    }
    return texts;
  }

  // Changes the player's own hero and returns the same object, so a second call also changes the
  // level seen through an earlier result.
  static model::Shared<model::Hero> HeroAt(int level) {
    const auto hero = Player().OwnedHeroWithIdentifier(1);
    hero->Level = level;
    return hero;
  }

  /// Taps until the popup has closed.
  static void TapThrough(const PopupManager::Popup& popup) {
    // Gives up after 20 taps without reporting it, so a caller that needs the popup closed has to
    // check the handle. The loop ends once this popup is gone and sends no further tap to whatever
    // opens after it.
    for (int tap = 0; tap < 20 && popup; ++tap) {
      driver::TapAt({270, 480});
      Wait(0.5f);
    }
  }
};

TEST_F(LevelUpPopups, TheCardsRunOutInAtMostThirteenTicks) {
  const auto popup = Popups().PresentHeroLevelUpPopup(HeroAt(2), 0);
  EXPECT_THAT(Watch<LevelUpPopupContentView>(popup, "Cards/Text"), ElementsAre("2/2", "1/2", "0/2"));
  Popups().DismissAllPopups();
  std::vector<std::string> forty{"40/40"};
  // Forty cards over thirteen ticks make steps of 3, rounded down. Twelve of them lead from 40 to
  // 4, and the thirteenth takes the 4 that remain. Two cards, as above, go down one by one.
  for (int left = 37; left >= 4; left -= 3) forty.push_back(std::to_string(left) + "/40");
  forty.push_back("0/40");
  EXPECT_THAT(Watch<LevelUpPopupContentView>(Popups().PresentHeroLevelUpPopup(HeroAt(6), 0), "Cards/Text"),
              ElementsAreArray(forty));
}

TEST_F(LevelUpPopups, ItsTapLineShowsFromTheMomentATapCounts) {
  const auto team = Player().Team;
  team->Level = 8;
  // The popups are kept as functions so that each is made only in its own round; made together
  // they would lie on top of each other.
  for (const auto& [name, present] : std::vector<std::pair<std::string, std::function<PopupManager::Popup()>>>{
           {"hero", [&] { return Popups().PresentHeroLevelUpPopup(HeroAt(2), 0); }},
           {"team level-up", [&] { return Popups().PresentLevelUpTeamPopup(team, 2, 10); }},
           {"team", [&] { return Popups().PresentTeamPopup(team); }},
           {"found hero", [&] { return Popups().PresentCardDiscoveredPopup(HeroAt(1), {}); }}}) {
    SCOPED_TRACE(name);
    const auto popup = present();
    const auto content = popup->ContentView->GetInChildren<TapThroughContentView>();
    ASSERT_TRUE(content);
    const engine::Ref<engine::Object> line = popup->ContentView->Find("TapToContinue");
    ASSERT_TRUE(line);
    Step();
    EXPECT_FALSE(driver::IsVisible(*line)) << "while taps do nothing";
    // The line and the taps must start together, so the test waits for the flag and then grants
    // one more frame for the line to appear.
    ASSERT_TRUE(driver::StepUntil([&] { return content->TouchEnabled(); }, 5));
    Step();
    EXPECT_TRUE(driver::IsVisible(*line));
    EXPECT_EQ(line->Get<Label>()->Text(), "Tap to continue");
    TapThrough(popup);
    EXPECT_FALSE(popup);
  }
}

TEST_F(LevelUpPopups, AHerosAttackTakesTheTeamsBonusOnce) {
  Player().Team->Level = 51;  // half as much again
  const auto popup = Popups().PresentHeroLevelUpPopup(HeroAt(2), 0);
  Step();
  // The second level's attack of 24 after the first's 20: 30, rising by 6.
  const std::string attack = popup->ContentView->Find("Stats/Attack")->GetInChildren<Label>()->Text();
  // The blank closes the number, so 300 would not pass. With the bonus taken twice, the old attack
  // would read 45 (20 times 1.5 times 1.5), and the gain of 4 becomes 6 by the same single factor.
  EXPECT_THAT(attack, testing::StartsWith("30 ")) << attack;
  EXPECT_THAT(attack, testing::HasSubstr("+6")) << attack;
}

TEST_F(LevelUpPopups, EveryStatEndsOnItsRisenValueBesideItsGain) {
  // A hero whose health, attack and crit rise, and a potion whose healing rises: each cell that has a gain ends on
  // the card's new number, never on the old one.
  const auto item = std::make_shared<model::Item>(GameManager::ItemWithID(3));
  item->Level = 3;
  const auto hero = HeroAt(15);
  // Pairs each popup with the card whose numbers it must end on. The plain pointers stay valid
  // because hero and item are held outside the loop.
  for (auto& [make, card] :
       std::vector<std::pair<std::function<PopupManager::Popup()>, const model::IAttributeContainer*>>{
           {[&] { return Popups().PresentHeroLevelUpPopup(hero, 0); }, hero.get()},
           {[&] { return Popups().PresentItemLevelUpPopup(item, 0); }, item.get()}}) {
    const auto popup = make();
    const auto content = popup->ContentView->Get<LevelUpPopupContentView>();
    for (int frame = 0; frame < 900 && !content->AnimationFinished(); ++frame) Step();
    ASSERT_TRUE(content->AnimationFinished());
    const auto cell = [&](const char* name) {
      const std::string text = popup->ContentView->Find(std::string("Stats/") + name)->GetInChildren<Label>()->Text();
      // Cuts the cell at its first blank, so "120 +8" would give "120". A text without a blank
      // comes back whole, since find then returns npos.
      return text.substr(0, text.find(' '));
    };
    // Stats with a base of zero are skipped, which lets the same checks serve a hero and a potion
    // that do not have the same stats.
    if (card->CritBase() != 0) EXPECT_EQ(cell("Crit"), engine::ToText(card->CritBase(), "0.##%"));
    if (card->HealingPowerBase() != 0) EXPECT_EQ(cell("Healing"), std::to_string(card->HealingPowerBase()));
    if (card->HealthBase() != 0) EXPECT_EQ(cell("Health"), std::to_string(card->HealthBase()));
    Popups().DismissAllPopups();
  }
}

TEST_F(LevelUpPopups, TheSturdiestHerosLastLevelKeepsItsRisenNumbersClearOfTheirIcons) {
  const auto hero = GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(5), 1);
  hero->Level = 15;
  const auto popup = Popups().PresentHeroLevelUpPopup(hero, 0);
  const auto content = popup->ContentView->Get<LevelUpPopupContentView>();
  // Both checks below are about the risen numbers, so the show has to run to its end first.
  for (int frame = 0; frame < 600 && !content->AnimationFinished(); ++frame) Step();
  EXPECT_THAT(popup->ContentView->Find("Stats/Health")->GetInChildren<Label>()->Text(), testing::HasSubstr("3400"));
  EXPECT_THAT(CrampedStatCells(), testing::IsEmpty());
}

TEST_F(LevelUpPopups, TheExperienceCountsUpInAtMostTenSteps) {
  for (const auto& [xp, expected] : std::vector<std::pair<int, std::vector<std::string>>>{
           {25, {"+2", "+4", "+6", "+8", "+10", "+12", "+14", "+16", "+18", "+25"}}, {0, {"+0"}}}) {
    const auto popup = Popups().PresentHeroLevelUpPopup(HeroAt(2), xp);
    const auto content = popup->ContentView->Get<LevelUpPopupContentView>();
    const auto label = popup->ContentView->Find("XP/Text")->Get<Label>();
    // The label is emptied and the count started by hand, so the test need not wait for the show
    // to get there. The loop below passes over the empty text.
    label->SetText("");
    content->XPAnimation(xp);
    std::vector<std::string> texts;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      if (!label->Text().empty() && (texts.empty() || texts.back() != label->Text())) texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, ElementsAreArray(expected)) << xp;
    Popups().DismissAllPopups();
  }
}

TEST_F(LevelUpPopups, OnlyTheFifthAndTenthLevelsGrowTheSpecialStone) {
  for (const auto& [level, grows] : std::vector<std::pair<int, bool>>{{10, true}, {15, false}, {6, false}}) {
    const auto popup = Popups().PresentHeroLevelUpPopup(HeroAt(level), 5);
    TapThrough(popup);
    Step();
    // The special's popup comes up after the level-up popup has been tapped away, so it is looked
    // for among the host's children and not through the old handle.
    EXPECT_EQ(static_cast<bool>(Popups().Host().GetInChildren<SpecialUnlockContentView>()), grows) << level;
    Popups().DismissAllPopups();
    Step();
  }
}

TEST_F(LevelUpPopups, TheTeamsBonusRisesFromItsOldToItsNewPercentage) {
  const auto team = Player().Team;
  team->Level = 8;
  const auto popup = Popups().PresentLevelUpTeamPopup(team, 2, 10);
  // Level 8 gives 7 percent, one for each level above the first, and the popup starts from the 6
  // of level 7. The new text arrives in the frame that ends the show, so it is missing here and is
  // read from the label next.
  EXPECT_THAT(Watch<LevelUpTeamPopupContentView>(popup, "Damage/Bonus"), ElementsAre("+ 6%"));
  EXPECT_EQ(popup->ContentView->Find("Damage/Bonus")->Get<Label>()->Text(), "+ 7%");
  EXPECT_EQ(popup->ContentView->Find("Damage/Description")->Get<Label>()->Text(),
            StringExtensions::LocalizedFormat("damage_multiplier_d", 7));
  TapThrough(popup);
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace test
