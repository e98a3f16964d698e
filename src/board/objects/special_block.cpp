/*
 * Each behaviour attaches itself to the Block on the same object, replacing that block's flags and
 * registering as its special. From then on the block can reach it through Triggered and
 * UpdateAssets. Those that fall or stay put choose sprites by level, while the potion acts when it
 * breaks.
 */
#include "board/objects/special_block.h"

#include "board/board.h"
#include "board/objects/block.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/content/island_assets.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(FallingBlock);
ENGINE_COMPONENT(NonFallingBlock);
ENGINE_COMPONENT(SpreadingBlock);
ENGINE_COMPONENT(HealthPotion);

void SpecialBlock::Attach(BOFlags flags, int level) {
  parent = Host().Get<Block>();
  parent->special = this;
  // The level shares a word with the flags: 3 is stored as 0xC00. The field has three bits, so 0
  // to 7 fit and 8 would be cut to 0.
  parent->SetFlags(WithField(BOFlags::Block | flags, BOFlags::MatchesRequired, level));
}

void FallingBlock::Bind(Fields& fields) { fields("MatchesRequired", MatchesRequired); }

void FallingBlock::UpdateAssets() {
  if (MatchesRequired == 1) parent->spritesLevels = {Sprite(), parent->Assets()->BlockFallSprite};
}

void NonFallingBlock::Bind(Fields& fields) { fields("MatchesRequired", MatchesRequired); }

void NonFallingBlock::UpdateAssets() {
  // A block with an animation of its own has a look of its own too.
  if (!parent->destroyAnimation.empty()) return;
  const IslandAssets& look = *parent->Assets();
  // The list has one entry per level from 0 up, the breakable ones starting with an empty sprite:
  // level 2 gives three entries. Above 3 the block keeps the sprites it has.
  switch (MatchesRequired) {
    case 0: parent->spritesLevels = {look.BlockNSprite}; break;
    case 1: parent->spritesLevels = {Sprite(), look.Block1Sprite}; break;
    case 2: parent->spritesLevels = {Sprite(), look.Block1Sprite, look.Block2Sprite}; break;
    case 3: parent->spritesLevels = {Sprite(), look.Block1Sprite, look.Block2Sprite, look.Block3Sprite}; break;
    default: break;
  }
}

void SpreadingBlock::OnEnable() {
  // Done on enabling and not in Awake, so the flags are set afresh and the sound plays each time
  // the block is enabled.
  Attach(BOFlags::Breakable | BOFlags::Booster, 1);
  surroundings::PlaySound(Sound::Game_BoxBreak_Egg);
}

void HealthPotion::Bind(Fields& fields) { fields("HealPercentage", HealPercentage); }

void HealthPotion::Triggered() {
  constexpr float HealDelay = 1.5f;
  if (const auto labels = GameManager::FloatingLabelManager()) labels->PlayHealthRestoreAnimation("health_restored");
  // The potion is gone by then, so the board keeps the time.
  Utils::DispatchAfter1(parent->GetBoard(), surroundings::HealHeroes, HealPercentage, HealDelay);
}

}  // namespace game
