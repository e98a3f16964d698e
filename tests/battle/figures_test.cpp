#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "board/board.h"
#include "drive/autoplay.h"
#include "drive/board_play.h"
#include "driver/driver.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/config.h"
#include "game_support/game_support.h"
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

  static engine::Box BarOf(const Hero& hero) { return hero.Host().Find("View/Canvas/Bar")->Rect().WorldBox(); }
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
    const engine::Box armor = hero->Host().Find("View/Canvas/Bar/Armor")->Rect().WorldBox();
    EXPECT_GT(armor.min.y, rimTop) << hero->Host().Name();
  }
}

// Boards of five, six and seven rows: a level of the second island, the first level and the first lair.
INSTANTIATE_TEST_SUITE_P(Widths, HeroesOverTheBoard,
                         testing::Combine(testing::Values(440, 540, 720), testing::Values(14, 1, 8)));

using BossUnderItsBar = FiguresAtWidth;

// A dragon at rest stands whole under its name and its health bar: its head, crown or crest reaches no higher than the
// foot of either.
TEST_P(BossUnderItsBar, KeepsItsHeadClearOfItsNameAndBar) {
  Battle& battle = *GameManager::Battle();
  while (battle.currentWave + 1 < std::ssize(battle.enemies)) {
    const int wave = battle.currentWave;
    battle.ForceKillWave();
    driver::Wait(12);
    ASSERT_NE(battle.currentWave, wave) << "the wave outlived its kill";
    drive::Bot::AwaitTurn();
  }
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
