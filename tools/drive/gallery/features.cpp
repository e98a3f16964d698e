#include "drive/gallery.h"
#include "drive/popup_pose.h"
#include "drive/store_pose.h"
#include "driver/driver.h"
#include "engine/ui/canvas.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/level_info.h"
#include "foundation/core/mersenne_twister.h"
#include "meta/chests/key_chest_presenter.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "meta/quests/quest_area_menu.h"
#include "meta/wheel/spin_wheel_popup_content_view.h"
#include "meta/wheel/spin_wheel_reward_presenter.h"
#include "model/island.h"
#include "model/key_chest.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/reward.h"
#include "services/ads/ad_manager.h"
#include "store/game_product_provider.h"
#include "store/store.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"
#include "ui/tab_bar/tab.h"

namespace {

using namespace game;
using drive::PopupPose;

/// A chest of the second island, opened and tapped `taps` times.
drive::Pose OpenedChest(int taps, float goldMultiplier = 1, bool fromWin = false, bool onlyCards = false) {
  return [=] {
    drive::StartGame();
    const auto chest = GameManager::ChestWithID(2001);
    GameManager::PlayerManager()->OpenChest(chest, {}, onlyCards, goldMultiplier, fromWin);
    driver::Wait(3);
    for (int tap = 0; tap < taps; ++tap) {
      driver::TapAt({270, 700});
      driver::Wait(3);
    }
  };
}

/// The store's chest cell at `index`, tapped, with a deal on it when `deal`.
drive::Pose StoreChest(int index, bool deal) {
  return [=] {
    drive::OpenStore();
    if (deal)
      GameManager::PlayerManager()->GiveChestDeal(3600, model::StoreOfferReason::OfferService, 1.5f, 0.75f, index);
    driver::Wait(1);
    drive::ScrollStoreTo("StoreChests");
    driver::Tap("StoreChest" + std::to_string(index));
    driver::Wait(1);
  };
}

/// The map's own key chest holding `keys`, of which the last `flying` are still on their way in; a picture taken
/// `seconds` later.
drive::Pose KeyChest(int keys, int flying = 0, float seconds = 1) {
  return [=] {
    drive::StartGame();
    model::Player& player = *GameManager::Player();
    player.KeyChest->Keys = keys;
    player.LastKeyEarnedInSession = flying;
    GameManager::MainMenu()->MapMenu()->RefreshKeyChest();
    driver::Wait(seconds);
  };
}

/// The wheel after `seconds` from the tap on its button; none leaves it waiting. With `doubled`, the button is tapped
/// once more after the spin, and the picture taken `seconds` later.
drive::Pose Wheel(std::optional<float> seconds, bool doubled = false) {
  return [=] {
    drive::StartGame();
    GameManager::AdManager()->ConfigureAds(false, true);
    GameManager::PlayerManager()->SubtractEnergy(3);
    GameManager::PopupManager()->PresentSpinWheel({});
    driver::Wait(2);
    if (!seconds) return;
    driver::Tap("SpinButton");
    driver::Wait(*seconds);
    if (!doubled) return;
    driver::Tap("SpinButton");
    driver::Wait(*seconds);
  };
}

/// The wheel won on its first field of cards, as a player sees such a prize: in the wheel's own panel. The draw is
/// steered by seeding the rules' random source with the first seed whose draw lands on that field.
void WheelWonCards() {
  drive::StartGame();
  GameManager::AdManager()->ConfigureAds(false, true);
  GameManager::PlayerManager()->SubtractEnergy(3);
  using Type = settings::SpinWheelReward::RewardType;
  const auto& row = Config::SpinWheelRewards.at(
      static_cast<std::size_t>(std::max(0, GameManager::PlayerManager()->LastUnlockedIsland() - 1)));
  std::vector<model::Reward> weights;
  // Only the weights count for the draw: each slot as it stands, unresolved.
  for (const auto& slot : row) weights.emplace_back(settings::SpinWheelReward{.prob = slot.prob});
  const auto isCards = [&](int index) {
    const Type type = row.at(static_cast<std::size_t>(index)).type;
    return type == Type::Cards || type == Type::Chest;
  };
  int seed = 1;
  for (; seed < 1000; ++seed) {
    MersenneTwister::seed(seed);
    if (isCards(SpinWheelPopupContentView::SelectReward(weights, MersenneTwister::generate_uniformi(0, 100)))) break;
  }
  GameManager::PopupManager()->PresentSpinWheel({});
  driver::Wait(2);
  MersenneTwister::seed(seed);
  driver::Tap("SpinButton");
  driver::Wait(9);
}

/// The map with a key chest, and keys flying in.
void KeysOnTheMap() {
  drive::StartGame([](model::Player& player) {
    player.KeyChest = std::make_shared<model::KeyChest>();
    player.KeyChest->Keys = 6;
  });
  driver::Wait(1);
  GameManager::PlayerManager()->AddKeys(2);
  driver::Wait(0.45f);
}

/// The first island won with the quests' stars of its first `starred` levels, and the gate on the next one, where a
/// player sees it; `opening` taps it.
drive::Pose GateOnTheMap(int starred, bool opening) {
  return [=] {
    drive::StartGame();
    model::PlayerManager& manager = *GameManager::PlayerManager();
    for (int id = 1; id <= Config::NumLevelPerIsland; ++id) {
      const auto level = manager.GetLevelOrNew(*GameManager::GetLevel(id), false);
      level->Won = true;
      if (id > starred) continue;
      for (const auto& quest : level->Quests) {
        if (!quest->Completed()) quest->ForceComplete();
      }
    }
    MapView& map = *GameManager::MainMenu()->MapMenu()->mapView;
    manager.Save();
    map.UpdateAllIslands();
    map.ScrollRect().ScrollTo(1, false);
    driver::Wait(1);
    if (!opening) return;
    driver::TapOver(*driver::Find("Stargate/Button"));
    driver::Wait(1.6f);
  };
}

/// Won up to level 12, with a streak of `level`, and its popup when `popup`; without, the map as a player sees it once
/// the popup that a new streak brings is closed.
drive::Pose Streak(int level, bool popup) {
  return [=] {
    drive::StartGame([](model::Player& player) {
      for (int id = 1; id <= 12; ++id) {
        const auto record = model::Make<model::Level>();
        record->ID = id;
        record->Won = true;
        player.Progress[id] = record;
      }
    });
    if (level > 0) GameManager::PlayerManager()->DebugSetWinStreakLevel(level);
    GameManager::MainMenu()->MapMenu()->RefreshWinStreak();
    driver::Wait(1);
    if (popup) {
      GameManager::PopupManager()->PresentWinStreakPopup();
    } else {
      GameManager::PopupManager()->DismissAllPopups();
    }
    driver::Wait(2);
  };
}

/// The quest tab on `island`, with the first island won up to `last`; all its quests claimed when `mining`.
drive::Pose QuestArea(int last, bool mining, int island = 2) {
  return [=] {
    drive::StartGame([last, island](model::Player& player) {
      for (int id = 1; id <= last; ++id) {
        const auto record = model::Make<model::Level>();
        record->ID = id;
        record->Won = true;
        player.Progress[id] = record;
      }
      player.Island = island;
    });
    if (mining) {
      for (const auto& quest : GameManager::PlayerManager()->GetIslandOrNew(island - 1)->quests)
        quest->StateAs<model::Quest::StateGlobal>()->claimed = true;
      GameManager::MainMenu()->ContentAtIndex(Tab::Log)->GetInChildren<QuestAreaMenu>()->UpdateView();
    }
    GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
    driver::Wait(2);
  };
}

const drive::Pictures pictures{
    {"quests", QuestArea(8, false)},
    {"quests-mining", QuestArea(8, true)},
    {"quests-mining-last-island", QuestArea(8, true, Config::NumIslands)},
    {"win-streak", Streak(2, true)},
    {"win-streak-none", Streak(0, true)},
    {"map-win-streak", Streak(3, false)},
    {"map-gate-counting", GateOnTheMap(0, false)},
    {"map-gate-counting-stars", GateOnTheMap(3, false)},
    // Stars enough: no count, and a tap opens it free.
    {"map-gate-free", GateOnTheMap(Config::NumLevelPerIsland, false)},
    {"map-gate-opening", GateOnTheMap(Config::NumLevelPerIsland, true)},
    {"map-keys-flying", KeysOnTheMap},
    {"wheel", Wheel(std::nullopt)},
    {"wheel-spinning", Wheel(2.5f)},
    {"wheel-won", Wheel(9)},
    {"wheel-prizes", WheelWonCards},
    {"wheel-doubled", Wheel(9, true)},
    {"map-stargate-purchase",
     PopupPose([](PopupManager& popups) { popups.PresentStargatePurchasePopup(30, true, {}); })},
    {"map-key-chest-counting", KeyChest(7)},
    {"map-key-chest-keys-flying", KeyChest(7, 3, 0.55f)},
    {"map-key-chest-ready", KeyChest(model::KeyChest::KeysToOpen)},
    {"chest-open-card", OpenedChest(0)},
    {"chest-open-summary", OpenedChest(2, 1.3f, true)},
    // A daily gift of cards, which come without their chest.
    {"chest-open-daily-cards", OpenedChest(0, 1, false, true)},
    {"chest-information", StoreChest(0, false)},
    {"chest-information-deal", StoreChest(1, true)},
};

}  // namespace
