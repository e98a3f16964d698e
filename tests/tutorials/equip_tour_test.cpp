#include <tuple>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_mini_menu_presenter.h"
#include "heroes/menu/mini_menu.h"
#include "heroes/tutorials/tutorial_overlay2.h"
#include "meta/main_menu.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/widgets/grid_view.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using Flags = model::TutorialProgress::ProgressFlags;

/// The record says that the first item was awarded and has not been introduced: the tour is due on the map.
class EquipTour : public testing::Test {
 protected:
  void SetUp() override { Start(4); }

  /// With the item of `itemId` as the first unused one.
  void Start(int itemId) {
    test::StartGame([itemId](model::Player& player) {
      player.TutorialProgress->Progress &= ~Flags::ItemsIntroduced;
      player.TutorialProgress->Progress |= Flags::FirstItemAwarded;
      GameManager::PlayerManager()->AddItemCard(GameManager::ItemWithID(itemId), 1);
    });
    test::Step(2);
    tour = engine::Scenes::FindFirst<TutorialOverlay2>();
    ASSERT_TRUE(tour);
  }

  Object& Hand() const { return *tour->Host().Find("Hand"); }
  /// The plane that the hand's ring turns in, squeezed where the ring lies flat.
  Object& Ring() const { return *Hand().Find("Oval"); }
  bool PointsAt(const Object& target) const { return target.Rect().Contains(Hand().Rect().WorldBox().Center()); }
  static HeroMenu& Heroes() { return *GameManager::MainMenu()->ContentAtIndex(2)->Get<HeroMenu>(); }
  static model::HeroEquip& FirstSlot() { return *GameManager::Player()->Team->MemberHeroes.at(0); }

  Ref<TutorialOverlay2> tour;
};

/// The tour at a window's width, with an item of one gain or of two: the item's menu stands as tall as its
/// gains, and the page's cards as wide as the screen lets them be, so a hand set for one width and one menu would point
/// beside its Equip button at another.
class EquipTourAtWidth : public EquipTour, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    const auto [width, itemId] = GetParam();
    engine::Screen::SetSize(width, 960);
    Start(itemId);
  }
};

TEST_P(EquipTourAtWidth, PutsTheFirstItemOnTheFirstHeroTapByTap) {
  const auto item = GameManager::Player()->UnusedItems().front();
  test::Wait(1);
  EXPECT_TRUE(PointsAt(GameManager::MainMenu()->TabBar()->tabBarMenu->GetTabBarButton(2)->Host()));

  const std::function<Ref<Object>()> targets[] = {
      [] { return Heroes().itemCardGridView->ChildGridObjectForIndex(0); },
      [] { return Ref<Object>(&Heroes().miniMenuPresenter->visibleMiniMenu->GreenButton()->Host()); },
      [] { return Heroes().teamCardGridView->ChildGridObjectForIndex(0); },
      [] { return driver::Find("EquipButton"); },
  };
  for (const auto& target : targets) {
    SCOPED_TRACE(testing::Message() << "step " << (&target - targets + 1));
    driver::TapOver(Hand());
    test::Wait(1.2f);
    ASSERT_TRUE(target());
    EXPECT_TRUE(PointsAt(*target())) << target()->Path();
    // The popup's Equip, whichever gains set its height: the ring round its word, and its arrows clear of every word
    if (&target == &targets[3]) {
      EXPECT_EQ(test::HowTheRingMeets(Ring(), *target()->Find("Face/Text")), test::Ringed::Inside);
      EXPECT_THAT(test::WordsUnderTheArrows(Ring(), GameManager::PopupManager()->Host()), testing::IsEmpty());
    }
    // On the page, the words of the card or of the menu's option that it points at lie inside the ring
    if (&target != &targets[3]) {
      for (const char* word : {"Back/Title/Text", "Back/Cards/Text", "Text"}) {
        if (const Ref<Object> found = target()->Find(word); found && driver::IsVisible(*found))
          EXPECT_EQ(test::HowTheRingMeets(Ring(), *found), test::Ringed::Inside) << word;
      }
    }
    // The item's card shows whole under the top bar
    if (&target == &targets[0]) {
      const engine::Box bar = driver::ScreenBoxOf(*GameManager::MainMenu()->Host().Find("TopBar"));
      EXPECT_LE(driver::ScreenBoxOf(*target()).max.y, bar.min.y) << "under the top bar";
    }
  }
  EXPECT_TRUE(GameManager::Player()->IsInTutorial);
  driver::TapOver(Hand());
  test::Step();

  EXPECT_FALSE(tour);
  EXPECT_EQ(FirstSlot().EquippedItem(), item);
  EXPECT_TRUE(GameManager::Tutorial()->ItemsIntroduced());
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_FALSE(GameManager::Player()->IsInTutorial);
  EXPECT_TRUE(GameManager::MainMenu()->InputEnabled());
}

// A phone of 9:19.5, the laid-out width, and a tablet's; the copper band adds only chance, the wolf fang attack too.
INSTANTIATE_TEST_SUITE_P(Widths, EquipTourAtWidth,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(4, 8)));

/// The tour of the item that the game gives first, and of one with a name of three words, at a window's width: under
/// the menu's option lie the names of the cards below, under the card the grid's title.
class FirstItemTourAtWidth : public EquipTourAtWidth {};

TEST_P(FirstItemTourAtWidth, KeepsTheRingsArrowsAndItsFingerOffTheWordsOfThePage) {
  test::Wait(1);
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    driver::TapOver(Hand());
    test::Wait(1.2f);
    const Object& page = GameManager::MainMenu()->Host();
    // What the item's menu hides of the cards under it is out of sight.
    const Ref<MiniMenu> menu = Heroes().miniMenuPresenter->visibleMiniMenu;
    const Object* over = menu && menu->IsShowing() ? &menu->Host() : nullptr;
    EXPECT_THAT(test::WordsUnderTheArrows(Ring(), page, over), testing::IsEmpty());
    EXPECT_THAT(test::WordsUnder(*Hand().Find("Pointer"), page, over), testing::IsEmpty());
  }
}

// The sword, which a level gives, and the wolf fang charm.
INSTANTIATE_TEST_SUITE_P(Widths, FirstItemTourAtWidth,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(1, 8)));

TEST_F(EquipTour, TheHandWaitsForItsMomentAndForATapThatEnds) {
  driver::TapOver(Hand());
  EXPECT_EQ(GameManager::MainMenu()->TabBar()->SelectedIndex(), 1);
  test::Wait(0.5f);
  driver::Press(driver::CenterOf(Hand()));
  test::Wait(0.5f);
  EXPECT_EQ(GameManager::MainMenu()->TabBar()->SelectedIndex(), 1);
  driver::Release();
  test::Wait(1);
  EXPECT_EQ(GameManager::MainMenu()->TabBar()->SelectedIndex(), 2);
}

}  // namespace
}  // namespace game
