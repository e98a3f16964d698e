/*
 * Recolours the neighbours of a selected converter and may raise their multipliers, with a record
 * of each in `changes`. ChangeNeighbours fills that list at once, or when the link to the hero
 * lands; OnDeselected walks it to undo the work. Activate leaves the new colours alone and just
 * stops the sparkles.
 */
#include "board/objects/converter_stone.h"

#include "battle/actors/hero.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ConverterStone);

namespace {

constexpr int NeighbourCount = 8;

void Punch(Stone& stone, float amount, float seconds, int vibrato) {
  // Ends an earlier punch and restores the scale, so that punches in quick succession do not build
  // up.
  tween::Kill(stone.Host(), true);
  stone.Host().SetLocalScale(1);
  tween::PunchScale(stone, Vec2(amount), seconds, vibrato, 1);
}

}  // namespace

void ConverterStone::Bind(Fields& fields) {
  SpecialStone::Bind(fields);
  fields("normal", normal);
  fields("normalSelected", normalSelected);
  fields("multiplier", multiplier);
}

void ConverterStone::Awake() {
  // One system for each neighbouring cell, as a selection repaints no more than eight stones
  // before the index returns to 0.
  for (int i = 0; i < NeighbourCount; ++i) sparkleSystems.push_back(Instantiate(heroesPS, this));
}

void ConverterStone::OnEnableStone() {
  // Whatever is left here belongs to an earlier use and must not be undone.
  changes.clear();
  ResetParticles();
}

Routine ConverterStone::OnSelected() {
  if (!GetHero()) {
    ChangeNeighbours();
    co_return;
  }
  co_await LinkToHero([this] {
    ImpactEffect->Play();
    ChangeNeighbours();
    HeroParticles(2).Play();
  });
}

void ConverterStone::OnDeselected() {
  if (changes.empty()) return;
  for (const Change& change : std::exchange(changes, {})) ResetColor(change);
  ResetParticles();
}

void ConverterStone::Activate(IntPosition, int) { ResetParticles(); }

void ConverterStone::ActivateLabel() {
  if (const auto hero = GetHero()) GameManager::FloatingLabelManager()->PlayConverter(*hero);
}

void ConverterStone::ChangeNeighbours() {
  GetBoard().IterateSurroundingTiles(parent->tile.Get(), [this](const Tile& tile, TileDirection) {
    if (tile.HasStone() && tile.IsSelectable() && !tile.IsSpecial()) ChangeColor(tile);
    return true;
  });
}

void ConverterStone::ChangeColor(const Tile& tile) {
  Stone& stone = *tile.GetStone();
  Change& change = changes.emplace_back(Change{.stone = stone, .life = stone.Life()});
  // Comes before the colour test, so a stone of the right colour gains too. With 0 before and
  // `multiplier` 3 it asks for 2; the gain noted is what the stone really took.
  if (const int before = tile.GetMultiplier();
      multiplier > 1 && tile.IsSelectableAsFirst() && stone.TakesMultiplier()) {
    Tile::MultiplyStone(&stone, before + multiplier - 1, true);
    change.addedMultiplier = stone.multiplier - before;
  }
  if (stone.IsFlagged(BOFlags::Selected) || stone.color == parent->color) return;

  // Set only for a repainted stone; ResetColor leaves the looks alone where it is empty.
  change.oldPaint = {stone.color, stone.sprite, stone.spriteSelected};
  stone.Repaint(parent->color, normal, normalSelected);
  Punch(stone, 0.25f, 0.25f, 0);
  ParticleSystem& sparkles = *sparkleSystems.at(sparkleSystemIndex++);
  sparkles.Host().SetPosition(stone.Host().Position());
  sparkles.Play();
  surroundings::PlaySound(Sound::Game_ConverterStone);
}

void ConverterStone::ResetColor(const Change& change) {
  Stone& stone = *change.stone;
  if (stone.Life() != change.life) return;
  // The multiplier is taken back even from a stone in the chain, which keeps its new paint.
  if (change.addedMultiplier > 0) Tile::ResetMultiplier(&stone, -change.addedMultiplier);
  if (!change.oldPaint || stone.IsFlagged(BOFlags::Selected)) return;

  stone.Repaint(change.oldPaint->color, change.oldPaint->sprite, change.oldPaint->spriteSelected);
  Punch(stone, -0.25f, 0.2f, 1);
}

void ConverterStone::ResetParticles() {
  for (const auto& sparkles : sparkleSystems) sparkles->Stop();
  sparkleSystemIndex = 0;
}

}  // namespace game
