#include "drive/autoplay.h"

#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "board/tutorial/board_tutorial_tile.h"
#include "drive/board_play.h"
#include "driver/driver.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "ui/popups/notices/character_dialog_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace drive {

using namespace game;
using engine::Ref;

namespace {

/// A turn with several waves' entrances in it takes this long at the most.
constexpr float LongestTurn = 120;
constexpr int MostTurns = 400;

bool IsBeingTaught() {
  return GameManager::Battle()->Host().GetInChildren<BoardTutorialTile>() ||
         GameManager::PopupManager()->Host().GetInChildren<CharacterDialogContentView>();
}

bool TakesAChain() {
  const Board& board = *GameManager::Board();
  const Battle& battle = *GameManager::Battle();
  return !battle.IsTurnRunning() && battle.isReviving == 0 && !board.Paused() && !board.Moving() &&
         board.BoardInputEnabled() && board.HasMatches() && !IsBeingTaught();
}

/// What one stone of the hero's colour is worth, in health taken or given back.
float WorthOfAStone(const Battle& battle, const Hero& hero, int stones) {
  float worth = 0;
  if (const Ref<Enemy> enemy = battle.GetCurrentEnemy()) {
    const int factor = HasAny(enemy->Vulnerability, hero.color) ? Config::VulnerabilityDamageMultiplier : 1;
    worth += static_cast<float>(enemy->ProjectedDamage(hero, hero.CurrentAttackPower) * factor);
  }
  for (const Ref<Hero>& patient : battle.heroes) {
    if (patient->IsDead()) continue;
    const int healed = std::min(patient->ProjectedHeal(hero, hero.CurrentHealingPower) * stones,
                                patient->Health - patient->CurrentHealth);
    worth += static_cast<float>(healed) / static_cast<float>(stones);
  }
  return worth;
}

/// Whether the blows that fall at the end of this turn would kill the hero whose colour is played: the enemies strike
/// at that hero, unless the chain kills them first. A player reads the counters and spares a hero who cannot take it.
bool WouldFall(const Battle& battle, const Hero& hero, int stones) {
  if (hero.IsDead()) return false;
  const Ref<Enemy> front = battle.GetCurrentEnemy();
  const int factor = front && HasAny(front->Vulnerability, hero.color) ? Config::VulnerabilityDamageMultiplier : 1;
  const int shots = front ? front->ProjectedDamage(hero, hero.CurrentAttackPower) * factor * stones : 0;
  int blows = 0;
  for (const Ref<Enemy>& enemy : battle.CurrentEnemies()) {
    const bool strikes = !enemy->IsDead() && enemy->CanAttack() && enemy->CurrentTurn() == 1;
    if (strikes && !(enemy == front && shots >= enemy->CurrentHealth())) blows += enemy->CurrentAttackPower;
  }
  if (hero.ImmuneTurns > 0) blows = Scaled(blows, 1 - hero.Immune);
  const int healed = std::min(hero.ProjectedHeal(hero, hero.CurrentHealingPower) * stones, hero.Health);
  return blows > 0 && blows >= std::min(hero.CurrentHealth + healed, hero.Health) + hero.Armor;
}

float Score(const Battle& battle, const Board& board, const Cells& chain) {
  constexpr int WorthOfASpecial = 4;
  // Below any chain that leaves the team whole.
  constexpr float WorthOfAFall = 1e6f;
  int stones = 0;
  StoneColor color = AllStoneColors;
  for (const IntPosition cell : chain) {
    const Tile& tile = *board.GetTile(cell);
    color = color & tile.GetColor();
    if (!tile.IsClawed()) stones += 1 + tile.GetMultiplier() + (tile.IsSpecial() ? WorthOfASpecial : 0);
  }
  const Ref<Hero> hero = battle.GetHeroByColor(color);
  // Even a useless chain makes room, and a long one more.
  const float worth =
      static_cast<float>(stones) * (0.01f + (hero && stones > 0 ? WorthOfAStone(battle, *hero, stones) : 0));
  return hero && WouldFall(battle, *hero, stones) ? worth - WorthOfAFall : worth;
}

/// A stray tap on an empty booster slot offers to sell one: no, thanks.
void DeclineOffer() {
  if (GameManager::Battle()->IsOfferingRevive()) return;
  for (const Ref<PopupView>& popup : engine::Scenes::FindAll<PopupView>()) {
    if (driver::IsVisible(popup->Host()) && popup->CloseButton && driver::IsVisible(popup->CloseButton->Host())) {
      driver::TapOver(popup->CloseButton->Host());
      driver::Wait(1);
      return;
    }
  }
}

}  // namespace

bool Bot::AwaitTurn() {
  const engine::Vec2 sky = engine::Screen::Size() * engine::Vec2(0.03f, 0.75f);
  const auto isOver = [] { return GameManager::Battle()->HasEnded() || GameManager::Battle()->IsOfferingRevive(); };
  for (float waited = 0; waited < LongestTurn; ++waited) {
    if (driver::StepUntil([&] { return isOver() || TakesAChain(); }, 1)) return !isOver();
    if (IsBeingTaught()) driver::TapAt(sky);
    DeclineOffer();
  }
  throw driver::Stuck("the turn never came back");
}

void Bot::Move() {
  const Board& board = *GameManager::Board();
  const std::vector<Cells> chains = PossibleChains(board, random);
  if (chains.empty()) return driver::Step();
  ++turns;
  if (skill == Skill::Keen) {
    DragChain(board, std::ranges::max(chains, {},
                                      [&](const Cells& chain) { return Score(*GameManager::Battle(), board, chain); }));
  } else {
    const Cells& any = chains[random.Range(0, static_cast<int>(chains.size()))];
    DragChain(board, {any.begin(), any.begin() + board.MinimumSelection()});
  }
}

bool Bot::Fight() {
  const Ref<Battle> battle = GameManager::Battle();
  if (!battle) throw driver::Stuck("no level is running");
  bool won = false;
  const engine::Subscription outcome = battle->OnLevelCompleted.Add(battle, [&won](bool result) { won = result; });
  for (int turn = 0; !battle->HasEnded(); ++turn) {
    if (turn == MostTurns) throw driver::Stuck("the level never ended");
    if (AwaitTurn()) {
      Move();
    } else if (battle->IsOfferingRevive()) {
      // The offer takes no back key; its close button declines it.
      driver::Tap("CloseButton");
    }
  }
  return won;
}

}  // namespace drive
