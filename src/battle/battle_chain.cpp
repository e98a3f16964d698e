/*
 * Turns the player's chain into charges and starts the heroes' turn. While the finger moves, each
 * selected or deselected stone adds or takes back a preview charge on the hero of its colour. On
 * release, a chain that is too short clears those previews, and a long enough one moves the phase
 * to Clearing. From then on destroyStoneCount decides: the heroes begin when the last announced
 * stone has arrived, or at once if the chain was all clawed.
 */
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;

namespace {

void PlayColored(std::string_view sound, StoneColor color) {
  GameManager::Sound()->Play(Utils::GetColoredSound(sound, color));
}

std::string_view ReleaseSound(int count) {
  // A count of 3 gives the small sound, 4 to 6 the medium one, and 7 or more the large one.
  return count < 4 ? Sound::Connection_Small : count < 7 ? Sound::Connection_Medium : Sound::Connection_Large;
}

}  // namespace

void Battle::SelectionStarted(Tile& tile) {
  selectionActive = true;
  selectedColor = tile.GetColor();
}

void Battle::TileSelected(Tile& tile) {
  // Clawed stones neither count nor charge. TileDeselected skips them in the same way, so the
  // count returns to where it was.
  if (!tile.IsClawed()) ++selectedCount;
  PlayComboConnectionAnimation(selectedCount);
  if (tile.IsSpecial()) {
    GameManager::Sound()->Play(Sound::Select_Special);
  } else if (selectionActive) {
    // The count already includes this stone, so the first counted one plays step 0 of the
    // sequence.
    GameManager::Sound()->PlaySequence(Utils::GetColoredSound(Sound::Game_StoneSelected, selectedColor),
                                       selectedCount - 1);
  } else {
    PlayColored(Sound::Game_StoneTapped, tile.GetColor());
  }

  const Ref<Hero> hero = GetHeroByColor(tile.GetColor());
  if (!hero || tile.IsClawed()) return;
  if (const Ref<Enemy> enemy = GetCurrentEnemy(); enemy && hero->IsDD()) hero->AddChargeStage1(*enemy);
  if (!hero->IsHealer()) return;
  // A healer's stone charges each hero on the team, the healer included.
  for (const auto& patient : heroes) patient->AddHealCharge(*hero);
}

void Battle::TileDeselected(Tile& tile) {
  if (!tile.IsClawed()) --selectedCount;
  PlayComboConnectionAnimation(selectedCount);
  PlayColored(Sound::Game_StoneDeselected, tile.GetColor());

  const Ref<Hero> hero = GetHeroByColor(tile.GetColor());
  if (!hero || tile.IsClawed()) return;
  if (const Ref<Enemy> enemy = GetCurrentEnemy(); enemy && hero->IsDD()) hero->RemoveChargeStage1(*enemy);
  if (!hero->IsHealer()) return;
  for (const auto& patient : heroes) patient->RemoveHealCharge(*hero);
}

void Battle::SelectionStopped(int num, int nstatic) {
  // The count is taken and cleared before the event is raised, so listeners already find the next
  // chain's starting value.
  const int count = std::exchange(selectedCount, 0);
  selectionActive = false;
  HideChainMarkers();
  OnComboEnded.Raise(count);
  PlayComboConnectionAnimation(0);
  if (const Ref<Enemy> enemy = GetCurrentEnemy(); enemy && enemy->IsImmuneTo(AllStoneColors))
    enemy->SetImmunityPulse(false);
  if (num == 1) GameManager::Sound()->Play(Sound::Game_UnselectOne);

  // The minimum is held against num, not against count, which leaves clawed stones out.
  if (num < board->MinimumSelection()) {
    for (const auto& hero : heroes) hero->ResetChargeStage1();
    for (const auto& enemy : CurrentEnemies()) enemy->ResetProjectedDamage();
    return;
  }
  PlayChain(count);
  // A chain of clawed stones destroys nothing that could be waited for.
  if (num == nstatic) StartHeroTurn();
}

void Battle::PlayChain(int count) {
  phase = Phase::Clearing;
  // The moves are read before DoMove records this one, so StartLevel runs with the first played
  // chain and not when the level is merely opened.
  if (CombatLog::Stats().movesTaken == 0) GameManager::PlayerManager()->StartLevel(*levelInfo);
  CombatLog::DoMove();
  GameManager::Sound()->Play(ReleaseSound(count));

  const Ref<Enemy> enemy = GetCurrentEnemy();
  if (!enemy || enemy->IsImmuneTo(selectedColor)) return;
  // The highest threshold is tested first, since a chain that reaches it also reaches the lower
  // ones.
  if (count >= Config::ComboEpic) {
    PlayComboLabelAnimation("chain_epic");
    GameManager::Sound()->Play(Sound::Game_Combo_Legendary);
  } else if (count >= Config::ComboAwesome) {
    PlayComboLabelAnimation("chain_awesome");
    GameManager::Sound()->Play(Sound::Game_Combo_Epic);
  } else if (count >= Config::ComboNice) {
    PlayComboLabelAnimation("chain_nice");
  }
}

void Battle::StoneWasDestroyed(BoardObject& object) {
  auto* stone = dynamic_cast<Stone*>(&object);
  if (!stone) return;
  if (const Ref<Hero> hero = GetHeroByColor(stone->color); !hero) {
    PlayColored(Sound::Game_StoneDestroyed, stone->color);
  } else if (hero->IsDD() && GetCurrentEnemy()) {
    hero->AddChargeStage2(*stone);
  }
  CombatLog::StoneDestroyed();
  // With three stones announced, the first two arrivals leave 2 and 1, and the third reaches 0 and
  // starts the turn.
  if (--destroyStoneCount == 0) StartHeroTurn();
}

}  // namespace game
