#pragma once

#include <string>

#include "board/stone_color.h"

namespace game {

/// The kind of a board object. Stored data holds the numbers, so a new kind goes just before `Max`.
enum class StoneType {
  Empty,
  Normal,
  VerticalBomb,
  HorizontalBomb,
  Converter,
  ColorStone,
  FallingBlock,
  Block,
  DoubleBlock,
  NonDestroyableBlock,
  SpreadingBlock,
  AuraStone,
  SplashStone,
  LeachStone,
  ImmuneStone,
  StunStone,
  AroundBomb,
  AllBomb,
  HealthPotion,
  ArmorStone,
  DotStone,
  HealthPotionSpecial,
  TripleBlock,
  BoosterMegaGem,
  BoosterEarthquakeGem,
  BoosterDoubleRocket,
  Max
};
ENGINE_ENUM(StoneType, Empty, Normal, VerticalBomb, HorizontalBomb, Converter, ColorStone, FallingBlock, Block,
            DoubleBlock, NonDestroyableBlock, SpreadingBlock, AuraStone, SplashStone, LeachStone, ImmuneStone,
            StunStone, AroundBomb, AllBomb, HealthPotion, ArmorStone, DotStone, HealthPotionSpecial, TripleBlock,
            BoosterMegaGem, BoosterEarthquakeGem, BoosterDoubleRocket, Max)

namespace StoneTypeExt {

// Names; each is empty for a value that is no kind
/// The short code, which is also the key of the kind's name.
std::string ToShortString(StoneType type);
/// The name in the player's language.
std::string ToMixedString(StoneType type);
/// The template: "Stone01", "VerticalBomb03".
std::string ToAssetString(StoneType type, StoneColor color);
/// The icon for use inside texts: "StoneBlue", "VerticalBombRed".
std::string ToSpriteString(StoneType type, StoneColor color);
/// The tag that shows that icon.
std::string ToIconString(StoneType type, StoneColor color);

// Properties
/// Potions count as blocks.
bool IsBlock(StoneType type);
bool IsSpecial(StoneType type);
bool IsBooster(StoneType type);
bool CanBeColored(StoneType type);
bool CanBeModded(StoneType type);
/// False only for the specials that a hero carries off and fires.
bool DoesExplode(StoneType type);

}  // namespace StoneTypeExt
}  // namespace game
