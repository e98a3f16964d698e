/*
 * Gathers the gold of a fight and settles the level when it is won or lost. goldCount is the sum
 * that is paid, while goldShown trails it for the counter as coins land. Both endings pass through
 * End, which sets gameEnded, closes an open revive offer, raises the event and starts the music. A
 * win then grants its rewards into a Payload before a popup opens, and PresentWin only shows them
 * one after another. A loss pays the gathered gold, ends the win streak where it applies and
 * offers the map or a retry.
 */
#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "battle/boosters/booster_manager.h"
#include "battle/combat_log.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "board/tutorial/board_tutorial.h"
#include "effects/rewards/floating_gold.h"
#include "effects/rewards/loot_spawner.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "model/chest_open_result.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/tutorial_progress.h"
#include "services/analytics/analytics_events.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;

namespace {

// Stored as the session's last new and last rewarded level when the win was a repeat.
constexpr int NoLevel = -1;

}  // namespace

void Battle::EnemyDefeated(Enemy& enemy) {
  constexpr float PairDelay = 0.07f;
  constexpr float ShownFor = 3;
  constexpr float FadeTime = 1;
  GameManager::PlayerManager()->RegisterEnemyKill(levelInfo->GetIsland());
  lootSpawner->Host().SetPosition(enemy.Host().Position() + Vec2(0, 0.78f));
  const int reward = model::PlayerManager::AddEnemyDefeatReward(*levelInfo, currentWave);
  // A reward of 3 still throws 5 coins and one of 40 throws 12, so the coins stand for shares of
  // the reward and not for single gold pieces.
  const int pieces = std::clamp(reward, 5, 12);
  const float share = Share(reward, pieces);
  // The whole reward counts at once, so what is paid does not depend on coins still in the air.
  goldCount += reward;

  for (int piece = 0; piece < pieces; ++piece) {
    // Coins leave two at a time: pieces 0 and 1 at once, 2 and 3 after 0.07 seconds, and the last
    // pair of twelve after 0.35.
    const int pair = piece / 2;
    const Tween coin =
        lootSpawner->Spawn().SetDelay(static_cast<float>(pair) * PairDelay).AppendCallback(this, [this, share] {
          CoinArrived(share);
        });
    // The fade of the counter hangs on the last coin alone. On each coin, the early ones would
    // start it while others are still landing.
    if (piece < pieces - 1) continue;
    coin.AppendInterval(ShownFor)
        .Append(tween::Fade(topBar->gold, 0, FadeTime))
        .Join(tween::Fade(topBar->goldCount, 0, FadeTime));
  }
}

void Battle::CoinArrived(float share) {
  // Coins land in no set order, so each adds its share to what the counter shows.
  goldShown += share;
  // Rounding happens for display only and the fraction is kept: five shares of 0.6 read +1, +1,
  // +2, +2, +3.
  topBar->goldCount->SetText(Format("+{0}", RoundToInt(goldShown)));
  topBar->gold->Host().SetLocalScale(1.15f);
  GameManager::Sound()->Play(Sound::UI_Flying_Gold);
  // An earlier enemy's fade may have left the counter transparent, so each landing coin makes it
  // opaque again.
  topBar->goldCount->SetColor(Color::White());
  topBar->gold->SetColor(Color::White());
  tween::Scale(topBar->gold, 1, 0.05f);
}

void Battle::AddFloatingGold(int amount, Vec2 position, float yScale) {
  goldCount += amount;
  // No coins follow this gold, so the shown sum takes it in full here. Otherwise the next landing
  // coin would set the counter back.
  goldShown += static_cast<float>(amount);
  // Only the text changes: a fade that runs goes on.
  if (topBar) topBar->goldCount->SetText(Format("+{0}", goldCount));
  // With no free label the gold still counts, but neither label nor sound is played. Labels return
  // to the pool when their animation reports back, so the pool's size limits how many are shown at
  // once.
  if (floatingGoldPool.empty()) return;
  const Ref<FloatingGold> label = floatingGoldPool.front();
  floatingGoldPool.pop_front();
  GameManager::Sound()->Play(Sound::Game_Coin_Earned);
  label->Animate(amount, position, yScale, {this, [this, label] { floatingGoldPool.push_back(label); }});
}

void Battle::PlayEndMusic(std::string_view intro, std::string_view loop) {
  constexpr float IntroTail = 2.23f;
  const auto clip = GameManager::Sound()->Play(intro);
  // The loop begins 2.23 before the intro ends, so a clip of length 10 gives a delay of 7.77.
  // Without a clip the loop is dispatched with no delay.
  const float delay = clip ? static_cast<float>(clip->Length()) - IntroTail : 0;
  bgroutine = Utils::DispatchAfter0(*this, [loop] { GameManager::Sound()->Play(loop, false); }, delay);
}

void Battle::End(bool won) {
  // Must be set before the offer is dismissed: AnswerRevive returns at once when it finds the
  // level ended, and would otherwise take the dismissal for an answer.
  gameEnded = true;
  // An offer still open could otherwise bring the heroes back into a level that is over.
  if (const Ref<PopupView> offer = std::exchange(revivePopup, nullptr)) offer->Dismiss();
  Log::d(won ? " ==== GAME WON ==== " : " ==== GAME LOST ==== ");
  won ? CombatLog::WonGame() : CombatLog::LostGame();
  OnLevelCompleted.Raise(won);
  PlayEndMusic(won ? Sound::BG_Win_Intro : Sound::BG_Lose_Intro, won ? Sound::BG_Win : Sound::BG_Lose);
  GameManager::PlayerManager()->BattlePlayed(won, maxLives - currentLives);
  LogBattleEvent(won);
}

void Battle::GameWon() {
  if (gameEnded) return;
  // Set ahead of End, so that a loss or a quit reached while the tutorial is torn down already
  // returns early.
  gameEnded = true;
  if (board->Tutorial()) board->Tutorial()->Destroy();
  GameManager::pausedMinimize = true;
  End(true);

  // The claim, its keys and its chest reach the disk in one save, with the cards and the gold, and so do the
  // tutorial's step and its chest: a game closed at any moment of the win has all of it, or none and the level still
  // to win.
  const model::PlayerManager::SaveTogether saved(*GameManager::PlayerManager());
  // The base gold is noted before GrantFirstWin applies the win streak's multiplier, so the popup
  // can show both sums, such as 100 and 150 at a multiplier of 1.5.
  Payload win{.level = GameManager::CurrentLevel(), .baseGold = goldCount};
  GrantWin(win);
  TrackAchievements();
  board->SetPaused(true);
  if (GameManager::PlayerManager()->IsInTutorial()) return EndTutorialStep(win);
  // A repeated boss win still goes through AwardDragonKill, but its card is not presented again.
  if (!win.first) win.monster = nullptr;
  Utils::DispatchAfter0(*this, [this, win] { PresentWin(win); }, 0.25f);
}

// The order matters. Whether this is a first win is asked before LevelCompleted records it, the
// multiplier is set before the gold is paid and the chest is opened, and the tower is tracked
// while the level's Won flag still tells of earlier wins. In the tutorial it stops after gold and
// cards; keys and chest opening are left out.
void Battle::GrantWin(Payload& win) {
  const auto manager = GameManager::PlayerManager();
  const int id = levelInfo->levelID;
  if (levelInfo->IsBossLevel()) win.monster = manager->AwardDragonKill(*levelInfo);
  if (!win.level->ClaimedReward) {
    win.chest = GetRewardChest();
  } else if (!levelInfo->IsTutorial()) {
    // Once the level's own reward has been claimed, a win gives the pouch of its island: island 1
    // takes the first pouch ID, island 3 the one two higher.
    win.chest = GameManager::ChestWithID(Config::FirstPouchChestID + levelInfo->GetIsland() - 1);
  }

  win.first = !manager->IsLevelCompleted(id);
  if (win.first) GrantFirstWin(win);
  manager->Player()->LastNewLevelWonInSession = manager->Player()->LastRewardedLevelInSession =
      win.first ? id : NoLevel;
  PayGold();
  win.gold = goldCount;

  const bool inTutorial = manager->IsInTutorial();
  if (inTutorial || !win.level->Won) TrackTowerCompleted();
  if (inTutorial) return;
  win.level->LevelCompleted(true, true);
  win.keys = ClaimQuests(*win.level);
  manager->AddKeys(win.keys);
  OpenWonChest(win);
}

model::Shared<const ChestDefinition> Battle::GetRewardChest() const {
  return levelInfo->chestRewardID < 0 ? nullptr : GameManager::ChestWithID(levelInfo->chestRewardID);
}

model::Shared<const ItemDefinition> Battle::GetRewardItem() const {
  return GameManager::ItemWithID(levelInfo->itemRewardID);
}

model::Shared<const HeroDefinition> Battle::GetRewardHero() const {
  return GameManager::HeroWithID(levelInfo->heroRewardID);
}

void Battle::GrantFirstWin(Payload& win) {
  const auto manager = GameManager::PlayerManager();
  if (const auto item = GetRewardItem()) {
    win.item = manager->AddItemCard(item, 1);
    // The map's equip lesson waits for this.
    model::TutorialProgress& tutorial = *GameManager::Tutorial();
    if (!tutorial.FirstItemAwarded() && !tutorial.ItemsIntroduced()) {
      tutorial.SetFirstItemAwarded();
      manager->Save();
    }
  }
  if (const auto hero = GetRewardHero()) win.hero = manager->AddHeroCard(hero, 1);
  // Tutorial wins keep the multiplier of 1 and leave boosters and win streak alone.
  if (manager->IsInTutorial()) return;

  BoosterManager& boosters = *GameManager::BoosterManager();
  // The multiplier is read before the active boosters are consumed.
  win.multiplier = boosters.WSBonusGoldMultiplier();
  goldCount = Actor::MulRounded(win.baseGold, win.multiplier);
  boosters.ConsumeActiveBoosters();
  if (boosters.IsWSIncrementEnabledForGameLevel(levelInfo->levelID)) boosters.IncreaseWinStreakLevel();
}

void Battle::OpenWonChest(Payload& win) const {
  // A chest that takes time to unlock leaves `opened` null, and LeaveWonLevel decides on it by the
  // player's answer.
  if (!win.chest || !OpensAtOnce(*win.chest)) return;
  if (auto result = GameManager::PlayerManager()->OpenChestNow(win.chest, win.multiplier))
    win.opened = model::Make<const model::ChestOpenResult>(std::move(*result));
}

void Battle::PayGold() {
  GameManager::PlayerManager()->AddGold(goldCount);
  AnalyticsEvents::AddGold(goldCount, "Battle");
}

int Battle::ClaimQuests(model::Level& level) {
  int keys = 0;
  for (const auto& quest : level.Quests) {
    // The exchange marks the quest as claimed and tells whether it was already. Three completed
    // quests, one of them claimed earlier, give 2 keys, and a second call gives 0.
    if (quest->Completed() && !std::exchange(quest->RewardClaimed, true)) ++keys;
  }
  return keys;
}

void Battle::PresentWin(Payload win) {
  // Each card is shown once and taken off the record, and its popup leads back here.
  PopupManager& popups = *GameManager::PopupManager();
  // The exchange empties the field before the callback copies the record, so the next call finds
  // one card fewer. With a monster, an item and a hero, three card popups come before the win
  // popup.
  if (const auto monster = std::exchange(win.monster, nullptr)) {
    popups.PresentCardDiscoveredPopup(monster, *levelInfo, {this, [this, win] {
                                                              ++GameManager::Player()->numberOfUnlockedHunters;
                                                              GameManager::PlayerManager()->Save();
                                                              PresentWin(win);
                                                            }});
  } else if (const auto item = std::exchange(win.item, nullptr)) {
    popups.PresentCardDiscoveredPopup(item, *levelInfo, {this, [this, win] { PresentWin(win); }});
  } else if (const auto hero = std::exchange(win.hero, nullptr)) {
    popups.PresentCardDiscoveredPopup(hero, {this, [this, win] { PresentWin(win); }});
  } else {
    popups.PresentWinPopup(win.level, win.chest, win.keys, win.baseGold, win.multiplier, win.gold,
                           {this, [this, win](bool unlockChest) { LeaveWonLevel(win, unlockChest); }});
  }
}

// Each branch ends in `leave`, run directly or handed to the chest's presentation as its callback.
// A chest opened with the win is only shown here; one with an unlock time goes to OpenChest if the
// player asked for it, and is otherwise just recorded in the match event.
void Battle::LeaveWonLevel(const Payload& win, bool unlockChest) {
  const Callback<> leave{this, [this] { Leave(true, true); }};
  model::PlayerManager& manager = *GameManager::PlayerManager();
  if (win.opened) {
    manager.PresentOpenedChest(win.chest, *win.opened, leave, false, true);
    TrackMatchEvent(true, win.chest.get(), win.opened.get());
  } else if (win.chest && unlockChest) {
    const auto opened = manager.OpenChest(win.chest, leave, false, win.multiplier, true);
    TrackMatchEvent(true, win.chest.get(), opened ? &*opened : nullptr);
  } else {
    TrackMatchEvent(true, win.chest.get());
    leave();
  }
  GameManager::pausedMinimize = false;
}

bool Battle::OpensAtOnce(const ChestDefinition& chest) { return chest.secondsToUnlock == -1; }

void Battle::Leave(bool success, bool animated) {
  // A loop still waiting for its intro to end would otherwise start after the level has been left.
  bgroutine.Stop();
  GameManager::StopLevel(success, animated);
}

void Battle::GameLost() {
  if (gameEnded) return;
  End(false);
  const auto level = GameManager::CurrentLevel();
  const int id = levelInfo->levelID;
  // The level's chest is passed to the loss popup only while the level has never been completed.
  const auto chest = GameManager::PlayerManager()->IsLevelCompleted(id) ? nullptr : GetRewardChest();
  TrackMatchEvent(false);
  // A loss pays the gold gathered so far, without a multiplier.
  PayGold();
  StopWinStreak();
  level->ResetQuests(true);
  level->LevelCompleted(false, false);
  board->SetPaused(true);

  const Callback<> toMap{this, [this] { Leave(false, true); }};
  const Callback<> retry{this, [this, id] {
                           // The level is stopped before it is started again. The ID is captured
                           // as a number, so levelInfo is not read after the stop.
                           Leave(false, false);
                           GameManager::StartLevel(id, false);
                         }};
  const auto present = [=, gold = goldCount] {
    GameManager::PopupManager()->PresentLossPopup(level, chest, gold, toMap, retry);
  };
  Utils::DispatchAfter0(*this, present, 0.75f);
}

void Battle::StopWinStreak() {
  // Losing or quitting a level that was completed before costs neither the streak nor the active
  // boosters.
  if (GameManager::PlayerManager()->IsLevelCompleted(levelInfo->levelID)) return;
  GameManager::BoosterManager()->ConsumeActiveBoosters();
  GameManager::BoosterManager()->ResetWinStreak();
}

}  // namespace game
