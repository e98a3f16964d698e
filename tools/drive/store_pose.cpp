/*
 * Opens the store over a prepared record and moves its page by setting the scroll position, not by
 * drags. `ScrollStoreTo` needs the store's view to exist already, as it does after `OpenStore`.
 */
#include "drive/store_pose.h"

#include <algorithm>

#include "driver/driver.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "meta/main_menu.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "store/page/store_view.h"

namespace drive {

using namespace game;

StoreView& OpenStore(const Preparation& prepare) {
  StartGame([&](model::Player& player) {
    const auto level = model::Make<model::Level>();
    level->ID = Config::UnlockCardPacksLevel;
    level->Won = true;
    player.Progress[level->ID] = level;
    player.TutorialProgress->SetDailyCardPacksIntroduced();
    player.TutorialProgress->Progress &= ~model::TutorialProgress::ProgressFlags::HeroSpecialOffer;
    // Runs last, so a caller can take back what was unlocked above.
    if (prepare) prepare(player);
  });
  GameManager::MainMenu()->ScrollToIndex(GameManager::StoreTab, false);
  driver::Wait(1);
  return *StoreView::Find();
}

void ScrollStoreTo(std::string_view path) {
  const engine::ScrollView& scroll = *StoreView::Find()->Host().Get<engine::ScrollView>();
  engine::RectTransform& shelves = scroll.Content();
  const float depth = -shelves.Host().ToLocal(shelves.Host().Find(path)->Rect().WorldBox().Center()).y;
  const float view = scroll.Viewport().Height();
  // Puts the target's centre half a view below the top edge, within the ends of the page. With a
  // view of 600 and shelves of 2000, a depth of 900 scrolls to 600, while a depth of 100 would
  // give -200 and stays at 0.
  shelves.SetAnchoredY(std::clamp(depth - view / 2, 0.f, shelves.Height() - view));
  driver::Step();
}

}  // namespace drive
