#include <gtest/gtest.h>

#include "battle/battle.h"
#include "board/board.h"
#include "drive/autoplay.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "engine/core/random.h"
#include "flow/game_manager.h"
#include "model/player.h"

namespace test {
namespace {

using game::GameManager;

/// Battles in a shard; each shard is a test of its own, so that the sanitizers' run stays short per process.
constexpr int BattlesInAShard = 12;
/// The levels fought: the first two islands, whose foes and blocks the rest combine.
constexpr int Levels = 16;
/// The longest stretch of frames played before a quit or a retry.
constexpr int LongestStretch = 900;

/// Fights to the end and counts the turns that end: never more than the chains drawn. A hanging turn is the bot's to
/// report; the chain that ends the level, and one that a converter voids, end no turn.
void FightCountingTurns(drive::Bot& bot) {
  int ended = 0;
  const engine::Subscription turns =
      GameManager::Board()->OnCurrentTurnEnded.Add(GameManager::Board(), [&] { ++ended; });
  const int before = bot.Turns();
  bot.Fight();
  EXPECT_LE(ended, bot.Turns() - before);
}

/// Plays for a while, then leaves the level in the middle of whatever is happening.
void PlayAndLeave(drive::Bot& bot, engine::RandomSource& random) {
  const int frames = random.Range(0, LongestStretch);
  for (int frame = 0; frame < frames && !GameManager::Battle()->HasEnded(); ++frame) {
    if (!GameManager::Board()->Paused() && !GameManager::Board()->Moving() && random.Value() < 0.05f) {
      bot.Move();
    } else {
      driver::Step();
    }
  }
  GameManager::StopLevel(false, random.Value() < 0.5f);
}

class SeededBattles : public testing::TestWithParam<int> {};

TEST_P(SeededBattles, EveryTurnEndsOnceAndLeavingOrRetryingAtAnyFrameIsClean) {
  engine::RandomSource random(GetParam());
  drive::StartGame([](game::model::Player& player) { player.Diamonds = 0; });
  drive::Bot bot;
  for (int battle = 0; battle < BattlesInAShard; ++battle) {
    const int level = 1 + random.Range(0, Levels);
    SCOPED_TRACE("battle " + std::to_string(battle) + " on level " + std::to_string(level));
    drive::StartLevel(level);
    if (battle % 3 == 0) {
      FightCountingTurns(bot);
      GameManager::StopLevel(false, false);
    } else {
      PlayAndLeave(bot, random);
      // A retry comes straight after, while the old level may still be fading out.
      if (battle % 3 == 2) driver::Step(random.Range(0, 30));
    }
    driver::Wait(2);
    ASSERT_FALSE(GameManager::Battle()) << "the level outlived its stop";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededBattles, testing::Range(1, 21));

}  // namespace
}  // namespace test
