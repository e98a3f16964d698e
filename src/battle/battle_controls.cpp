/*
 * Handles the player's input around the board, frame by frame and through the top bar. Update
 * moves the chain markers while a selection is active, treats Escape as a click on the close
 * button, and reads taps on heroes. The hero stats, the quest list and the question whether to
 * quit each hold the board back while they are open, through its input switch or its pause, and
 * release it on closing. Quitting sets gameEnded, which the win, the loss and the revive offer
 * check too.
 */
#include <algorithm>

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "battle/hud/hero_switch_panel.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/utils_input.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;

namespace {

Vec2 PointerInWorld() { return Camera::MainView().ScreenToWorld(Utils::GetTouchPosition()); }

// A hero is recognised by the HeroBase beside the collider that was hit, so other colliders under
// the finger do not count.
bool IsPointerOnHero() {
  const Ref<Collider> hit = Collider::At(PointerInWorld());
  return hit && hit->Host().TryGet<HeroBase>();
}

}  // namespace

void Battle::Update() {
  if (selectionActive) ShowChainMarkers();
  if (topBar && Utils::GetKeyUp(Key::Escape)) topBar->closeButton->OnClick.Raise();
  HandleHeroTap();
}

void Battle::ShowChainMarkers() {
  // A marker whose reason has gone is cleared again at once, not only when the finger is lifted.
  const auto show = [](const Ref<SpriteRenderer>& marker, bool applies) {
    // Markers are hidden by a clear colour and stay active, so they keep following the pointer
    // while unseen.
    marker->SetColor(applies ? Color::White() : Color::Clear());
    marker->Host().SetPosition(PointerInWorld());
  };
  if (const Ref<Enemy> enemy = GetCurrentEnemy()) {
    const bool immune = enemy->IsImmuneTo(selectedColor);
    const bool vulnerable = HasAny(enemy->Vulnerability, selectedColor);
    show(shieldSprite, immune);
    show(brokenShieldSprite, vulnerable);
    if (immune || vulnerable) enemy->SetImmunityPulse(true);
  }
  if (const Ref<Hero> hero = GetHeroByColor(selectedColor)) {
    show(heroDeadSprite, hero->IsDead());
    // A dead hero is left out, so the dead marker and the warning do not show together.
    const bool wouldFall = !hero->IsDead() && WouldFall(*hero);
    heroDeadWarningSprite->Host().SetPosition(PointerInWorld());
    SetActive(heroDeadWarningSprite, wouldFall);
  }
}

void Battle::HideChainMarkers() {
  for (const auto& marker : {shieldSprite, brokenShieldSprite, heroDeadSprite}) marker->SetColor(Color::Clear());
  SetActive(heroDeadWarningSprite, false);
}

// Adds up the living enemies whose turn counter stands at 1, as if all of them struck this hero,
// and sets that against health, selected healing and armor. Attacks of 30 and 25 against 40
// health, 10 healing and 5 armor give 55 >= 55: an exact match counts as a fall.
bool Battle::WouldFall(const Hero& hero) const {
  int threat = 0;
  for (const auto& enemy : CurrentEnemies()) {
    if (!enemy->IsDead() && enemy->CanAttack() && enemy->CurrentTurn() == 1) threat += enemy->AttackPower;
  }
  return threat >= hero.CurrentHealth + hero.HealSelected() + hero.Armor;
}

void Battle::HandleHeroTap() {
  // Where the press began is remembered, because showing the stats needs both the press on a hero
  // and the release over a collider.
  if (Utils::GetTouchDown()) touched = IsPointerOnHero();
  if (!Utils::GetTouchUp()) return;
  if (topBar) topBar->heroSwitchPanel->CloseUnlessTouched(Utils::GetTouchPosition());

  // Closing and opening are branches of one test, so the release that hides the stats cannot show
  // them again.
  if (showingStats && !Utils::SelectedSceneObject()) {
    SetHeroStatsVisibility(false);
    touched = false;
  } else if (touched && !board->Paused() && board->BoardInputEnabled() && Collider::At(PointerInWorld())) {
    SetHeroStatsVisibility(true);
  }
}

void Battle::SetHeroStatsVisibility(bool visible) {
  // Before the first chain is played this does nothing, for hiding as well as for showing, and
  // board input stays as it was.
  if (CombatLog::Stats().movesTaken == 0) return;
  showingStats = visible;
  board->SetBoadInputEnabled(!visible, true, true);
  for (const auto& hero : heroes) hero->ShowStats(visible);
}

void Battle::AskToQuit() {
  // The board's turn end may lift the pause while the revive offer is still open; that offer answers first.
  if (board->Paused() || revivePopup) return;
  board->SetPaused(true, true);
  // The popup is kept so that AskRevive can see the open question and wait. Answering no lifts the
  // pause set above.
  quitPopup = GameManager::PopupManager()->PresentQuitGameplayPopup(
      {this, [this](bool quit) { quit ? Quit() : board->SetPaused(false, true); }});
}

void Battle::Quit() {
  // The level stays on screen while it is left: a revive offer or a loss still due from a death must not open on it.
  if (std::exchange(gameEnded, true)) return;
  const auto level = GameManager::CurrentLevel();
  level->ResetQuests(true);
  level->LevelCompleted(false, false);
  GameManager::Sound()->Play(Sound::Game_Quit);
  GameManager::StopLevel(false, true);
  // The second argument is the number of hearts spent: 3 at most with 1 left gives 2.
  GameManager::PlayerManager()->BattlePlayed(false, maxLives - currentLives);
  StopWinStreak();
}

void Battle::ShowQuests() {
  if (board->Paused()) return;
  SetHeroStatsVisibility(false);
  board->SetPaused(true);
  const auto popup = GameManager::PopupManager()->PresentQuestsPopup(GameManager::CurrentLevel()->Quests, true, false);
  Utils::SetInputEnabled(false);
  // The callback belongs to the program, not to this battle, so input is switched on again even if
  // the level has gone by then. The board is captured by itself and checked for the same reason.
  popup->SetOnDismiss({Owner::Program(), [board = board] {
                         if (board) board->SetPaused(false, true);
                         Utils::SetInputEnabled(true);
                       }});
}

// Shows one of three states: the number of open quests, a cross when none is open and one has
// failed, or a check mark otherwise. One open and one failed quest show the number 1 and no cross.
// A level without quests shows the check mark.
void Battle::UpdateQuestButton() {
  const auto& quests = GameManager::CurrentLevel()->Quests;
  const auto open =
      std::ranges::count_if(quests, [](const auto& quest) { return !quest->Completed() && !quest->Failed(); });
  const bool anyFailed = std::ranges::any_of(quests, &model::Quest::Failed);
  topBar->uncompletedQuestCount->SetText(ToText(open));
  SetActive(topBar->uncompletedQuestCount, open > 0);
  SetActive(topBar->xQuestSprite, open == 0 && anyFailed);
  SetActive(topBar->checkQuestSprite, open == 0 && !anyFailed);
}

}  // namespace game
