#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "board/tile.h"
#include "board/tile_generator.h"
#include "drive/autoplay.h"
#include "drive/board_play.h"
#include "driver/driver.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "foundation/config/config.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/player_manager.h"

namespace test {
namespace {

using namespace game;

/// A width of the screen and a level, played with a team of five.
class FiguresAtWidth : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    const auto [width, level] = GetParam();
    engine::Screen::SetSize(width, 960);
    StartGame();
    for (const int id : {7, 13}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
    StartLevel(level);
    drive::AwaitInput(*GameManager::Board());
  }
  void TearDown() override { engine::Screen::Reset(); }

  static engine::Box BarOf(const Hero& hero) { return hero.Host().Find("Badge/Bar")->Rect().WorldBox(); }

  static void SkipToLastWave() {
    Battle& battle = *GameManager::Battle();
    while (battle.currentWave + 1 < std::ssize(battle.enemies)) {
      const int wave = battle.currentWave;
      battle.ForceKillWave();
      driver::Wait(12);
      ASSERT_NE(battle.currentWave, wave) << "the wave outlived its kill";
      drive::Bot::AwaitTurn();
    }
  }
};

using HeroesOverTheBoard = FiguresAtWidth;

// Each hero's health bar, and the armour bar over it, ends above the board's rim, whatever the board's height.
TEST_P(HeroesOverTheBoard, KeepTheirBarsOffTheRim) {
  const Battle& battle = *GameManager::Battle();
  const Board& board = *GameManager::Board();
  ASSERT_EQ(battle.heroes.size(), 5u);
  const float rimTop = board.Host().Find("BoardRim/Frame")->Get<engine::SpriteRenderer>()->WorldBox().max.y;
  for (const auto& hero : battle.heroes) {
    EXPECT_GT(BarOf(*hero).min.y, rimTop + 0.05f) << hero->Host().Name() << " on a board " << board.Height() << " high";
    const engine::Box armor = hero->Host().Find("Badge/Bar/Armor")->Rect().WorldBox();
    EXPECT_GT(armor.min.y, rimTop) << hero->Host().Name();
  }
}

// Boards of five, six and seven rows: a level of the second island, the first level and the first lair.
INSTANTIATE_TEST_SUITE_P(Widths, HeroesOverTheBoard,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(14, 1, 8)));

using HeroesInARow = FiguresAtWidth;

// The five stands lie apart and inside the screen; a hero at either end that grows for a chain keeps its health bar on
// the screen.
TEST_P(HeroesInARow, StandApartAndKeepTheirBarsOnTheScreenWhileTheyGrow) {
  const Battle& battle = *GameManager::Battle();
  const Board& board = *GameManager::Board();
  ASSERT_EQ(battle.heroes.size(), 5u);
  const engine::Box screen = engine::Camera::MainView().WorldBox();
  const auto stand = [](const Hero& hero) {
    return hero.Host().Find("View/Platform")->Get<engine::SpriteRenderer>()->WorldBox();
  };
  for (std::size_t i = 0; i < battle.heroes.size(); ++i) {
    const engine::Box box = stand(*battle.heroes[i]);
    EXPECT_GT(box.min.x, screen.min.x) << i;
    EXPECT_LT(box.max.x, screen.max.x) << i;
    if (i > 0) EXPECT_LT(stand(*battle.heroes[i - 1]).max.x, box.min.x) << i << " stands on its neighbour's stand";
  }

  for (const auto& end : {battle.heroes.front(), battle.heroes.back()}) {
    SCOPED_TRACE(end->Host().Name());
    // Any chain the board holds, in the colour of the hero at this end.
    const auto chains = drive::PossibleChains(board, engine::Random());
    ASSERT_FALSE(chains.empty());
    for (const IntPosition cell : chains.front()) {
      Tile& tile = *board.GetTile(cell);
      tile.stone->Remove(RMFlags::Immediately, -1);
      TileGenerator::NewStone(tile, StoneType::Normal, end->color, end->color);
    }
    drive::HoldChain(board, chains.front());
    driver::Wait(0.5f);
    EXPECT_GT(end->Host().Find("View")->LocalScale().x, 1.2f) << "the hero did not grow";
    const engine::Box bar = BarOf(*end);
    EXPECT_GE(bar.min.x, screen.min.x);
    EXPECT_LE(bar.max.x, screen.max.x);
    driver::Release();
    drive::AwaitInput(board);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, HeroesInARow,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(1, 14)));

using HelpOfAFoeThatNeverAttacks = FiguresAtWidth;

// The hoarder's bubble stands whole on the screen, beside it, with its tail on the side that faces it.
TEST_P(HelpOfAFoeThatNeverAttacks, StandsOnTheScreenAndPointsAtItsSpeaker) {
  Battle& battle = *GameManager::Battle();
  battle.ForceKillWave();
  engine::Ref<WhiteBoxOverlay> help;
  ASSERT_TRUE(driver::StepUntil([&] {
    return battle.currentWave == 1 && (help = battle.GetCurrentEnemy()->Host().GetInChildren<WhiteBoxOverlay>());
  }));
  ASSERT_TRUE(driver::StepUntil([&] { return help->Host().LocalScale().x == 1; }));
  const engine::Box screen = engine::Camera::MainView().WorldBox();
  const engine::Box box = help->Rect().WorldBox();
  EXPECT_EQ(screen.Intersection(box), box) << "the bubble runs off the screen";
  const engine::Box tail = help->Host().Find("Pointer")->Rect().WorldBox();
  const float speaker = battle.GetCurrentEnemy()->Host().Position().x;
  EXPECT_LT(speaker, box.min.x) << "the bubble stands beside its speaker";
  EXPECT_LT(tail.min.x, box.min.x) << "the tail stands out of the side that faces the speaker";
  EXPECT_GT(tail.Center().y, box.min.y);
  EXPECT_LT(tail.Center().y, box.max.y);
}

// The first island's hoarder, in the second wave of its seventh level.
INSTANTIATE_TEST_SUITE_P(Widths, HelpOfAFoeThatNeverAttacks,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(7)));

/// Where a label's characters put ink, in screen points, whichever canvas or camera draws it.
engine::Box InkOnScreen(const engine::Label& label) {
  const engine::Canvas* canvas = engine::Canvas::Of(label.Host());
  const engine::Affine toScreen = (canvas ? canvas->View() : engine::Camera::MainView()).WorldToScreenMatrix();
  const engine::Affine& world = label.Host().WorldMatrix();
  const engine::Affine combined{toScreen.Vector(world.x), toScreen.Vector(world.y), toScreen.Point(world.origin)};
  return combined.Bounds(label.InkBounds());
}

/// The texts of the battle that show, but `except`.
std::vector<engine::Ref<engine::Label>> ShownTexts(const engine::Label& except) {
  std::vector<engine::Ref<engine::Label>> shown;
  const Battle& battle = *GameManager::Battle();
  // The enemies stand on their islands in the backdrop, away from the battle's own objects.
  std::vector<const engine::Object*> roots{&battle.Host()};
  for (const auto& enemy : battle.CurrentEnemies()) roots.push_back(&enemy->Host());
  for (const engine::Object* root : roots) {
    for (const auto& label : root->GetAllInChildren<engine::Label>()) {
      if (&*label == &except || label->Text().empty() || !driver::IsVisible(label->Host())) continue;
      if (!InkOnScreen(*label).IsEmpty()) shown.push_back(label);
    }
  }
  return shown;
}

/// The texts that `label` lies on, each with where.
std::string TextsUnder(const engine::Label& label) {
  std::string found;
  const engine::Box ink = InkOnScreen(label);
  for (const auto& other : ShownTexts(label)) {
    const engine::Box both = ink.Intersection(InkOnScreen(*other));
    if (both.IsEmpty() || both.Size().x < 1 || both.Size().y < 1) continue;
    found += " \"" + other->Text() + "\" (" + other->Host().Path() + ")";
  }
  return found;
}

using ChainCount = FiguresAtWidth;

// A long chain's count, as it pulses and jumps while the chain is drawn, lies on none of the battle's other texts: the
// name, health and turns of one enemy, of a boss or of two side by side, the heroes' numbers, the top bar's.
TEST_P(ChainCount, LiesOnNoOtherText) {
  Battle& battle = *GameManager::Battle();
  const Board& board = *GameManager::Board();
  ASSERT_NO_FATAL_FAILURE(SkipToLastWave());
  const StoneColor color = battle.heroes.front()->color;
  // Eighteen stones, back and forth over the top rows.
  constexpr int Length = 18;
  drive::Cells chain;
  for (int row = 0; std::ssize(chain) < Length && row < board.Height(); ++row) {
    for (int step = 0; step < board.Width() && std::ssize(chain) < Length; ++step) {
      const IntPosition cell{row % 2 == 0 ? step : board.Width() - 1 - step, board.Height() - 1 - row};
      Tile& tile = *board.GetTile(cell);
      ASSERT_TRUE(tile.stone) << cell.x << "," << cell.y;
      tile.stone->Remove(RMFlags::Immediately, -1);
      TileGenerator::NewStone(tile, StoneType::Normal, color, color);
      chain.push_back(cell);
    }
  }
  drive::HoldChain(board, chain);
  const engine::Label& count = *battle.GetTopBar()->comboLabel;
  ASSERT_EQ(count.Text(), "x18");
  // Longer than a pulse and the jump.
  for (int frame = 0; frame < 40; ++frame) {
    driver::Step();
    const std::string under = TextsUnder(count);
    ASSERT_TRUE(under.empty()) << "the count lies on" << under;
  }
  driver::Release();
}

INSTANTIATE_TEST_SUITE_P(Widths, ChainCount,
                         testing::Combine(testing::Values(440, 480, 540, 600, 660, 720), testing::Values(2, 8, 50)));

using BossUnderItsBar = FiguresAtWidth;

// A dragon at rest stands whole under its name and its health bar: its head, crown or crest reaches no higher than the
// foot of either.
TEST_P(BossUnderItsBar, KeepsItsHeadClearOfItsNameAndBar) {
  Battle& battle = *GameManager::Battle();
  ASSERT_NO_FATAL_FAILURE(SkipToLastWave());
  const Enemy& boss = *battle.GetCurrentEnemy();
  const engine::Skeleton& skeleton = *boss.Host().GetInChildren<engine::Skeleton>();
  const engine::Box figure = skeleton.Host().WorldMatrix().Bounds(skeleton.LocalBox());
  const engine::Box bar = boss.Host().Find("View/Canvas/Bar")->Rect().WorldBox();
  const engine::Box name = boss.Host().Find("View/Canvas/Name")->Rect().WorldBox();
  EXPECT_LT(figure.max.y, bar.min.y) << "the top of the figure lies under the bar";
  EXPECT_LT(figure.max.y, name.min.y) << "the top of the figure lies under the name";
  EXPECT_LT(bar.max.y, engine::Camera::MainView().WorldBox().max.y);
}

std::vector<int> Lairs() {
  std::vector<int> lairs;
  for (int island = 1; island <= Config::NumIslands; ++island) lairs.push_back(island * Config::NumLevelPerIsland);
  return lairs;
}

INSTANTIATE_TEST_SUITE_P(Widths, BossUnderItsBar,
                         testing::Combine(testing::Values(440, 720), testing::ValuesIn(Lairs())));

}  // namespace
}  // namespace test
