/*
 * Checks a battle's heads-up display by driving taps, chains and waits against a running level,
 * then reading back labels, colours, boxes and the player's data. A test runs on a level started
 * from a row of stones and a wave text, often with a preparation that edits the player before the
 * level begins. Bar() is the way in: the hearts, chain count, quest reminder, hero switcher and
 * booster drawer are all reached through the battle's top bar. Animated results are read after a
 * wait or a bounded StepUntil. Tests that change the window size do so before the level starts,
 * and their fixtures reset it, because the size is shared by all tests.
 */
#include "arena.h"
#include "battle/actors/deflect_system.h"
#include "battle/actors/enemy_base.h"
#include "battle/actors/hero_base.h"
#include "battle/hud/booster_presenter.h"
#include "battle/hud/boosters_menu.h"
#include "battle/hud/boosters_presenter.h"
#include "battle/hud/hero_in_game_presenter.h"
#include "battle/hud/hero_switch_panel.h"
#include "battle/hud/top_bar.h"
#include "battle/quests/quests_presenter.h"
#include "board/board.h"
#include "driver/driver.h"
#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_camera.h"
#include "foundation/config/config.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "game_support/layout_checks.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"

namespace test {
namespace {

using namespace game;

// One wave with a single monster of 1000 health. Only the revive test passes a wave text of its
// own.
constexpr char Dummy[] = "waves: [[{monster: 1, health: 1000}]]";
/// A red hero who is not in the team.
constexpr int Aldric = 5;

// Dereferences the current battle, so it may be called only after a level has started and before
// it is stopped.
TopBar& Bar() { return *GameManager::Battle()->GetTopBar(); }

/// Boosters come with the ninth level; the arena's own level is still new.
void WinTenth(model::Player& player) {
  const auto won = model::Make<model::Level>();
  won->ID = 10;
  won->Won = true;
  // The entry is keyed by the level's own ID, 10, which puts the player past the ninth level
  // without marking that level itself as won.
  player.Progress[won->ID] = won;
}

// Adds to the arena what the top bar's tests share; the fixtures for the reminder, the switcher
// and the drawer build on it.
class Hud : public Arena {
 protected:
  // The number of hearts in each row, in the layout's order: seven hearts give {3, 3, 1}. Rows
  // already marked for destruction are left out, so a rebuild does not count the old rows with the
  // new ones.
  static std::vector<int> HeartRows() {
    std::vector<int> rows;
    for (const auto& row : Bar().heartLayout->Children()) {
      if (!row->IsBeingDestroyed()) rows.push_back(row->ChildCount());
    }
    return rows;
  }
};

TEST_F(Hud, TheComboLabelGrowsWithTheChainAndEmptiesWhenItEnds) {
  Start("r r r r r", Dummy);
  engine::Label& combo = *Bar().comboLabel;
  // Two stones are not yet a chain worth counting, so the label stays empty. The next call adds a
  // third cell to the chain still held, which brings up "x3".
  drive::HoldChain(*GameManager::Board(), {{0, 0}, {1, 0}});
  EXPECT_EQ(combo.Text(), "");
  drive::HoldChain(*GameManager::Board(), {{2, 0}});
  EXPECT_EQ(combo.Text(), "x3");
  driver::Release();
  driver::Step(2);
  EXPECT_EQ(combo.Text(), "");

  // Both ends of each size step: 3 to 7 stones show at 0.6, 8 to 10 at 0.7, and 11 or more at 0.9.
  // A changed threshold fails at one of these edges.
  const std::pair<int, float> tiers[] = {{3, 0.6f}, {7, 0.6f}, {8, 0.7f}, {10, 0.7f}, {11, 0.9f}, {30, 0.9f}};
  for (const auto& [count, scale] : tiers) {
    Bar().SetCombo(count);
    EXPECT_EQ(combo.Text(), "x" + std::to_string(count));
    EXPECT_FLOAT_EQ(combo.Host().LocalScale().x, scale) << count;
  }
  // Falling back below three must clear the text left by the count of 30.
  Bar().SetCombo(2);
  EXPECT_EQ(combo.Text(), "");
}

TEST_F(Hud, HeartsStandInRowsOfThreeAndAreRefilledOrRebuilt) {
  // Four extra hearts make seven in all, so three come without any extras.
  Start("r r r r r", Dummy, [](model::Player& player) { player.ExtraHearts = 4; });
  EXPECT_EQ(HeartRows(), (std::vector{3, 3, 1}));
  const auto first = Bar().hearts.front();
  // Makes the first heart look spent, with the empty sprite and half alpha, so that the refill has
  // both to undo.
  first->SetSprite(Bar().heartEmpty);
  first->SetColor(engine::Color::White().WithAlpha(0.5f));

  // Seven hearts are already there, so the same image object is kept and only its sprite and alpha
  // are restored.
  Bar().ResetHearts(7);
  EXPECT_EQ(Bar().hearts.front(), first);
  EXPECT_EQ(first->GetSprite(), Bar().heartFull);
  EXPECT_FLOAT_EQ(first->GetColor().a, 1);

  // A different count lays the hearts out anew: four stand in rows of 3 and 1, and the list of
  // hearts shrinks with them.
  Bar().ResetHearts(4);
  driver::Step();
  EXPECT_EQ(HeartRows(), (std::vector{3, 1}));
  EXPECT_EQ(Bar().hearts.size(), 4u);
}

TEST_F(Hud, TheBarSlidesAwayAndBackAndIgnoresARepeatedShow) {
  Start("r r r r r", Dummy);
  engine::CanvasGroup& group = *Bar().Host().GetInParents<engine::CanvasGroup>();
  // The bar already shows, so this call must start no tween, neither on the container that slides
  // nor on the group that fades.
  Bar().SetVisible(true);
  EXPECT_FALSE(engine::tween::IsTweening(*Bar().topContainer));
  EXPECT_FALSE(engine::tween::IsTweening(&group));

  Bar().SetVisible(false);
  driver::Wait(0.5f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  // A hidden bar must also refuse input, since alpha 0 alone would leave its buttons open to taps.
  EXPECT_FALSE(group.Interactable());
  EXPECT_FLOAT_EQ(Bar().topContainer->Rect().AnchoredPosition().y, 50);
  Bar().SetVisible(true);
  driver::Wait(0.5f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_FLOAT_EQ(Bar().topContainer->Rect().AnchoredPosition().y, 0);
}

TEST_F(Hud, TheBarDrawsThroughTheGamesMainCamera) {
  Start("r r r r r", Dummy);
  const auto canvas = Bar().Host().GetInParents<engine::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->GetCamera(), GameManager::MainCamera()->mainCamera);
}

TEST_F(Hud, TheFirstLevelOfAnIslandRemindsOfItsQuestsForAFewSeconds) {
  Start("r r r r r", Dummy);  // level 9 opens the second island
  engine::Object& box = *Bar().questReminderBox;
  // Full alpha on the text marks the reminder as completely open; the width and colours are read
  // only from then on.
  ASSERT_TRUE(driver::StepUntil([&] { return Bar().questReminderText->GetColor().a == 1; }, 3));
  EXPECT_FLOAT_EQ(box.Rect().Width(), 130);
  EXPECT_EQ(box.Get<engine::Image>()->GetColor(), engine::Color::White());
  EXPECT_EQ(Bar().questReminderText->GetColor(), engine::Color::Black());
  // The box first narrows from 130 to 24, and its image is expected to be clear 0.6 seconds later,
  // hence the separate wait before the alpha is read.
  ASSERT_TRUE(driver::StepUntil([&] { return box.Rect().Width() == 24; }, 4));
  driver::Wait(0.6f);
  EXPECT_FLOAT_EQ(box.Get<engine::Image>()->GetColor().a, 0);
}

/// The reminder, open, on a window of the given width.
class ReminderAtWidth : public Hud, public testing::WithParamInterface<int> {
 protected:
  // Puts the shared window size back, so that the next test does not inherit this width.
  void TearDown() override { engine::Screen::Reset(); }
};

TEST_P(ReminderAtWidth, HangsBelowTheQuestButtonPointingAtItAndHidesNothingAPlayerNeeds) {
  // The size comes before Start, so that the level is laid out at this width from the beginning.
  engine::Screen::SetSize(GetParam(), 960);
  Start("r r r r r", Dummy);
  ASSERT_TRUE(driver::StepUntil([] { return Bar().questReminderText->GetColor().a == 1; }, 3));
  ASSERT_NE(Bar().questReminderPointer, nullptr);
  const engine::Box bubble = driver::ScreenBoxOf(*Bar().questReminderBox);
  const engine::Box tip = driver::ScreenBoxOf(Bar().questReminderPointer->Host());
  const engine::Box button = driver::ScreenBoxOf(Bar().questButton->Host());

  EXPECT_FLOAT_EQ(OffScreenBy(*Bar().questReminderBox), 0);
  // The tip rises from the bubble's top edge into the button's lower rim, under the button's middle.
  // (Screen points count upwards.)
  EXPECT_GT(tip.max.y, button.min.y);
  // With the check above, this makes the tip bridge the gap: it overlaps the button at its upper
  // end and the bubble at its lower end. The bubble itself may reach at most 4 points into the
  // button.
  EXPECT_LT(tip.min.y, bubble.max.y);
  EXPECT_LE(bubble.max.y, button.min.y + 4);
  // The tolerance follows the button's width: for a button 60 points wide, the tip's middle may
  // lie up to 10 points to either side.
  EXPECT_NEAR(tip.Center().x, button.Center().x, button.Size().x / 6);

  // What must stay readable or tappable under the reminder: the enemy's name, health bar and turn
  // counter, the close button and the wave display. Each must be visible first, because a hidden
  // one would make the overlap check meaningless.
  const EnemyBase& enemy = *TheEnemy().Host().GetInChildren<EnemyBase>();
  for (const engine::Object* shown : {&enemy.nameLabel->Host(), &enemy.healthBarCG->Host(), &enemy.textTurnBG->Host(),
                                      &Bar().closeButton->Host(), Bar().waveLabel->Host().TryParent()}) {
    ASSERT_TRUE(driver::IsVisible(*shown)) << shown->Name();
    // The tip sticks out of the bubble's box, so the two are tested separately.
    for (const engine::Box& part : {bubble, tip})
      EXPECT_TRUE(driver::ScreenBoxOf(*shown).Intersection(part).IsEmpty()) << shown->Name() << " lies under it";
  }
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, ReminderAtWidth, testing::Values(440, 540, 720));

TEST_F(Hud, ThePauseQuestionNamesTheLevelInWords) {
  Start("r r r r r", Dummy);
  driver::Wait(1);
  driver::Tap("Pause");
  const engine::Object& row = driver::Until("QuitLevelContent/Level");
  EXPECT_EQ(row.Find("Caption")->Get<engine::Label>()->Text(), "Level");
  EXPECT_EQ(row.Find("Number")->Get<engine::Label>()->Text(), std::to_string(GameManager::CurrentLevel()->ID));
  EXPECT_THAT(driver::Flaws(), testing::IsEmpty());
}

TEST_F(Hud, HoldingTheQuestButtonPeeksAtTheQuestsAndATapOpensThem) {
  Start("r r r r r", Dummy);
  engine::CanvasGroup& peek = *Bar().quests->Host().GetInChildren<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(peek.Alpha(), 0);
  // Pressed and not released, so the button counts as held. After 0.3 seconds the peek is fully
  // shown and other input is off.
  driver::Press(driver::CenterOf(Bar().questButton->Host()));
  driver::Wait(0.3f);
  EXPECT_FLOAT_EQ(peek.Alpha(), 1);
  EXPECT_FALSE(Utils::InputEnabled());

  // Letting go ends the peek and also counts as the tap that opens the quests' popup.
  driver::Release();
  driver::Wait(0.5f);
  EXPECT_FLOAT_EQ(peek.Alpha(), 0);
  EXPECT_TRUE(GameManager::PopupManager()->IsPopupOpen());
}

// The hero switcher

class Switcher : public Hud {
 protected:
  void SetUp() override {
    // The cards are added in the preparation, before the level starts, so the switcher already
    // knows both heroes when it is built.
    Start("r r r r r", Dummy, [](model::Player&) {
      GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(Aldric), 1);
      // A green hero has no column in a team without green.
      GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(7), 1);
    });
  }

  static HeroSwitchPanel& Panel() { return *Bar().heroSwitchPanel; }
  static std::vector<engine::Ref<engine::Object>> Columns() {
    auto columns = Panel().heroSwitcherCG->Host().Children();
    // The grid's "Continue" button is a sibling of the columns and would otherwise be counted as
    // one.
    std::erase_if(columns, [](const auto& child) { return child->Name() == "Continue"; });
    return columns;
  }
  // Looked up afresh on each call, because a swap changes the hero in the slot. The team must have
  // a red member: callers dereference the result without comparing it with the end.
  static std::vector<model::Shared<model::HeroEquip>>::const_iterator RedSlot() {
    const auto& members = ThePlayer().Team->MemberHeroes;
    return std::ranges::find_if(
        members, [](const auto& member) { return member->Hero()->Definition()->color == StoneColor::Red; });
  }
  /// The cards of the red member's column.
  static engine::Ref<HeroInGamePresenter> RedCard(int index) {
    // Columns stand in the order of the team's members, so the slot's index in the team is also
    // the column's index in the grid.
    const auto column = RedSlot() - ThePlayer().Team->MemberHeroes.begin();
    return Columns().at(column)->Child(index).Get<HeroInGamePresenter>();
  }
  static int RedMember() { return (*RedSlot())->HeroIdentifier; }
  static void TapCard(int index) {
    driver::TapAt(driver::CenterOf(RedCard(index)->Host()));
    driver::Step(2);
  }
};

TEST_F(Switcher, ShowsAColumnOfThreeCardsForEachColourOfTheTeam) {
  ASSERT_TRUE(Panel().Host().IsActiveInHierarchy());
  std::vector<int> cards;
  for (const auto& column : Columns()) cards.push_back(column->ChildCount());
  // One column per team member, each with the full number of cards, whether or not the player owns
  // that many heroes of the colour. The extra green hero must not add a column.
  EXPECT_EQ(cards, std::vector<int>(ThePlayer().Team->MemberHeroes.size(), Config::MaxHeroesPerColor));
  // The heroes' health bars stay hidden as long as the switcher is on offer.
  for (const auto& hero : TheBattle().heroes) EXPECT_FLOAT_EQ(hero->View().hpBarCG->Alpha(), 0);
}

TEST_F(Switcher, SwapsAHunterOfTheColourAndBackWhileTheBoardWaits) {
  const int member = RedMember();
  driver::Tap("Change");
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_TRUE(GameManager::Board()->Paused());

  // Card 1 holds the owned red hero who is not in the team. After the first tap Aldric is the
  // member and the former member takes over card 1, so the same tap brings him back. The team and
  // the battle's heroes must both follow each swap.
  TapCard(1);
  EXPECT_EQ(RedMember(), Aldric);
  EXPECT_TRUE(TheBattle().GetHeroByID(Aldric));
  TapCard(1);
  EXPECT_EQ(RedMember(), member);
  EXPECT_TRUE(TheBattle().GetHeroByID(member));

  // The member and a card not found change nothing.
  TapCard(0);
  TapCard(2);
  EXPECT_EQ(RedMember(), member);
  EXPECT_TRUE(Panel().IsOpen());

  driver::Tap("Continue");
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_FALSE(GameManager::Board()->Paused());
}

TEST_F(Switcher, ATouchOutsideClosesTheGrid) {
  driver::Tap("Change");
  ASSERT_TRUE(Panel().IsOpen());
  // TapAt takes screen points, so the tile's world position goes through the camera first.
  driver::TapAt(engine::Camera::MainView().WorldToScreen(GameManager::Board()->GetTile(0, 0)->Host().Position()));
  driver::Step(2);
  EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(Switcher, IsOfferedUntilTheFirstPlayableChain) {
  // Two stones are too short to play, so the offer stands and the health bars stay hidden.
  Release(2);
  driver::Step(2);
  EXPECT_TRUE(Panel().changeHuntersButton->Host().IsActive());
  for (const auto& hero : TheBattle().heroes) EXPECT_FLOAT_EQ(hero->View().hpBarCG->Alpha(), 0);

  // The first real chain withdraws the button and brings the health bars back.
  Play(3);
  EXPECT_FALSE(Panel().changeHuntersButton->Host().IsActive());
  EXPECT_FALSE(Panel().IsOpen());
  for (const auto& hero : TheBattle().heroes) EXPECT_FLOAT_EQ(hero->View().hpBarCG->Alpha(), 1);
  // Another chain that is too short must not bring the offer back once it has ended.
  Release(2);
  driver::Step(2);
  EXPECT_FALSE(Panel().changeHuntersButton->Host().IsActive());
}

/// The switcher on a tablet's width.
class SwitcherOnATablet : public Switcher {
 protected:
  void SetUp() override {
    // Set before the base SetUp, because that one already starts the level.
    engine::Screen::SetSize(720, 960);
    Switcher::SetUp();
  }
  void TearDown() override { engine::Screen::Reset(); }
};

// The open grid is a panel around its cards, not a strip across the screen with the cards in its middle.
TEST_F(SwitcherOnATablet, HoldsItsCardsInAPanelTheirWidth) {
  Panel().ShowHunterSwitchPanel(true);
  driver::Step(2);
  const engine::Box grid = driver::ScreenBoxOf(Panel().heroSwitcherCG->Host());
  const float left = driver::ScreenBoxOf(*Columns().front()).min.x;
  const float right = driver::ScreenBoxOf(*Columns().back()).max.x;
  const float column = driver::ScreenBoxOf(*Columns().front()).Size().x;
  // An empty margin of half a column or more would mean that the panel is stretched beyond its
  // cards.
  EXPECT_LT(left - grid.min.x, column / 2) << "an empty margin on the left";
  EXPECT_LT(grid.max.x - right, column / 2) << "an empty margin on the right";
  EXPECT_NEAR(grid.Center().x, driver::ScreenBoxOf(Panel().Host()).Center().x, 1);
}

TEST_F(Hud, AHitOnAnImmuneEnemyGlancesOffInTheHuntersColour) {
  // Set before Start, so that the monster enters the battle already immune to red.
  MonsterRules().immunity = StoneColor::Red;
  Start("r r r r r", Dummy);
  const auto deflect = TheEnemy().Host().GetInChildren<DeflectSystem>(engine::Search::All);
  const auto particles = deflect->Host().Get<engine::ParticleSystem>();
  Release(3);
  // Stops at the first step with a particle, so the count of exactly one shows that a single
  // glance was emitted for the hit.
  ASSERT_TRUE(driver::StepUntil([&] { return particles->ParticleCount() > 0; }, 5));
  EXPECT_EQ(particles->ParticleCount(), 1);
  EXPECT_EQ(particles->SharedMaterial(), deflect->material03);
}

// The booster drawer

class Drawer : public Hud {
 protected:
  /// On a board of five green rows over this one.
  void StartWith(const std::string& bottomRow, const drive::Preparation& prepare = {}) {
    Start(bottomRow, Dummy, Seasoned(prepare));
  }
  // Runs the test's own preparation last, so that it can take back what was set here, for instance
  // un-introduce booster 1. The preparation is captured by value because the returned function
  // outlives the reference, which may be bound to the default argument. An empty one is skipped.
  static drive::Preparation Seasoned(const drive::Preparation& prepare) {
    return [prepare](model::Player& player) {
      WinTenth(player);
      for (const int id : Config::ActiveBoosters) player.TutorialProgress->SetBoosterIntroduced(id);
      if (prepare) prepare(player);
    };
  }

  static BoostersMenu& Menu() { return *Bar().boostersMenu; }
  // Slots count from 0 and boosters from 1: slot 0 holds booster 1, slot 2 booster 3.
  static BoosterPresenter& Slot(int index) { return *Menu().boostersPresenter->BoosterForLevel.at(index); }
  static std::string Stock(int index) { return Slot(index).stockLabel->Text(); }
  static void Open() {
    driver::Tap("Panel/Button");
    driver::Wait(0.5f);
  }
  /// A streak's popup comes over the level as well, once the map tab is selected and nothing stands in its way.
  static void CloseWinStreakPopup() {
    driver::Until("Win Streak", 3);
    driver::Tap("ContinueButton");
    driver::Wait(0.5f);
  }
};

class DrawerOnANarrowPhone : public Drawer {
 protected:
  void TearDown() override { engine::Screen::Reset(); }
};

// On a phone of 9:19.5 each booster's name stays inside its slot, in two lines where it has two words.
TEST_F(DrawerOnANarrowPhone, NamesEachBoosterInsideItsSlot) {
  engine::Screen::SetSize(440, 960);
  StartWith("r r r r r", [](model::Player& player) { player.Boosters[1] = 2; });
  Open();
  for (int index = 0; index < 3; ++index) {
    const engine::Label& name = *Slot(index).boosterNameLabel;
    ASSERT_FALSE(name.Text().empty());
    const engine::Box slot = Slot(index).Host().Rect().WorldBox();
    // The ink bounds are local to the label; its world matrix brings them into the same space as
    // the slot's box.
    const engine::Box ink = name.Host().WorldMatrix().Bounds(name.InkBounds());
    // Clear of the well's rounded corners, which take the slot's outermost twentieth on each side.
    const float margin = slot.Size().x / 20;
    EXPECT_GE(ink.min.x, slot.min.x + margin) << name.Text();
    EXPECT_LE(ink.max.x, slot.max.x - margin) << name.Text();
    EXPECT_GE(ink.min.y, slot.min.y) << name.Text();
  }
}

TEST_F(Drawer, StaysHiddenUntilTheNinthLevelIsWon) {
  Start("r r r r r", Dummy);
  EXPECT_FALSE(Bar().boostersMenu->Host().IsActiveInHierarchy());
}

TEST_F(Drawer, ShowsTheStockAPlusOrFree) {
  StartWith("r r r r r", [](model::Player& player) {
    player.Boosters[2] = 2;
    player.WinStreakLevel = 3;
    // The streak runs from a minute ago to ten minutes ahead, so it is active now. At level 3 it
    // makes booster 3 free.
    player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(-60);
    player.WinStreakExpireTime = engine::Clock::UtcNow().AddSeconds(600);
  });
  EXPECT_EQ(Stock(0), "+");
  // The lone plus is drawn 1.3 times as large as a number.
  EXPECT_FLOAT_EQ(Slot(0).stockLabel->Host().LocalScale().x, 1.3f * Slot(1).stockLabel->Host().LocalScale().x);
  EXPECT_EQ(Stock(1), "2");
  EXPECT_EQ(Stock(2), "Free");
  EXPECT_TRUE(Menu().boostersPresenter->HasAvailableBooster());
}

TEST_F(Drawer, ThrowsFromTheStockOrOnceForFreeAndClosesBehind) {
  StartWith("r r b b y", [](model::Player& player) {
    player.Boosters[1] = 2;
    player.WinStreakLevel = 3;
    player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(-60);
    player.WinStreakExpireTime = engine::Clock::UtcNow().AddSeconds(600);
  });
  // The streak's popup would lie over the drawer's button, so it has to go before Open().
  CloseWinStreakPopup();
  Open();
  ASSERT_TRUE(Menu().IsOpen());
  driver::Tap("Slot0");
  // One of the two in stock is spent, and the label follows at once. Throwing also closes the
  // drawer and lets the board run on.
  EXPECT_EQ(GameManager::PlayerManager()->PlayerBoosterCount(1), 1);
  EXPECT_EQ(Stock(0), "1");
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_FALSE(GameManager::Board()->Paused());

  Open();
  driver::Tap("Slot2");
  // The free use falls back to the plus sign for an empty stock; the count stays 0 because nothing
  // was taken from it.
  EXPECT_EQ(Stock(2), "+");
  EXPECT_EQ(GameManager::PlayerManager()->PlayerBoosterCount(3), 0);
  const auto thrown = std::ranges::count_if(GameManager::Board()->Tiles(), [](const auto& tile) {
    return StoneTypeExt::IsBooster(tile->HasStone() ? tile->stone->type : StoneType::Empty);
  });
  // One booster from the stock and one free one, both now lying on the board as stones.
  EXPECT_EQ(thrown, 2);
}

TEST_F(Drawer, TheFirstUseAsksAndANoStillCountsAsIntroduced) {
  StartWith("r r b b y", [](model::Player& player) {
    player.Boosters[1] = 2;
    // Undoes the introduction of booster 1 alone, so its first use asks.
    player.TutorialProgress->BoosterIdentifiers->Remove(1);
  });
  Open();
  driver::Tap("Slot0");
  driver::Tap("NoButton");
  driver::Wait(0.5f);
  EXPECT_TRUE(GameManager::Tutorial()->IsBoosterIntroduced(1));
  EXPECT_EQ(Stock(0), "2");
  EXPECT_FALSE(GameManager::Board()->Paused());

  // The drawer may still be open after the refusal, so its button is tapped only when it is
  // closed.
  if (!Menu().IsOpen()) Open();
  driver::Tap("Slot0");
  // The refusal counted as the introduction: this time no question appears and the stock drops
  // from 2 to 1.
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_EQ(Stock(0), "1");
}

TEST_F(Drawer, AnEmptySlotSellsOneForDiamondsAndThrowsItWithoutAsking) {
  struct Case {
    const char* answer;
    int diamonds;
    bool bought;
  };
  // Three outcomes: closing the offer, buying without diamonds, and buying with 500. Only the last
  // may spend diamonds and put a booster on the board.
  for (const Case& c : {Case{"CloseButton", 500, false}, Case{"PurchaseBoosterButton", 0, false},
                        Case{"PurchaseBoosterButton", 500, true}}) {
    StartWith("r r b b y", [&](model::Player& player) {
      player.Diamonds = c.diamonds;
      // Booster 1 is not introduced here, so a purchase that still raised the first-use question
      // would leave a popup open and fail below.
      player.TutorialProgress->BoosterIdentifiers->Remove(1);
    });
    Open();
    driver::Tap("Slot0");
    driver::Tap(c.answer);
    driver::Wait(1);
    EXPECT_EQ(ThePlayer().Diamonds < c.diamonds, c.bought) << c.answer;
    // The count is 0 even after a purchase, since the bought booster is thrown at once and never
    // stays in stock.
    EXPECT_EQ(GameManager::PlayerManager()->PlayerBoosterCount(1), 0) << c.answer;
    EXPECT_EQ(Stock(0), "+") << c.answer;
    EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << c.answer;
    EXPECT_FALSE(GameManager::Board()->Paused()) << c.answer;
    const auto thrown = std::ranges::count_if(GameManager::Board()->Tiles(), [](const auto& tile) {
      return tile->HasStone() && StoneTypeExt::IsBooster(tile->stone->type);
    });
    EXPECT_EQ(thrown, c.bought ? 1 : 0) << c.answer;
    // Ends this case's level, so that the next pass starts from a fresh one.
    GameManager::StopLevel(false, false);
    driver::Wait(1);
  }
}

TEST_F(Drawer, ABoosterWithNoRoomTakesNothingAndLocksTheOtherSlotsMeanwhile) {
  StartOn("r| r r # #", Dummy, Seasoned([](model::Player& player) {
            player.Boosters[1] = 1;
            player.Boosters[2] = 1;
          }));
  Open();
  driver::Tap("Slot0");
  EXPECT_TRUE(GameManager::PopupManager()->IsPopupOpen());
  // Slot 1 has a booster in stock too, so it is locked by the open popup and not for want of
  // stock.
  EXPECT_FALSE(Slot(1).button->Interactable());
  EXPECT_TRUE(GameManager::Board()->Paused());

  GameManager::PopupManager()->DismissAllPopups();
  driver::Wait(1);
  EXPECT_TRUE(Slot(1).button->Interactable());
  // Dismissing the popup unlocks the slot, and the booster that found no room is still in stock.
  EXPECT_EQ(GameManager::PlayerManager()->PlayerBoosterCount(1), 1);
  EXPECT_EQ(Stock(0), "1");
}

TEST_F(Drawer, AReviveShowsTheStockAfreshButGivesNoSecondFreeUse) {
  Start("r r r r r", "waves: [[{monster: 1, health: 100000, attack: 30, turns: -2}]]",
        Seasoned([](model::Player& player) {
          player.WinStreakLevel = 3;
          player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(-60);
          player.WinStreakExpireTime = engine::Clock::UtcNow().AddSeconds(600);
        }));
  CloseWinStreakPopup();
  // Set after the start; the diamonds are there for the revive button tapped further down.
  ThePlayer().Diamonds = 1000;
  TheBattle().SetEmptyLives();
  Open();
  driver::Tap("Slot2");
  ASSERT_EQ(Stock(2), "+");
  // The stock grows behind the drawer's back: the label keeps its plus until the revive refreshes
  // it to "1".
  GameManager::PlayerManager()->OfferBooster({1});
  EXPECT_EQ(Stock(0), "+");

  // With 1 health left against an attack of 30, the enemy's answer to this chain brings up the
  // revive offer.
  TheHero(Yellow).CurrentHealth = 1;
  PlayThree(StoneColor::Yellow);
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 5));
  driver::Tap("ReviveButton");
  ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  EXPECT_EQ(Stock(0), "1");
  // The refresh must not hand out the streak's free use again, so the slot used before the revive
  // keeps its plus.
  EXPECT_EQ(Stock(2), "+");
}

TEST_F(Drawer, ATapOutsideClosesItButNotWhileTheBoardIsBusy) {
  StartWith("r r r r r");
  Open();
  driver::TapAt(engine::Camera::MainView().WorldToScreen(GameManager::Board()->GetTile(4, 3)->Host().Position()));
  driver::Wait(0.5f);
  EXPECT_FALSE(Menu().IsOpen());

  // A paused board stands for a busy one: the toggle must then leave the drawer closed.
  GameManager::Board()->SetPaused(true);
  Menu().ToggleMenu();
  EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(Drawer, LeavingWhileABoosterFliesIsClean) {
  StartWith("r r b b y", [](model::Player& player) { player.Boosters[1] = 1; });
  Open();
  driver::Tap("Slot0");
  // Stops the level right after the tap, while the throw is still under way. The wait gives
  // leftover animations time to run against the ended battle; the booster stays spent.
  GameManager::StopLevel(false, false);
  driver::Wait(2);
  EXPECT_FALSE(GameManager::Battle());
  EXPECT_EQ(GameManager::PlayerManager()->PlayerBoosterCount(1), 0);
}

TEST_F(Drawer, IsExplainedOnceWhenItFirstAppears) {
  StartWith("r r r r r", [](model::Player& player) {
    // Clears this one flag and keeps the rest of the tutorial's progress. Starting the level sets
    // it again, which is why it is checked before any wait, while the explanation itself is looked
    // for a second later.
    player.TutorialProgress->Progress &= ~model::TutorialProgress::ProgressFlags::BoostersMenuIntroduced;
  });
  EXPECT_TRUE(GameManager::Tutorial()->BoostersMenuIntroduced());
  driver::Wait(1);
  EXPECT_TRUE(driver::Find(StringExtensions::LocalizedString("tutorial_boosters_menu")));
}

}  // namespace
}  // namespace test
