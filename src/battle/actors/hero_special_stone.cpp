/*
 * Counts stones towards a hero's special stone and, once specialCount is reached, puts that stone
 * on the board and throws it from the hero to its tile. Healers count in StoneDestroyed, other
 * heroes in AddChargeStage2, so the same stone isn't counted twice. CheckSpecialStoneSpawn hands
 * the result of PlaceSpecialStone to ThrowStone, and the meter follows the count.
 */
#include "battle/actors/actor_effects.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/progress_stone.h"
#include "board/board.h"
#include "board/objects/block.h"
#include "board/objects/stone.h"
#include "board/tile_generator.h"
#include "effects/anim/anim_util.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"

namespace game {

using namespace engine;

bool Hero::HasSpecialStones() const {
  return !GameManager::PlayerManager()->IsInTutorial() && Model->Hero()->Level >= Config::HeroSpecialStoneUnlockLevel;
}

bool Hero::HasSpecialStoneReady() const { return StonesDestroyed >= Definition().specialCount; }

void Hero::StoneDestroyed(const BoardObject& object) {
  const auto* stone = dynamic_cast<const Stone*>(&object);
  if (!IsHealer() || !stone || stone->color != color || StoneTypeExt::IsBlock(stone->type)) return;
  ++StonesDestroyed;
  if (healSelected > 0) --healSelected;
  dirty = true;
}

void Hero::CheckSpecialStoneSpawn() {
  if (!HasSpecialStones()) return;
  if (!HasSpecialStoneReady()) return SetProgressStoneActive(false);
  // Stones beyond the count are not carried over: with 10 needed, 13 also starts again from 0.
  StonesDestroyed = 0;
  UpdateProgressStones();
  if (!GameManager::Board()) return Log::w("Can't spawn SpecialGem: Board is NULL");
  ThrowStone(PlaceSpecialStone());
}

Ref<BoardObject> Hero::PlaceSpecialStone() {
  const Ref<Board> board = GameManager::Board();
  const StoneType kind = Definition().specialGem;
  if (!StoneTypeExt::IsBlock(kind))
    return board->CreateSpecialStone(kind, color, kind == StoneType::ColorStone ? nullptr : this);

  const Ref<Tile> tile = board->GetFreeRandomTile();
  if (!tile || !tile->stone) return nullptr;
  // The block takes over this tile, so the stone on it has to go first.
  tile->stone->Remove(RMFlags::Immediately, -1);
  return &TileGenerator::NewSkinnedBlock(*tile, StoneTypeExt::ToAssetString(kind, StoneColor::Null));
}

// Accepts null, which PlaceSpecialStone returns when it finds no tile with a stone to replace.
void Hero::ThrowStone(const Ref<BoardObject>& stone) {
  if (!stone) return;
  SetProgressStoneActive(false);
  const Ref<Tile> tile = stone->tile;
  const Tween flight = stone->Throw(Host().Position(), 0).AppendCallback(tile, [tile] {
    AnimUtil::PlayRingAnimation(tile->AnimSprite());
    GameManager::Sound()->Play(Sound::Game_StoneSpecialLand);
  });

  const auto tutorial = GameManager::Tutorial();
  if (tutorial->IsHeroSpecialIntroduced(Identifier())) return;
  tutorial->SetHeroSpecialIntroduced(Identifier());
  IntroduceThrownObject(flight, tile, Definition().name + "_s", Definition().name + "_sd");
}

// The meter and the health bar are shown in turn. The fill is brought up to date first, because
// DrawBars skips a hidden meter.
void Hero::SetProgressStoneActive(bool active) {
  if (active) UpdateProgressStones();
  hBase->progressStone->SetActive(active);
  hBase->hpbar->SetActive(!active);
}

void Hero::UpdateProgressStones() {
  const int needed = Definition().specialCount;
  // With 10 needed, 6 destroyed and 3 in the chain, the selection fills to 9 of 10 and the done
  // part to 6.
  hBase->progressStone->SetProgressSelection(Share(StonesDestroyed + (IsHealer() ? healSelected : selected), needed));
  hBase->progressStone->SetProgressDone(Share(StonesDestroyed, needed));
  hBase->progressStoneStatBox->SetProgressDone(Share(StonesDestroyed, needed));
}

}  // namespace game
