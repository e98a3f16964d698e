/*
 * Lets the bot play as a player would, then checks what that left in the player's record. Campaign
 * plays levels from the map, while TeamCare makes one move at a time on team, items and gold
 * between levels. The TeamCare tests alternate its moves with CloseTopPopup until neither finds
 * anything to do. The other tests compare the number of levels that Play reports with the progress
 * they started from.
 */
#include "drive/campaign.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "flow/debug/cheats.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/tutorial_overlay2.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {
namespace {

constexpr int Iska = 1;
constexpr int Nerissa = 3;
constexpr int Brogan = 4;
constexpr int Hammer = 15;
constexpr int Tonic = 3;
constexpr int Vesper = 14;

TEST(Campaign, ABotPlaysTheFirstLevelsFromTheMapByTapsAlone) {
  test::StartGame();
  EXPECT_EQ(drive::Campaign(3).Play(), 3);
  EXPECT_EQ(model::PlayerManager::LastLevelID(GameManager::Player().get()), 3);
}

TEST(Campaign, FromANewRecordTheFirstItemWonLeadsToTheEquipLessonAndTheBotFollowsIt) {
  constexpr int FirstItemLevel = 4;
  Boot();
  EXPECT_EQ(drive::Campaign(FirstItemLevel).Play(), FirstItemLevel);
  EXPECT_TRUE(GameManager::Tutorial()->FirstItemAwarded());
  // Back to the map through the win's popups and the chest.
  ASSERT_TRUE(test::TapThroughWonLevel([] { return bool(engine::Scenes::FindFirst<TutorialOverlay2>()); }));
  EXPECT_EQ(GameManager::LevelState(), nullptr);
  // Held before the bot plays on, so that the check after the lesson is on this very item and not
  // on whatever is unused by then.
  const auto item = GameManager::Player()->UnusedItems().at(0);

  // The argument is the level to reach, not how many to play: with four levels won, going on to
  // level 5 counts as 1.
  EXPECT_EQ(drive::Campaign(FirstItemLevel + 1).Play(), 1);
  EXPECT_TRUE(GameManager::Tutorial()->ItemsIntroduced());
  EXPECT_TRUE(item->IsEquipped());
}

/// Closes what the heroes page leaves open, as the campaign does between its moves: a level-up asks for a tap.
bool CloseTopPopup() {
  if (!GameManager::PopupManager()->IsPopupOpen()) return false;
  for (const auto& popup : engine::Scenes::FindAll<PopupView>()) {
    if (!driver::IsVisible(popup->Host())) continue;
    if (popup->CloseButton && driver::IsVisible(popup->CloseButton->Host())) {
      driver::TapOver(popup->CloseButton->Host());
    } else {
      // With no visible close button, a tap at a fixed point on the screen has to dismiss the
      // popup.
      driver::TapAt({270, 200});
    }
    driver::Wait(1);
    return true;
  }
  // A popup counts as open but none is visible: reporting false keeps the caller's loop from
  // spinning on it.
  return false;
}

TEST(Campaign, BetweenLevelsTheBotFieldsAHealerEquipsItsItemsAndSpendsItsGoldOnTheTeam) {
  test::StartGame([](model::Player& player) { player.Gold = 3000; });
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const auto hero = [&](int id) { return manager.HeroWithID(id); };
  const auto item = [](int id) {
    for (const auto& owned : GameManager::Player()->Items) {
      if (owned->ItemIdentifier == id) return owned;
    }
    return model::Shared<model::Item>{};
  };
  manager.AddHeroCard(GameManager::HeroWithID(Nerissa), 20);
  manager.AddHeroCard(GameManager::HeroWithID(Brogan), 20);
  manager.AddItemCard(GameManager::ItemWithID(Tonic), 1);
  manager.AddItemCard(GameManager::ItemWithID(Hammer), 1);
  test::Wait(1);

  drive::TeamCare care;
  // The condition does all the work, so the body is empty. A popup is closed only when LookAfter
  // has no move to make; the loop ends when both return false, or after 40 rounds if the bot never
  // settles.
  for (int move = 0; move < 40 && (care.LookAfter() || CloseTopPopup()); ++move) {
  }
  const model::Team& team = *GameManager::Player()->Team;
  const auto slotOf = [&](int id) {
    const auto found =
        std::ranges::find_if(team.MemberHeroes, [&](const auto& slot) { return slot->HeroIdentifier == id; });
    return found == team.MemberHeroes.end() ? nullptr : *found;
  };
  // No hero of the first team heals: the blue one that costs the least gives way.
  ASSERT_NE(slotOf(Nerissa), nullptr);
  EXPECT_EQ(slotOf(Iska), nullptr);
  EXPECT_GT(hero(Brogan)->Level, 1);
  for (const auto& slot : team.MemberHeroes) {
    // Leftover gold is fine as long as it buys no level: with 90 gold and a next level at 100 this
    // passes, with 100 it fails if the hero can be leveled up.
    EXPECT_FALSE(slot->Hero()->CanBeLeveledUp() &&
                 GameManager::Player()->Gold >= slot->Hero()->RequiredGoldForNextLevel())
        << "gold is left for a level of " << slot->HeroIdentifier;
  }
  EXPECT_EQ(slotOf(Nerissa)->EquippedItem(), item(Tonic)) << "the healing item goes to the healer";
  EXPECT_TRUE(item(Hammer)->IsEquipped());
  // Also shows that the loop above did not stop with a popup still in the way.
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
}

TEST(Campaign, TheBotScrollsTheItemsToTheBestOneAtTheirFoot) {
  constexpr int Heart = 25;
  test::StartGame([](model::Player& player) { player.Gold = 100; });
  model::PlayerManager& manager = *GameManager::PlayerManager();
  manager.AddHeroCard(GameManager::HeroWithID(Nerissa), 1);
  for (int id = 1; id <= Heart; ++id) manager.AddItemCard(GameManager::ItemWithID(id), 1);
  test::Wait(1);

  drive::TeamCare care;
  for (int move = 0; move < 40 && (care.LookAfter() || CloseTopPopup()); ++move) {
  }
  const auto& items = GameManager::Player()->Items;
  const auto heart = std::ranges::find_if(items, [](const auto& item) { return item->ItemIdentifier == Heart; });
  ASSERT_NE(heart, items.end());
  EXPECT_TRUE((*heart)->IsEquipped());
}

TEST(Campaign, APlayerWhoNeverPaysWinsVesperAndSoHerLeechStone) {
  // With the heroes of the first twenty levels, grown as far as a player who won them has grown them.
  test::StartGame([](model::Player&) { cheats::UnlockToLevel(20); });
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (const int id : {7, 13, 3}) manager.AddHeroCard(GameManager::HeroWithID(id), 1);
  // Must come after the cards are added, so that the three new heroes are raised to level 7 as
  // well.
  for (const auto& hero : GameManager::Player()->Heroes) hero->Level = 7;
  // Without this, owning her at the end would not prove that level 21 gave her.
  ASSERT_FALSE(manager.HasHero(Vesper));
  EXPECT_EQ(drive::Campaign(21).Play(), 1);
  const auto vesper = manager.HeroWithID(Vesper);
  ASSERT_TRUE(vesper) << "level 21 gives her";
  EXPECT_EQ(vesper->Definition()->specialGem, StoneType::LeachStone);
}

}  // namespace
}  // namespace game
