/*
 * Answers questions about kinds of board objects from one table: short code, template name, sprite
 * name and traits. Every function goes through KindOf, which picks the row by the enum's number.
 * Only the template names of boosters come from elsewhere, namely the booster manager or the
 * definitions.
 */
#include "board/stone_type.h"

#include "battle/boosters/booster_manager.h"
#include "engine/core/format.h"
#include "flow/game_manager.h"
#include "foundation/content/definitions.h"
#include "foundation/text/string_extensions.h"

namespace game::StoneTypeExt {
namespace {

// Single bits, so a row can combine them; the potions, for example, are both Blocks and Special.
enum Trait { Blocks = 1, Special = 2, Booster = 4, Colored = 8, Modded = 16, Explodes = 32 };

// One row of the table below, found by position alone. A new StoneType needs its row at the same
// place, before the last one. Left out, the new kind would take over the fallback row, and the
// final slot would hold null strings.
struct Kind {
  const char* code;
  /// Takes the colour's number.
  const char* asset;
  /// Takes the colour's name.
  const char* sprite;
  // A combination of Trait bits.
  int traits;
};

/// In the order of `StoneType`; the last row serves every value that is no kind.
constexpr std::array<Kind, static_cast<int>(StoneType::Max) + 1> Kinds{{
    {"", "EmptyTile", "EmptyTile", Colored | Modded | Explodes},
    {"", "Stone{0:D2}", "Stone{0}", Colored | Modded | Explodes},
    {"VB", "VerticalBomb{0:D2}", "VerticalBomb{0}", Special | Colored | Modded | Explodes},
    {"HB", "HorizontalBomb{0:D2}", "HorizontalBomb{0}", Special | Colored | Modded | Explodes},
    {"C", "Converter{0:D2}", "Converter{0}", Special | Colored | Modded | Explodes},
    {"CS", "ColorStone", "ColorStone", Special | Explodes},
    {"FBlock", "FallingBlock", "FallingBlock", Blocks | Explodes},
    {"Block1", "Block1", "Block1", Blocks | Explodes},
    {"Block2", "Block2", "Block2", Blocks | Explodes},
    {"BlockN", "BlockUnlimited", "BlockUnlimited", Blocks | Explodes},
    {"SBlock", "SpreadingBlock", "SpreadingBlock", Blocks | Explodes},
    {"Aura", "AuraStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Splash", "SplashStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Leach", "LeachStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Immune", "ImmuneStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Stun", "StunStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Around", "AroundBomb{0:D2}", "AroundBomb{0}", Special | Colored | Modded | Explodes},
    {"All", "AllBomb", "AllBomb", Special | Modded | Explodes},
    {"HP", "HealthPotion", "HealthPotion", Blocks | Special | Modded | Explodes},
    {"Armor", "ArmorStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"Dot", "DotStone{0:D2}", "SpecialStone{0}", Special | Colored | Modded},
    {"HS", "HealthPotionSpecial03", "HealthPotion", Blocks | Special | Colored | Modded | Explodes},
    {"Block3", "Block3", "Block3", Blocks | Explodes},
    {"MegaGem", "", "SpecialStone{0}", Special | Booster | Colored | Modded | Explodes},
    {"EarthquakeGem", "", "SpecialStone{0}", Special | Booster | Colored | Modded | Explodes},
    {"DoubleRocket", "", "SpecialStone{0}", Special | Booster | Colored | Modded | Explodes},
    {"", "", "", Colored | Modded | Explodes},
}};

const Kind& KindOf(StoneType type) {
  const auto index = static_cast<std::size_t>(type);
  // The conversion to an unsigned index turns a negative value into a huge one, so it falls
  // through to the last row too. Max itself indexes that row directly. Such a value has empty
  // names but counts as coloured, moddable and exploding, like Normal.
  return index < Kinds.size() ? Kinds[index] : Kinds.back();
}

}  // namespace

std::string ToShortString(StoneType type) { return KindOf(type).code; }

std::string ToMixedString(StoneType type) { return StringExtensions::LocalizedString(KindOf(type).code); }

// Builds the template name from the colour's number, padded to two digits: VerticalBomb in Red,
// number 3, gives VerticalBomb03. Patterns without a placeholder ignore the colour, as with
// ColorStone.
std::string ToAssetString(StoneType type, StoneColor color) {
  // Boosters have no pattern in the table, so they must not reach this Format call.
  if (!IsBooster(type)) return engine::Format(KindOf(type).asset, StoneColorExt::ToInt(color));
  if (const auto manager = GameManager::BoosterManager()) return manager->GetBoosterStoneAssetName(type);
  // A board without a game around it, in tools and tests.
  const auto booster = Definitions::Get().BoosterWithStoneType(type);
  // A booster type without a definition gives an empty name.
  return booster ? booster->stoneTemplate : "";
}

// Here the colour goes in by name, not by number. Many hero specials and the boosters share the
// SpecialStone pattern, so these sprites tell the colour but not the kind.
std::string ToSpriteString(StoneType type, StoneColor color) { return engine::Format(KindOf(type).sprite, color); }

std::string ToIconString(StoneType type, StoneColor color) {
  return engine::Format(R"(<sprite name="{0}">)", ToSpriteString(type, color));
}

bool IsBlock(StoneType type) { return KindOf(type).traits & Blocks; }
bool IsSpecial(StoneType type) { return KindOf(type).traits & Special; }
bool IsBooster(StoneType type) { return KindOf(type).traits & Booster; }
bool CanBeColored(StoneType type) { return KindOf(type).traits & Colored; }
bool CanBeModded(StoneType type) { return KindOf(type).traits & Modded; }
// Set in the fallback row as well, so an unknown value explodes.
bool DoesExplode(StoneType type) { return KindOf(type).traits & Explodes; }

}  // namespace game::StoneTypeExt
