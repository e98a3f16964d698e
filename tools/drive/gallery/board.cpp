/*
 * Photographs the puzzle board in set states, each drawn as text and played inside a real battle.
 * Every pose goes through `Show`, which starts the game, puts the drawing in the place of a real
 * level's tiles, starts that level and returns its live board. The pose then holds or drags a
 * chain, or hangs templates on the tiles, and waits for the moment to be pictured. Tiles are
 * addressed as (x, y), with y counted from the bottom row of the drawing. Loading the program only
 * builds the poses; no game starts until one is run.
 */
#include <algorithm>
#include <array>

#include "board/objects/stone.h"
#include "board/tile_generator.h"
#include "drive/autoplay.h"
#include "drive/board_play.h"
#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "engine/scene/template.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "foundation/config/config.h"
#include "foundation/content/level_info.h"

namespace {

using namespace game;

constexpr StoneColor HeroColors{31};

// `Look` holds a chain across this drawing, so its tiles must go on matching. Counted from the
// bottom, (1, 2) is the `g` in the row of `pc`, (3, 5) the `g` beside `#`, and (5, 2) is `gx3`:
// all seven tiles of the chain are a `g`.
constexpr std::string_view Obstacles = R"(r   b   y   p   b   r   y
                                          1   2   3   g   #   F   S
                                          b   p   g   y   g   H   p
                                          yv1 g   rv2 p   bv3 g   rv
                                          pc  g   yh  rj  y   gx3 b
                                          b>2 r   p<  b   p   r   yx2
                                          y   g|  r-  y*  b@  C   A)";

// `AtWork` needs the three `g` of the middle row, at (1, 3), (2, 3) and (3, 3); it replaces the
// last one, at the centre of the board.
constexpr std::string_view Open = R"(r b y p b r y
                                     p y b 2 y b r
                                     b p r y p yh p
                                     y g g g b r y
                                     p b y r yj p b
                                     b r p b p g y
                                     y g r y b r g)";

/// The second level of an island of each look: it opens with no quests' reminder.
int LevelOfLook(std::string_view look) {
  // Pairs a look with the number of an island that has it. `look` must be spelt as it is here,
  // "Forrest" included.
  constexpr std::array<std::pair<std::string_view, int>, 5> islands{
      {{"Default", 2}, {"Desert", 1}, {"Lava", 3}, {"Ice", 6}, {"Forrest", 10}}};
  const auto island = std::ranges::find(islands, look, &std::pair<std::string_view, int>::first);
  // Islands count from 1: "Desert", on island 1, gives level 2, and "Default", on island 2, gives
  // `NumLevelPerIsland` + 2.
  return (island->second - 1) * Config::NumLevelPerIsland + 2;
}

/// The drawing as the board of a level of that look, in the battle a player meets it in, at its first turn.
Board& Show(std::string_view drawing, std::string_view look = "Default") {
  drive::StartGame();
  const int id = LevelOfLook(look);
  const LevelInfo drawn = drive::LevelFromText(drawing, HeroColors);
  // A copy of the real level, so that whatever the drawing does not set stays as the game has it.
  auto level = std::make_shared<LevelInfo>(*GameManager::GetLevel(id));
  level->width = drawn.width;
  level->height = drawn.height;
  level->tiles = drawn.tiles;
  level->color = drawn.color;
  // Must come before `StartLevel`, which is given only the number.
  GameManager::GameState().levels[id] = level;
  drive::StartLevel(id);
  drive::Bot::AwaitTurn();
  drive::AwaitQuestReminder();
  return *GameManager::Board();
}

/// Holds a chain that ends on a special stone, and with `seconds` shows it that long after the release.
drive::Pose AtWork(StoneType type, float seconds = 0) {
  return [=] {
    Board& board = Show(Open);
    Tile& end = *board.GetTile(3, 3);
    // The old stone leaves at once, so that the tile is free for the special one.
    end.stone->Remove(RMFlags::Immediately, -1);
    TileGenerator::NewStone(end, type, StoneColor::Green, HeroColors);
    drive::HoldChain(board, {{1, 3}, {2, 3}, {3, 3}});
    driver::Wait(0.5f);
    // Without `seconds` the picture shows the chain still held; with 0.15, it is let go and
    // pictured 0.15 seconds later.
    if (seconds == 0) return;
    driver::Release();
    driver::Wait(seconds);
  };
}

drive::Pose Look(std::string_view look) {
  // The pose keeps a view of `look`, not a copy, so the text must outlive it, as a literal does.
  return [=] {
    drive::HoldChain(Show(Obstacles, look), {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 4}, {5, 3}, {5, 2}});
    driver::Wait(1);
  };
}

void ShowSpecials() {
  Board& board = Show(Open);
  constexpr std::array Kinds{"AuraStone", "SplashStone", "LeachStone", "ImmuneStone",
                             "StunStone", "ArmorStone",  "DotStone"};
  constexpr std::array Others{
      "Spiderweb",     "Ogrerock", "Dragonegg", "HealthPotionSpecial03", "BoosterDoubleRocket", "BoosterEarthquakeGem",
      "BoosterMegaGem"};
  board.SetPaused(true);
  // Both lists are indexed by x, so each needs an entry for every column of `Open`, which has
  // seven. Row 0 is left out and keeps its ordinary stones.
  for (int x = 0; x < board.Width(); ++x) {
    for (int y = 1; y < board.Height(); ++y) {
      Tile& tile = *board.GetTile(x, y);
      // The stone is only switched off and stays on its tile; the template is shown in its stead.
      engine::SetActive(tile.stone, false);
      // Rows 1 to 5 give the endings 011, 022, 030, 041 and 052, so (0, 2) shows "AuraStone022".
      // Row 6, the top one, takes its names from `Others`.
      const std::string name = y == 6 ? Others[x] : Kinds[x] + std::to_string(y * 10 + y % 3).insert(0, "0");
      engine::Templates::Get(name).Instantiate(tile);
    }
  }
  driver::Wait(0.5f);
}

void ShowBreaking() {
  Board& board = Show(R"(b y  p  y  b
                         2 1  yh pj F
                         r rv1 rc r  r
                         S y  b  H  3
                         b p  y  p  y)");
  // The chain is the whole middle row, where every tile is an `r`; the special tiles in the rows
  // above and below lie next to it.
  drive::DragChain(board, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
  driver::Wait(0.12f);
}

const drive::Pictures pictures{
    {"board-look-default", Look("Default")},
    {"board-look-desert", Look("Desert")},
    {"board-look-lava", Look("Lava")},
    {"board-look-ice", Look("Ice")},
    {"board-look-forest", Look("Forrest")},
    {"board-specials", ShowSpecials},
    {"board-breaking", ShowBreaking},
    {"board-vertical-bomb", AtWork(StoneType::VerticalBomb)},
    {"board-horizontal-bomb", AtWork(StoneType::HorizontalBomb)},
    {"board-around-bomb", AtWork(StoneType::AroundBomb)},
    {"board-all-bomb", AtWork(StoneType::AllBomb)},
    {"board-converter", AtWork(StoneType::Converter)},
    {"board-color-stone", AtWork(StoneType::ColorStone)},
    {"board-rocket", AtWork(StoneType::BoosterDoubleRocket)},
    {"board-rocket-fired", AtWork(StoneType::BoosterDoubleRocket, 0.15f)},
    {"board-mega-gem", AtWork(StoneType::BoosterMegaGem)},
    {"board-earthquake-fired", AtWork(StoneType::BoosterEarthquakeGem, 0.15f)},
};

}  // namespace
