#include "battle/actors/actor_effects.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/world.h"
#include "battle/battle.h"
#include "battle/boosters/booster_manager.h"
#include "battle/hud/boosters_menu.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"
#include "store/store.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float OfferDelay = 2;
/// How often the offer looks again whether the question to quit has been answered.
constexpr float QuestionWait = 0.5f;
constexpr float HeartSwellTime = 0.6f;
constexpr float HeartFlightTime = 0.65f;

void ShowHeart(const Ref<TopBar>& bar, int index, bool full) {
  if (!bar) return;
  Image& heart = *bar->hearts.at(index);
  heart.SetSprite(full ? bar->heartFull : bar->heartEmpty);
  heart.SetColor(Color::White().WithAlpha(full ? 1 : 0.5f));
}

}  // namespace

bool Battle::CanBeRevived(Hero& hero, Callback<> arrived) {
  if (currentLives <= 0) {
    Utils::DispatchAfter0(*this, [this] { AskRevive(); }, OfferDelay);
    return false;
  }
  --currentLives;
  tween::Sequence(this).AppendInterval(HeartSwellTime + HeartFlightTime).OnComplete(std::move(arrived));
  if (topBar) FlyHeart(hero);
  ShowHeart(topBar, currentLives, false);
  return true;
}

void Battle::FlyHeart(const Hero& hero) {
  const Ref<Image> spent = topBar->hearts.at(currentLives);
  const Ref<Image> heart = Instantiate(spent, spent->Host().Parent()->Parent()->Parent());
  const Vec2 holder = hero.View().heartHolder->Position();
  heart->Host().SetPosition(spent->Host().Position());
  tween::Sequence(heart)
      .Append(tween::Scale(heart, 1.25f, HeartSwellTime))
      .Append(tween::Move(heart, holder - Vec2(0, 0.35f), HeartFlightTime).SetEase(Ease::InExpo))
      .Append(tween::Scale(heart, 2, 1.75f))
      .Join(tween::Move(heart, holder + Vec2(0, 0.1f), 1.25f))
      .Join(tween::Fade(heart, 0, 0.5f).SetDelay(0.75f))
      .AppendCallback([heart] { Destroy(heart); });
}

void Battle::ResumeAfterHeart() {
  // Only a turn that stopped when every hero fell is still to be ended here. Play goes on while a heart flies or the
  // offer is pending, so a turn may be under way, which brings its own end; and one that has ended must not end twice.
  if (phase == Phase::Fallen) NextTurn();
  ResumeBoard();
}

void Battle::ResumeBoard() {
  board->SetPaused(false, true);
  // A turn that is still being fought hands the board back itself.
  if (IsTurnRunning() || gameEnded || revivePopup) board->SetPaused(true);
}

void Battle::HealAllHeroesByPercentage(float percentage) {
  GameManager::Sound()->Play(Sound::Hero_TakeHeal);
  Log::d("Heal All Heroes by %@", percentage);
  for (const auto& hero : heroes) {
    if (!hero->IsDead()) hero->GetHeal(*WorldActor, Scaled(hero->Health, percentage));
  }
}

void Battle::AskRevive() {
  // A hero may have waited out its death in the meantime, and then there is nobody to revive.
  if (gameEnded || revivePopup || !HasDeadHeroes()) return;
  // Else the offer would stack on the question, and its answer would free the board beneath it.
  if (quitPopup) {
    Utils::DispatchAfter0(*this, [this] { AskRevive(); }, QuestionWait);
    return;
  }
  const int price = Config::ReviveGemCost * (currentWave + 1) * (failCount + 1);
  const bool canBuyRevive = GameManager::Player()->Diamonds >= price;
  if (!canBuyRevive && !GameManager::Store()->GetDiamondPack(price)) return GameLost();

  board->SetPaused(true);
  const auto watched = std::make_shared<bool>(false);
  const Callback<bool> onWatched{this, [watched](bool flag) { *watched = flag; }};
  const Callback<bool> onAnswer{this,
                                [this, watched, price](bool accepted) { AnswerRevive(accepted, *watched, price); }};
  PopupManager& popups = *GameManager::PopupManager();
  revivePopup = GameManager::BoosterManager()->IsWSBonusActiveForCurrentGameLevel()
                    ? popups.PresentLossWinStreakPopup(price, canBuyRevive, onAnswer, onWatched, true)
                    : popups.PresentReviveHeroesPopup(price, canBuyRevive, onAnswer, nullptr, onWatched);
  GameManager::PlayerManager()->Save();
}

void Battle::AnswerRevive(bool accepted, bool watched, int price) {
  revivePopup = nullptr;
  // The end of the level dismisses an open offer, and that answer changes nothing.
  if (gameEnded) return;
  AnalyticsEvents::Revive(levelInfo->levelID, heroes);
  // Nothing is paid, and nothing lost, for heroes who came back while the offer was open.
  if (!HasDeadHeroes()) return ResumeBoard();
  if (!accepted) return GameLost();
  board->SetPaused(false, true);
  if (watched) {
    ReviveAllHeroes();
    ResumeAfterHeart();
    GameManager::LogAnalyticsEvent("Rewarded_Video_Free_Revive", {{"LevelID", ToText(levelInfo->levelID)}});
  } else if (GameManager::Player()->Diamonds >= price) {
    Revive(price);
  } else {
    GameLost();
  }
}

void Battle::Revive(int diamondCost) {
  GameManager::PlayerManager()->SubtractDiamonds(diamondCost);
  AnalyticsEvents::SubtractDiamonds(diamondCost, "Revive");
  ReviveAllHeroes();
  TrackRevive(diamondCost);
  ResumeAfterHeart();
}

void Battle::ReviveAllHeroes() {
  currentLives = 1;
  ++failCount;
  for (const auto& hero : heroes) {
    hero->DieCount = 0;
    hero->Revive();
    hero->GetHeal(*WorldActor, hero->Health);
  }
  ShowHeart(topBar, 0, true);
  if (topBar) topBar->boostersMenu->UpdateBoostersCount();
  UpdateStoneMaterial();
  board->SetPaused(false);
}

void Battle::SetEmptyLives() {
  for (; currentLives > 0; --currentLives) ShowHeart(topBar, currentLives - 1, false);
}

void Battle::resetMaxHeartCount(int count) {
  maxLives = currentLives = count;
  if (topBar) topBar->ResetHearts(count);
}

}  // namespace game
