#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/enum.h"

namespace game {

/// What a board object is and what is happening to it. Of a level's word only `Clawed`, `Ghosted`, `Jelly` and
/// `Multiplier` count.
enum class BOFlags : std::uint32_t {
  None = 0,
  Block = 0x1,
  Special = 0x2,
  Selectable = 0x4,
  SelectableAsFirst = 0x8,
  Selected = 0x10,
  Moving = 0x20,
  AnimFalling = 0x40,
  Triggered = 0x80,
  Destroyed = 0x100,
  Breakable = 0x200,
  /// A number: the hits that a block still takes.
  MatchesRequired = 0x1C00,
  CanFall = 0x4000,
  /// Its claw broke in this turn.
  DeClaw = 0x8000,
  /// On a block: already hit in this chain.
  CanMultiply = 0x10000,
  /// On a stone: its bomb or booster is active. On a block: it spreads.
  Booster = 0x20000,
  RemoveInPlace = 0x40000,
  MarkedForRemove = 0x80000,
  Clawed = 0x2000000,
  Ghosted = 0x4000000,
  /// A number: the layers of jelly.
  Jelly = 0x18000000,
  /// A number: the base multiplier, where 0 counts once.
  Multiplier = 0xE0000000,
  Reserved = Clawed | Ghosted | Jelly | Multiplier,
};
ENGINE_FLAGS(BOFlags)

/// The number held in one of the wider fields.
constexpr int FieldValue(BOFlags flags, BOFlags field) {
  return static_cast<int>(Bits(flags & field) >> std::countr_zero(Bits(field)));
}
constexpr BOFlags WithField(BOFlags flags, BOFlags field, int value) {
  return (flags & ~field) | (BOFlags{static_cast<std::uint32_t>(value) << std::countr_zero(Bits(field))} & field);
}

enum class BOFlags1 : std::uint32_t { None = 0, SelectedByTouch = 1, DoNotShuffle = 2 };
ENGINE_FLAGS(BOFlags1)

/// How and why an object is removed.
enum class RMFlags { None = 0, Immediately = 1, Selected = 2, ByBomb = 4, DeGhost = 8, DeJelly = 16 };
ENGINE_FLAGS(RMFlags)

}  // namespace game
