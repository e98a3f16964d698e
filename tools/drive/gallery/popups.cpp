/*
 * Pictures the game's popups with chosen contents. Most entries hand PopupPose a function that
 * presents one popup, some with a number of seconds after which it is caught; the others start the
 * game themselves, because they need a prepared player or a real battle. LevelWith, Fallen, Win
 * and FoundDragon build what several entries share. The table is built at program start, before
 * any game runs, so everything that asks GameManager for data has to stay inside the functions and
 * not in the arguments around them.
 */
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "drive/autoplay.h"
#include "drive/gallery.h"
#include "drive/popup_pose.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "engine/anim/animator.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "meta/map/daily_event_presenter.h"
#include "model/game_event.h"
#include "model/item.h"
#include "model/level.h"
#include "model/monster.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/team.h"
#include "store/game_product_provider.h"
#include "store/products/booster_product.h"
#include "store/store.h"
#include "ui/popups/contents/event_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace game;
using drive::PopupPose;

/// The player's record of a level, with the first `stars` of its quests completed.
model::Shared<model::Level> LevelWith(int id, int stars) {
  // This may be the player's own record, so completing quests on it can change the player that the
  // rest of the pose sees.
  const auto level = GameManager::PlayerManager()->GetLevelOrNew(*GameManager::GetLevel(id), false);
  // Stops at the shorter of the two counts: 3 stars on a level with 2 quests complete both, and on
  // a level with none the loop does nothing.
  for (int i = 0; i < stars && i < static_cast<int>(level->Quests.size()); ++i) level->Quests[i]->ForceComplete();
  return level;
}

/// A battle that has just lost its last life and its heroes, and offers them back: the price is the battle's own, red
/// just when the player cannot pay it.
drive::Pose Fallen(const std::function<void()>& prepare = [] {}, const drive::Preparation& record = {}) {
  // The capture copies both functions, which matters because the parameters are references, often
  // to temporaries that are gone by the time the pose runs.
  return [=] {
    drive::StartGame(record);
    // Runs once the game is up but before the level opens, so it can use the player and the
    // manager and the battle starts with the change. What must be in the player's record before
    // the game starts goes in `record` instead.
    prepare();
    drive::StartLevel(3);
    drive::Bot::AwaitTurn();
    // The reminder of the quests has to be over before the heroes fall, or it could mix with the
    // offer.
    drive::AwaitQuestReminder();
    Battle& battle = *GameManager::Battle();
    // Emptied before the heroes are struck, so that their fall finds no life left to spend.
    battle.SetEmptyLives();
    // Health and armour together make the blow: a hero with 40 health and 5 armour takes 45, which
    // is enough even when the armour is taken off it.
    for (const auto& hero : battle.heroes)
      hero->TakeDamage(*battle.GetCurrentEnemy(), hero->CurrentHealth + hero->Armor);
    // The offer comes some steps after the fall. Without the throw, a battle that never offers
    // would be pictured as if it had.
    if (!driver::StepUntil([&] { return battle.IsOfferingRevive(); }, 5)) throw driver::Stuck("no revive was offered");
    driver::Wait(2);
  };
}

// A `chest` of 0 means that no chest is shown, as in the claimed win. `seconds` picks the moment:
// 6 by default, and 0.7 to catch the popup while it is still landing.
drive::Pose Win(int stars, float multiplier, int chest, float seconds = 6) {
  return PopupPose(
      [=](PopupManager& popups) {
        // The popup gets the base, the multiplier and the product, which must agree: 120 at 1.15
        // gives 138, and at 1 it stays 120. The cast would drop any fraction.
        const int gold = static_cast<int>(120 * multiplier);
        const auto popup = popups.PresentWinPopup(
            LevelWith(3, stars), chest ? GameManager::ChestWithID(chest) : nullptr, 1, 120, multiplier, gold, {});
        // As many stars as asked, also where the level's quests are not all there.
        popup->ContentView->Get<engine::Animator>()->SetInteger("Stars", stars);
      },
      seconds);
}

/// The card of the dragon of an island, won at its lair.
drive::Pose FoundDragon(int island) {
  // `island` counts from 1 while the dragons' IDs count up from FirstDragonID, hence the 1 taken
  // off: island 1 gives the first dragon itself and island 3 the ID two above it.
  return PopupPose(
      [=](PopupManager& popups) {
        const auto monster =
            std::make_shared<model::Monster>(GameManager::MonsterWithID(Config::FirstDragonID + island - 1));
        // The lair is the island's eighth level, so island 3 asks for level 24.
        popups.PresentCardDiscoveredPopup(monster, *GameManager::GetLevel(island * 8), {});
      },
      6);
}

// Win, Fallen and FoundDragon are called while this table is built, but they only return
// functions; the popups appear when a pose is run.
const drive::Pictures pictures{
    {"popup-win", Win(3, 1.15f, 1000)},
    {"popup-win-one-star", Win(1, 1, 1)},
    {"popup-win-claimed", Win(2, 1, 0)},
    {"popup-win-landing", Win(3, 1.15f, 1000, 0.7f)},
    {"popup-win-quest-hint",
     [] {
       // Set in the preparation, so that the game starts with the quest tutorial at 0.
       drive::StartGame([](model::Player& player) { player.TutsQuest = 0; });
       const auto popup =
           GameManager::PopupManager()->PresentWinPopup(LevelWith(3, 1), GameManager::ChestWithID(1), 0, 50, 1, 50, {});
       // Set by hand as in Win, to match the one star that LevelWith was asked for.
       popup->ContentView->Get<engine::Animator>()->SetInteger("Stars", 1);
       driver::Wait(6);
     }},
    {"popup-loss", PopupPose([](PopupManager& popups) {
       popups.PresentLossPopup(LevelWith(5, 1), GameManager::ChestWithID(1000), 35, {}, {});
     })},
    {"popup-loss-no-gold",
     PopupPose([](PopupManager& popups) { popups.PresentLossPopup(LevelWith(5, 0), nullptr, 0, {}, {}); })},
    {"popup-win-tutorial-end", PopupPose(
                                   [](PopupManager& popups) {
                                     // The tutorial's last level gives its chest and no gold.
                                     GameManager::Player()->TutsPlayed = 3;
                                     // The record is fetched only after TutsPlayed is set, and no
                                     // quest of it is completed.
                                     popups.PresentWinPopup(LevelWith(10002, 0), GameManager::ChestWithID(1), 0, 0, 1,
                                                            0, {});
                                   },
                                   6)},
    {"popup-quit-level-playing",
     [] {
       drive::StartGame();
       drive::StartLevel(4);
       // A fixed wait instead of AwaitTurn, so Pause is tapped three seconds in, whatever the
       // battle is doing then.
       driver::Wait(3);
       driver::Tap("Pause");
       driver::Wait(1);
     }},
    {"popup-select-level",
     PopupPose([](PopupManager& popups) { popups.PresentSelectLevelPopup(*GameManager::GetLevel(1), nullptr, {}); })},
    {"popup-select-level-locked",
     PopupPose([](PopupManager& popups) { popups.PresentSelectLevelPopup(*GameManager::GetLevel(8), nullptr, {}); })},
    // The question as the battle asks it, over a level that its first turn has opened.
    {"popup-quit-level",
     [] {
       drive::StartGame();
       drive::StartLevel(3);
       drive::Bot::AwaitTurn();
       // The turn and then the reminder are waited out, so that the tap on Pause meets a level at
       // rest.
       drive::AwaitQuestReminder();
       driver::Tap("Pause");
       driver::Wait(1);
     }},
    {"popup-quests",
     PopupPose([](PopupManager& popups) { popups.PresentQuestsPopup(LevelWith(1, 1)->Quests, true, true); })},
    {"popup-card-hero", PopupPose(
                            [](PopupManager& popups) {
                              popups.PresentCardDiscoveredPopup(GameManager::Player()->OwnedHeroWithIdentifier(1), {});
                            },
                            6)},
    {"popup-card-hero-charging", PopupPose(
                                     [](PopupManager& popups) {
                                       // The same call as the entry above, caught at 1.4 seconds
                                       // instead of 6, while the card is still charging.
                                       popups.PresentCardDiscoveredPopup(
                                           GameManager::Player()->OwnedHeroWithIdentifier(1), {});
                                     },
                                     1.4f)},
    {"popup-card-item", PopupPose(
                            [](PopupManager& popups) {
                              // Made straight from the item's configuration and never added to the
                              // player, so nothing has to be owned for the card to show.
                              const auto item = std::make_shared<model::Item>(GameManager::ItemWithID(3));
                              popups.PresentCardDiscoveredPopup(item, *GameManager::GetLevel(3), {});
                            },
                            6)},
    // A dragon of each body: a serpent, then the wyvern, drake, bulwark, plumed dragon and hydra.
    {"popup-card-monster", FoundDragon(1)},
    {"popup-card-monster-wyvern", FoundDragon(2)},
    {"popup-card-monster-drake", FoundDragon(3)},
    {"popup-card-monster-bulwark", FoundDragon(4)},
    {"popup-card-monster-plumed", FoundDragon(5)},
    {"popup-card-monster-hydra", FoundDragon(7)},
    {"popup-special-unlocked", PopupPose(
                                   [](PopupManager& popups) {
                                     popups.PresentSpecialUnlockedPopup(
                                         GameManager::Player()->OwnedHeroWithIdentifier(1));
                                   },
                                   3)},
    {"popup-purchase-success", PopupPose([](PopupManager& popups) {
       popups.PresentPurchaseSuccessfulPopup("shop_extra_heart", {"+1", "+500", "+3"},
                                             {engine::Sprite::Named("icon-heart"), engine::Sprite::Named("icon-gem")});
     })},
    // A player short of diamonds: the price is red, and the store's pack is a tap away.
    {"popup-revive", Fallen([] {}, [](model::Player& player) { player.Diamonds = 10; })},
    {"popup-revive-free", Fallen([] { GameManager::Player()->canUseLastTryRevive = true; })},
    {"popup-revive-streak", Fallen([] { GameManager::PlayerManager()->DebugSetWinStreakLevel(2); })},
    {"popup-booster-use",
     PopupPose([](PopupManager& popups) { popups.PresentBoosterConfirmUsePopup(*GameManager::BoosterWithID(1), {}); })},
    {"popup-booster-purchase", PopupPose([](PopupManager& popups) {
       popups.PresentBoosterDirectPurchasePopup(*GameManager::Store()->Provider()->StoreBoosterProducts[0], 0, false,
                                                {});
     })},
    {"popup-booster-pack-deal", PopupPose([](PopupManager& popups) {
       // A deal that doubled the amount and cut the price.
       BoosterProduct& pack = *GameManager::Store()->Provider()->StoreBoosterProducts.at(1);
       pack.OriginalAmount = 1;
       pack.Amount = 2;
       // The multiplication comes first: in whole numbers a cost of 50 gives 200 / 5 = 40, whereas
       // 4 / 5 on its own would be 0.
       pack.DiamondCost = pack.OriginalDiamondCost * 4 / 5;
       popups.PresentBoosterPackPurchasePopup(pack, pack.DiamondCost, true, {});
     })},
    {"popup-level-up-hero", PopupPose(
                                [](PopupManager& popups) {
                                  const auto hero = GameManager::Player()->OwnedHeroWithIdentifier(1);
                                  // Written on the player's own hero without paying cards, so the
                                  // level is exactly 2 whatever the hero had.
                                  hero->Level = 2;
                                  popups.PresentHeroLevelUpPopup(hero, 25);
                                },
                                6)},
    {"popup-level-up-hero-longest", PopupPose(
                                        [](PopupManager& popups) {
                                          // The sturdiest hero reaching its last level
                                          const auto hero =
                                              GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(5), 1);
                                          // Set directly, past all the levels between, and before
                                          // presenting, so that the popup is built from the last
                                          // level.
                                          hero->Level = 15;
                                          popups.PresentHeroLevelUpPopup(hero, 25);
                                        },
                                        6)},
    {"popup-level-up-item", PopupPose(
                                [](PopupManager& popups) {
                                  const auto item = std::make_shared<model::Item>(GameManager::ItemWithID(3));
                                  item->Level = 3;
                                  popups.PresentItemLevelUpPopup(item, 10);
                                },
                                6)},
    {"popup-level-up-team", PopupPose(
                                [](PopupManager& popups) {
                                  const auto team = GameManager::Player()->Team;
                                  // The handle shares the player's team, so this raises the team
                                  // itself and not a copy.
                                  team->Level = 8;
                                  popups.PresentLevelUpTeamPopup(team, 2, 10);
                                },
                                8)},
    {"popup-team", PopupPose([](PopupManager& popups) { popups.PresentTeamPopup(GameManager::Player()->Team); })},
    {"popup-daily-login", PopupPose([](PopupManager& popups) { popups.PresentDailyLoginPopup(); })},
    {"popup-daily-login-opened", PopupPose(
                                     [](PopupManager& popups) {
                                       popups.PresentDailyLoginPopup();
                                       // The box exists only once the popup has been presented, so
                                       // the tap has to follow it. The 4 seconds below leave time
                                       // for the gift to open.
                                       driver::Tap("Gift5");
                                     },
                                     4)},
    {"popup-fuse-help", PopupPose([](PopupManager& popups) {
       popups.PresentItemFusingHelp(std::make_shared<model::Item>(GameManager::ItemWithID(3)),
                                    std::make_shared<model::Item>(GameManager::ItemWithID(4)));
     })},
    {"popup-news", PopupPose([](PopupManager& popups) { popups.PresentNewsPopup("message_item_removal", {}); })},
    {"popup-rate-us", PopupPose([](PopupManager& popups) { popups.PresentRateUsPopup({}); })},
    {"popup-daily-event", PopupPose([](PopupManager& popups) {
       // Received first, because the content below reads the event back from the player.
       GameManager::PlayerManager()->ReceivedDailyGameEvent(std::make_shared<model::GameEvent>(
           7, GameManager::ChestWithID(3000), std::vector{GameManager::MonsterWithID(1)}));
       // Put together by hand here: the content is added and filled and the button attached while
       // the popup is still unpresented, and PresentFrom comes last so that it appears complete.
       const auto popup = popups.autosizedPopupTemplate.Instantiate();
       const auto content = popup->AddContent(engine::Template<EventPopupContentView>("EventPopupContent"));
       content->Presenter->PresentDailyEvent(GameManager::Player()->DailyEvent);
       popups.AddTitleButton(popup, "play");
       popup->PresentFrom(popups);
     })},
    {"popup-chest-chance", PopupPose([](PopupManager& popups) {
       popups.PresentUnlockChestChancePopup(GameManager::ChestWithID(1000), 40, false, {});
     })},
};

}  // namespace
