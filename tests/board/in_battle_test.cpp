/*
 * Plays whole levels, written as text or started by number, to check the board together with its
 * battle: stones in flight, hero stones that act on heroes and enemies, lessons and explanations
 * that hold back input, and the fit of the board on several screen widths. Board and battle are
 * reached through the shared GameManager, so they belong to the level started last. The tests drag
 * a chain, step until its effect shows, and wait for the board to take input before the next one.
 * Listeners on the board's two destroy events count stones that set off against objects that are
 * gone.
 */
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "board/objects/armor_stone.h"
#include "board/objects/stun_stone.h"
#include "board/tutorial/board_tutorial.h"
#include "board/tutorial/board_tutorial_tile.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "table.h"
#include "ui/popups/popup_manager.h"

namespace test {
namespace {

using namespace game;

/// Against an enemy that neither falls nor strikes.
Board& Fight() {
  StartGame();
  // The three reds at the left of the bottom row are the chain that the tests drag; with the x3 in
  // the middle it is worth 1 + 3 + 1 = 5 stones. The 90 turns exceed the 80 that the longest test
  // plays here.
  StartLevel(AddLevel(R"(
id: 2
colors: [Blue, Red, Yellow]
board: |
  b y b y b
  y b y b y
  b y b y b
  y b y b y
  r rx3 r y b
waves: [[{monster: 1, health: 1000000, turns: 90}]]
)"));
  // Waiting here lets callers drag a chain as soon as they have the board.
  drive::AwaitInput(*GameManager::Board());
  return *GameManager::Board();
}

TEST(Flight, SendsACopyForEachStepOfAMultiplier) {
  Board& board = Fight();
  const engine::Tracked listener;
  std::pair<int, int> events;
  // The first number counts stones about to be destroyed, the second objects destroyed. Both must
  // reach 5 for three tiles, since each step of the multiplier sends its own copy.
  board.OnStoneToBeDestroyed.Listen(listener, [&] { ++events.first; });
  board.OnObjectDestroyed.Listen(listener, [&] { ++events.second; });
  const engine::Label& label = *board.GetTile(1, 0)->stone->SpecialText();
  std::vector<std::string> shown{label.Text()};
  drive::DragChain(board, BottomRow);
  ASSERT_TRUE(StepUntil([&] {
    // A text is noted when it differs from the last one noted, so frames without a change add
    // nothing and the list shows each step of the countdown once.
    if (label.Text() != shown.back()) shown.push_back(label.Text());
    return events.second == 5;
  }));
  EXPECT_THAT(shown, testing::ElementsAre("x3", "x2", "x1", ""));
  drive::AwaitInput(board);
  EXPECT_EQ(events, std::pair(5, 5));
}

TEST(HeroStones, ActWhenTheirHeroFiresThem) {
  using Check = std::function<bool(const Hero&, const Enemy&)>;
  // Each check reads a different property of the hero or the enemy, so an effect left over from an
  // earlier case cannot satisfy a later one.
  const std::pair<StoneType, Check> cases[] = {
      {StoneType::ArmorStone, [](auto& hero, auto&) { return hero.Armor > 0; }},
      {StoneType::AuraStone, [](auto& hero, auto&) { return hero.DamageAuraTurns > 0 && hero.HealAuraTurns > 0; }},
      {StoneType::ImmuneStone, [](auto& hero, auto&) { return hero.ImmuneType == Hero::ImmunityType::Shield; }},
      {StoneType::LeachStone, [](auto& hero, auto&) { return hero.LeachTurns > 0; }},
      {StoneType::SplashStone, [](auto& hero, auto&) { return hero.SplashTurns > 0; }},
      {StoneType::StunStone, [](auto&, auto& enemy) { return enemy.Stunned; }},
      {StoneType::DotStone, [](auto&, auto& enemy) { return enemy.DotTurns > 0; }},
  };
  Board& board = Fight();
  const Hero& hero = *GameManager::Battle()->GetHeroByColor(StoneColor::Red);
  const Enemy& enemy = *GameManager::Battle()->GetCurrentEnemy();
  for (const auto& [type, hasActed] : cases) {
    // Rebuilds the row for each case: plain reds at both ends and the special stone, owned by the
    // red hero, in the middle. The old stone is removed at once so that the new one finds the cell
    // empty.
    for (const IntPosition cell : BottomRow) {
      Tile& tile = *board.GetTile(cell);
      tile.stone->Remove(RMFlags::Immediately, -1);
      const bool special = cell.x == 1;
      TileGenerator::NewStone(tile, special ? type : StoneType::Normal, StoneColor::Red, StoneColor::Red, BOFlags::None,
                              special ? &hero : nullptr);
    }
    drive::DragChain(board, BottomRow);
    // Nothing may have happened right after the drag; the effect has to arrive in later frames.
    EXPECT_FALSE(hasActed(hero, enemy));
    EXPECT_TRUE(StepUntil([&] { return hasActed(hero, enemy); }, 10)) << engine::ToText(type);
    drive::AwaitInput(board);
    Wait(3);
  }
}

TEST(HeroStones, ArmourGrowsWithTheCardLevelOnceAndAStunFindsTheFirstLivingEnemy) {
  StartGame();
  StartLevel(AddLevel(R"(
id: 3
colors: [Blue, Red, Yellow]
board: |
  b y b
  y b y
  r r r
waves: [[{monster: 1, health: 1000000, turns: 90}, {monster: 1, health: 1000000, turns: 90}]]
)"));
  Board& board = *GameManager::Board();
  drive::AwaitInput(board);
  Hero& hero = *GameManager::Battle()->GetHeroByColor(StoneColor::Red);
  // The type of the component appears in the result alone and cannot be deduced, which is why the
  // calls below spell out operator() with it.
  const auto place = [&]<class T>(StoneType type, int x) -> T& {
    Tile& tile = *board.GetTile(x, 0);
    tile.stone->Remove(RMFlags::Immediately, -1);
    return *TileGenerator::NewStone(tile, type, StoneColor::Red, StoneColor::Red, BOFlags::None, &hero).Host().Get<T>();
  };

  auto& armour = place.operator()<ArmorStone>(StoneType::ArmorStone, 0);
  armour.BaseArmor = 200;
  armour.LevelScaling = 1.25f;
  hero.Model->Hero()->Level = 2;
  EXPECT_EQ(armour.CalculateArmor(), 320) << "1.25 squared times 200 is 312.5, taken up to the next ten";
  // Starting from zero makes a second activation visible: it would leave 640 instead of 320.
  hero.Armor = 0;
  for (int shot = 0; shot < 2; ++shot) armour.ActivateSpecialStone({0, 0}, -1);
  EXPECT_EQ(hero.Armor, 320) << "a stone acts once";

  const auto& wave = GameManager::Battle()->enemies.at(0);
  // Twice the enemy's health, so the first enemy is surely dead and the stun has to pass over it
  // to the second.
  wave[0]->TakeDamage(hero, 2000000);
  ASSERT_TRUE(wave[0]->IsDead());
  place.operator()<StunStone>(StoneType::StunStone, 1).ActivateSpecialStone({1, 0}, -1);
  EXPECT_FALSE(wave[0]->Stunned);
  EXPECT_TRUE(wave[1]->Stunned);
}

TEST(HeroStones, FlashOneAfterTheOtherBeforeTheChainGoes) {
  Board& board = Fight();
  const Hero& hero = *GameManager::Battle()->GetHeroByColor(StoneColor::Red);
  // Special stones take both ends of the row and the x3 stays between them, so the chain holds two
  // stones that flash.
  for (const auto& [x, type] : {std::pair(0, StoneType::AuraStone), {2, StoneType::ImmuneStone}}) {
    Tile& tile = *board.GetTile(x, 0);
    tile.stone->Remove(RMFlags::Immediately, -1);
    TileGenerator::NewStone(tile, type, StoneColor::Red, StoneColor::Red, BOFlags::None, &hero);
  }
  const engine::Tracked listener;
  int removed = 0;
  board.OnStoneToBeDestroyed.Listen(listener, [&] { ++removed; });
  drive::DragChain(board, BottomRow);
  // The two flashes run in turn, so no stone has gone after 0.45; by 0.45 + 0.15 = 0.6 the removal
  // must have begun.
  Wait(0.45f);
  EXPECT_EQ(removed, 0);
  Wait(0.15f);
  EXPECT_GT(removed, 0);
}

TEST(Flight, StaysInBalanceThroughRandomTurnsWithSpecials) {
  Board& board = Fight();
  const engine::Tracked listener;
  int pending = 0;
  board.OnStoneToBeDestroyed.Listen(listener, [&] { ++pending; });
  // Destroyed blocks are left out, because the count raised above is one of stones.
  board.OnObjectDestroyed.Listen(listener, [&](const BoardObject& object) {
    if (!object.IsFlagged(BOFlags::Block)) --pending;
  });
  constexpr std::array Specials{StoneType::AroundBomb,           StoneType::Converter,
                                StoneType::BoosterMegaGem,       StoneType::BoosterDoubleRocket,
                                StoneType::BoosterEarthquakeGem, StoneType::ColorStone};
  // The fixed seed makes the run repeat the same choices each time.
  engine::RandomSource random(1);
  for (int turn = 0; turn < 80; ++turn) {
    // Cycles through the six kinds: 80 turns bring the first two 14 times and the others 13 times
    // each.
    board.CreateSpecialStone(Specials[turn % Specials.size()], StoneColor::Red);
    std::vector<Cells> chains;
    // The search result is stored inside the condition, so when the wait ends the list holds the
    // chains found on the board as it stands.
    ASSERT_TRUE(StepUntil([&] { return !(chains = drive::PossibleChains(board, random)).empty(); }));
    Wait(0.6f);
    drive::DragChain(board, chains[random.Range(0, static_cast<int>(chains.size()))]);
    drive::AwaitInput(board);
    Wait(2);
    // Checked after every turn, so a lost or doubled flight shows in the turn that caused it and
    // cannot be evened out by a later one.
    ASSERT_EQ(pending, 0);
    for (const auto& tile : board.Tiles()) ASSERT_FALSE(tile->IsSelected()) << turn;
  }
}

TEST(Lessons, AllowOnlyTheirWholePathAndThenFreeTheBoard) {
  StartLevel(10001);
  Board& board = *GameManager::Board();
  // The knight speaks first.
  Wait(5);
  driver::TapAt({10, 10});
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(board.Tutorial()); }));
  // A copy, since the tutorial is gone from the board once its path has been drawn.
  const Cells path = board.Tutorial()->TutorialTiles;
  const std::string before = drive::BoardText(board);
  Wait(2);

  // Neither a row of other tiles nor the lesson's path without its last cell may start a turn or
  // change a stone.
  drive::DragChain(board, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
  drive::DragChain(board, {path.begin(), path.end() - 1});
  EXPECT_FALSE(board.Paused());
  EXPECT_EQ(drive::BoardText(board), before);

  drive::DragChain(board, path);
  EXPECT_TRUE(board.Paused());
  EXPECT_FALSE(board.Tutorial());
  // The lesson must leave no rule of its own behind: the usual minimum applies again, and a tile
  // of the row refused above can be selected.
  EXPECT_EQ(board.MinimumSelection(), Board::MINIMUM_SELECTION);
  EXPECT_TRUE(board.GetTile(0, 1)->IsSelectable());
}

TEST(Explanations, HoldTheBoardUntilATouchThatComesLateEnough) {
  Board& board = Fight();
  bool ended = false;
  const auto explanation = ContentManager::GetItem<BoardTutorialTile>("BoardTutorialTile");
  explanation->SetSpecialStone({}, board.GetTile(0, 0), "Spiderweb", "Spiderweb_d");
  explanation->Present({board, [&] { ended = true; }});
  // This tap comes right after the explanation appears and must not close it; the board is still
  // locked a second later. The next tap closes it and runs the callback.
  driver::TapAt({10, 10});
  Wait(1);
  EXPECT_FALSE(board.BoardInputEnabled());
  const auto boxes = GameManager::PopupManager()->Host().GetAllInChildren<WhiteBoxOverlay>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0]->textLabel->TextComponent()->Text(), testing::StartsWith("<color=#FE503A>"))
      << "the title in the red stones' own tint";
  driver::TapAt({10, 10});
  Step(2);
  EXPECT_TRUE(board.BoardInputEnabled());
  EXPECT_TRUE(ended);
}

/// A width of the screen and a level.
class BoardAtWidth : public testing::TestWithParam<std::tuple<int, int>> {
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  void TearDown() override { engine::Screen::Reset(); }
};

// The rim holds the whole grid and ends inside the screen on every side, also at the bottom of the tallest board; the
// tiles that pad the grid are drawn faintly over the ground, so that outside the rim no grid of cells shows.
TEST_P(BoardAtWidth, EndsWithItsRimInsideTheScreen) {
  const auto [width, level] = GetParam();
  // Set before the level starts, so that the board is laid out for this width.
  engine::Screen::SetSize(width, 960);
  StartGame();
  StartLevel(level);
  const Board& board = *GameManager::Board();
  drive::AwaitInput(board);

  const engine::Box screen = engine::Camera::MainView().WorldBox();
  const engine::Box rim = board.Host().Find("BoardRim/Frame")->Get<engine::SpriteRenderer>()->WorldBox();
  EXPECT_GE(rim.min.x, screen.min.x);
  EXPECT_LE(rim.max.x, screen.max.x);
  EXPECT_GE(rim.min.y, screen.min.y) << "the bottom of the rim lies below the screen";
  EXPECT_LE(rim.max.y, screen.max.y);

  const auto cell = [](const engine::Object& tile) { return tile.Find("Sprite")->Get<engine::SpriteRenderer>(); };
  for (const engine::Ref<Tile>& tile : board.Tiles()) {
    const engine::Box box = cell(tile->Host())->WorldBox();
    // The intersection equals the cell's own box just when the cell lies wholly inside the rim.
    EXPECT_EQ(rim.Intersection(box), box) << tile->Host().Name() << " lies outside the rim";
  }
  constexpr float Faint = 0.3f;
  // The grid's own cells are fully opaque, which sets them apart from the padding checked next.
  EXPECT_EQ(cell(board.GetTile(0, 0)->Host())->GetColor().a, 1);
  int padding = 0;
  for (const auto& tile : board.Host().Find("Tiles")->Children()) {
    if (tile->Name() != "Tile_Padding") continue;
    ++padding;
    EXPECT_LT(cell(*tile)->GetColor().a, Faint);
    if (const auto block = tile->Get<Tile>()->stone) EXPECT_LT(block->Renderer()->GetColor().a, Faint);
  }
  // Without any padding the loop above would check nothing and still pass.
  EXPECT_GT(padding, 0);
}

// A phone of 9:19.5, the laid-out width and a tablet's; island 1's lair, seven by seven, and a low board of island 6.
INSTANTIATE_TEST_SUITE_P(Widths, BoardAtWidth,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(8, 41)));

}  // namespace
}  // namespace test
