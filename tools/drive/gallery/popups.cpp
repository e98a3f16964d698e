#include "drive/gallery.h"
#include "drive/popup_pose.h"
#include "driver/driver.h"
#include "engine/anim/animator.h"
#include "flow/game_manager.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace game;
using drive::PopupPose;

/// The player's record of a level, with the first `stars` of its quests completed.
model::Shared<model::Level> LevelWith(int id, int stars) {
  const auto level = GameManager::PlayerManager()->GetLevelOrNew(*GameManager::GetLevel(id), false);
  for (int i = 0; i < stars && i < static_cast<int>(level->Quests.size()); ++i) level->Quests[i]->ForceComplete();
  return level;
}

drive::Pose Win(int stars, float multiplier, int chest, float seconds = 6) {
  return PopupPose(
      [=](PopupManager& popups) {
        const int gold = static_cast<int>(120 * multiplier);
        const auto popup = popups.PresentWinPopup(
            LevelWith(3, stars), chest ? GameManager::ChestWithID(chest) : nullptr, 1, 120, multiplier, gold, {});
        // As many stars as asked, also where the level's quests are not all there.
        popup->ContentView->Get<engine::Animator>()->SetInteger("Stars", stars);
      },
      seconds);
}

const drive::Pictures pictures{
    {"popup-win", Win(3, 1.15f, 1000)},
    {"popup-win-one-star", Win(1, 1, 1)},
    {"popup-win-claimed", Win(2, 1, 0)},
    {"popup-win-landing", Win(3, 1.15f, 1000, 0.7f)},
    {"popup-loss", PopupPose([](PopupManager& popups) {
       popups.PresentLossPopup(LevelWith(5, 1), GameManager::ChestWithID(1000), 35, {}, {});
     })},
    {"popup-loss-no-gold",
     PopupPose([](PopupManager& popups) { popups.PresentLossPopup(LevelWith(5, 0), nullptr, 0, {}, {}); })},
    {"popup-select-level",
     PopupPose([](PopupManager& popups) { popups.PresentSelectLevelPopup(*GameManager::GetLevel(1), nullptr, {}); })},
    {"popup-select-level-locked",
     PopupPose([](PopupManager& popups) { popups.PresentSelectLevelPopup(*GameManager::GetLevel(8), nullptr, {}); })},
    {"popup-quit-level", PopupPose([](PopupManager& popups) { popups.PresentQuitGameplayPopup({}); })},
    {"popup-quests",
     PopupPose([](PopupManager& popups) { popups.PresentQuestsPopup(LevelWith(1, 1)->Quests, true, true); })},
    {"popup-chest-chance", PopupPose([](PopupManager& popups) {
       popups.PresentUnlockChestChancePopup(GameManager::ChestWithID(1000), 40, false, {});
     })},
};

}  // namespace
