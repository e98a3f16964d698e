#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "drive/store_pose.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/scene/template.h"
#include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/pool_system.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/story_frame.h"
#include "heroes/tutorials/tutorial_overlay.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "model/analytics.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/tab_bar/tab_bar_menu.h"

namespace {

using game::ContentManager;
using game::GameManager;
using game::StoryFrame;
using game::TutorialOverlay;

/// A panel of the intro story, with its caption written out.
drive::Pose StoryPanel(int panel) {
  return [panel] {
    drive::StartGame();
    ContentManager::GetItem<StoryFrame>("StoryFrames")->StartAtFrame(panel);
    driver::Wait(4.5f);
  };
}

/// A bare tour over the menu, at one step of its own.
drive::Pose Tour(bool speaks) {
  return [speaks] {
    drive::StartGame();
    const auto tour = engine::Templates::Get("_TutorialOverlay").Instantiate().Get<TutorialOverlay>();
    tour->AddStepHighlight(GameManager::MainMenu()->Host());
    tour->AddStepCharacter("tutorial-knight", "tutorial_village1", TutorialOverlay::Side::Left);
    tour->StartTutorial(speaks ? 1 : 0);
    driver::Wait(2);
  };
}

using Flags = game::model::TutorialProgress::ProgressFlags;

/// The menu, after a tap on a button of its own that explains itself.
drive::Pose MenuHint(std::string name) {
  return [name] {
    drive::StartGame();
    driver::Tap(name);
    driver::Wait(1);
  };
}

/// The first level that shows the boosters' drawer, which explains itself once.
void DrawerHint() {
  drive::StartGame([](game::model::Player& player) {
    for (int id = 1; id <= 9; ++id) {
      const auto won = game::model::Make<game::model::Level>();
      won->ID = id;
      won->Won = true;
      player.Progress[id] = won;
    }
    player.TutorialProgress->Progress &= ~Flags::BoostersMenuIntroduced;
  });
  drive::StartLevel(5);
  driver::Wait(4);
}

/// A chest's information, with the hint of its card count.
void ChestInfoHint() {
  // The chest as the store offers it, at its price.
  drive::OpenStore();
  driver::Wait(1);
  drive::ScrollStoreTo("StoreChests");
  driver::Tap("StoreChest2");
  driver::Wait(1);
  driver::Tap("Ranges/Cards/Info");
  driver::Wait(1);
}

/// The store tab's news of a special offer.
void SpecialOfferHint() {
  drive::StartGame();
  GameManager::MainMenu()->TabBar()->tabBarMenu->ShowSpecialOfferOverlay();
  driver::Wait(1);
}

/// The map, with levels won up to `lastWon` and one introduction still to give, which has played for a while.
drive::Pose MapTour(int lastWon, Flags untold, float seconds) {
  return [=] {
    drive::StartGame([=](game::model::Player& player) {
      game::cheats::UnlockToLevel(lastWon);
      player.TutorialProgress->Progress &= ~untold;
      player.Analytics->InstallDate = engine::Clock::LocalNow().AddSeconds(-24 * 3600);
      // Keys that fly in bring the key chest's introduction.
      if (untold == Flags::KeyChestIntroduced) player.LastKeyEarnedInSession = 2;
    });
    driver::Wait(seconds);
  };
}

/// The hero whose level the tour teaches to raise: the tutorial's chest always brings a card of his.
constexpr int TutorialChestHero = 4;

/// The tour of the menu resumed at a step, as the counter says, with what the tutorial's levels leave.
drive::Pose MenuTour(int counter) {
  return [counter] {
    drive::StartGame([counter](game::model::Player& player) {
      player.TutsPlayed = counter;
      GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(TutorialChestHero), 1);
    });
    driver::Wait(1.5f);
  };
}

/// The equip tour, after so many taps on its hand, with the item that a level gives first.
drive::Pose EquipTour(int taps) {
  return [taps] {
    drive::StartGame([](game::model::Player& player) {
      player.TutorialProgress->Progress &= ~Flags::ItemsIntroduced;
      player.TutorialProgress->Progress |= Flags::FirstItemAwarded;
      GameManager::PlayerManager()->AddItemCard(GameManager::ItemWithID(1), 1);
    });
    driver::Wait(1.5f);
    for (int tap = 0; tap < taps; ++tap) {
      driver::Tap("TutorialOverlay2/Hand");
      driver::Wait(1.5f);
    }
  };
}

const drive::Pictures pictures{
    {"tour-equip-item", EquipTour(1)},
    {"tour-equip-option", EquipTour(2)},
    {"tour-equip-button", EquipTour(4)},
    {"tour-menu-heroes-tab", MenuTour(7)},
    {"tour-menu-first-hero", MenuTour(8)},
    {"tour-menu-upgrade", MenuTour(9)},
    {"tour-menu-knight",
     [] {
       MenuTour(10)();
       driver::TapOver(GameManager::MainMenu()->TabBar()->tabBarMenu->GetTabBarButton(GameManager::MapTab)->Host());
       driver::Wait(1.5f);
     }},
    {"tour-key-chest", MapTour(2, Flags::KeyChestIntroduced, 3.5f)},
    {"tour-daily-login", MapTour(2, Flags::DailyLoginIntroduced, 3)},
    {"tour-spin-wheel", MapTour(10, Flags::SpinWheelIntroduced, 3)},
    {"tour-new-island", MapTour(8, Flags::Island2Introduced, 1)},
    {"hint-gems", MenuHint("TopBar/Diamonds")},
    {"hint-gold", MenuHint("TopBar/Gold")},
    {"hint-key-chest", MenuHint("KeyChest")},
    {"hint-drawer", DrawerHint},
    {"hint-chest-info", ChestInfoHint},
    {"hint-special-offer", SpecialOfferHint},
    {"story-1", StoryPanel(0)},
    {"story-2", StoryPanel(1)},
    {"story-3", StoryPanel(2)},
    {"story-4", StoryPanel(3)},
    {"tour-spot", Tour(false)},
    {"tour-character", Tour(true)},
};

}  // namespace
