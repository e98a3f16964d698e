/*
 * Checks the booster rules and the win streak by driving a running game and reading back the
 * booster manager, the board and the player. The board tests draw a small level, ask whether a
 * booster can be thrown, throw it and look at the tiles; the others start the game with a prepared
 * player and work on the manager alone. The state they share is the player's: streak level and
 * dates, won levels and booster stock. That state is mostly set in the callback given to the
 * start, so that it is in place before the game reads it.
 */
#include "arena.h"
#include "battle/boosters/booster_manager.h"
#include "board/objects/stone.h"
#include "engine/core/clock.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/mersenne_twister.h"
#include "meta/win_streak/win_streak_popup_content_view.h"
#include "model/booster.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace test {
namespace {

using namespace game;

constexpr int Rocket = 1;
constexpr int Earthquake = 2;
constexpr int MegaGem = 3;

BoosterManager& Boosters() { return *GameManager::BoosterManager(); }

// Starts the streak a minute in the past, because a start that lies ahead of the clock counts as
// nonsense and ends the streak. The expiry is counted from that start, so a minute less than the
// full duration is left.
void StartStreak(model::Player& player, int level) {
  player.WinStreakLevel = level;
  player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(-60);
  player.WinStreakExpireTime = player.WinStreakStartTime.AddSeconds(Config::WinStreakDurationSeconds);
}

// A won level in the progress turns a later game of it into a replay, and also decides which
// features are open.
void Win(model::Player& player, int levelID) {
  const auto level = model::Make<model::Level>();
  level->ID = levelID;
  level->Won = true;
  player.Progress[levelID] = level;
}

/// A level on a board of its own.
class BoosterBoard : public Arena {
 protected:
  // Hides the fixture's own version and fixes the wave: a foe with 1000 health, which adds no
  // attack of its own.
  static void StartOn(const std::string& drawing, const drive::Preparation& prepare = {}) {
    Arena::StartOn(drawing, "waves: [[{monster: 1, health: 1000}]]", prepare);
  }
  // Row 0 is the bottom row, the last one in the drawing.
  static Tile& At(int x, int y) { return *GameManager::Board()->GetTile(x, y); }
};

// Goes from id to stone type and back, so a type shared by two boosters or a missing template
// fails here.
TEST(BoosterCatalogue, EveryBoosterInPlayHasADefinitionAndThrowsABoosterStone) {
  StartGame();
  ASSERT_EQ(Boosters().AvailableBoosters.size(), Config::ActiveBoosters.size());
  for (const int id : Config::ActiveBoosters) {
    const auto definition = GameManager::BoosterWithID(id);
    ASSERT_TRUE(definition) << id;
    const StoneType type = Boosters().GetBoosterStoneType(id);
    EXPECT_TRUE(StoneTypeExt::IsBooster(type)) << id;
    EXPECT_EQ(Boosters().GetBoosterIdentifier(type), id);
    EXPECT_EQ(Boosters().GetBoosterStoneAssetName(type), definition->stoneTemplate);
    EXPECT_TRUE(ContentManager::GetTemplate<Stone>(definition->stoneTemplate)) << id;
  }
  // An unknown id or a plain stone gets a neutral answer instead of an error, and callers can test
  // for it.
  EXPECT_EQ(Boosters().GetBoosterStoneType(99), StoneType::Empty);
  EXPECT_EQ(Boosters().GetBoosterIdentifier(StoneType::Normal), -1);
  EXPECT_EQ(Boosters().GetBoosterStoneAssetName(StoneType::Normal), "");
  EXPECT_FALSE(Boosters().GetBoosterDefinition(StoneType::Normal));
}

// At streak level 2 only the earthquake is free and gold is multiplied by 1.3. The level has not
// been won yet, which both benefits need.
TEST_F(BoosterBoard, AStreakMakesOneBoosterFreeAndRaisesTheGoldOnlyOnANewLevel) {
  StartOn("r r r r r\ng g g g g", [](model::Player& player) { StartStreak(player, 2); });
  EXPECT_TRUE(Boosters().PlayerFreeBoosterForCurrentGameLevel(Earthquake));
  EXPECT_FALSE(Boosters().PlayerFreeBoosterForCurrentGameLevel(Rocket));
  EXPECT_FLOAT_EQ(Boosters().WSBonusGoldMultiplier(), 1.3f);
  EXPECT_TRUE(Boosters().IsWSBonusActiveForCurrentGameLevel());
}

// The streak is the same as in the test before, but the level is already won: nothing is free and
// the multiplier falls back to 1.
TEST_F(BoosterBoard, AReplayGetsNeitherFreeBoostersNorTheGoldBonus) {
  StartOn("r r r r r\ng g g g g", [](model::Player& player) {
    StartStreak(player, 2);
    Win(player, LevelID);
  });
  EXPECT_FALSE(Boosters().PlayerFreeBoosterForCurrentGameLevel(Earthquake));
  EXPECT_FLOAT_EQ(Boosters().WSBonusGoldMultiplier(), 1);
}

TEST_F(BoosterBoard, WithNoPairToLengthenABoosterNeedsMorePlainStonesThanAChain) {
  // The bomb begins the only chain; the blue pair has no free neighbour.
  StartOn("r| r r # b b");
  // Four plain stones, two red and two blue, are enough. With no tile beside a usable pair the
  // list of locations stays unset although the answer is yes.
  EXPECT_TRUE(Boosters().CanSpawnBoosterOnBoard(Rocket));
  EXPECT_FALSE(Boosters().possibleBoosterLocations);
  ASSERT_TRUE(Boosters().SpawnBoosterOnBoard({0, 6}, Rocket, false));
  // Without a list the landing tile is not fixed, so the test counts the tiles that hold the
  // booster instead of naming one.
  const auto landed = std::ranges::count_if(GameManager::Board()->Tiles(), [](const auto& tile) {
    return tile->HasStoneOfType(Boosters().GetBoosterStoneType(Rocket));
  });
  EXPECT_EQ(landed, 1);

  // Three plain stones are left.
  EXPECT_FALSE(Boosters().CanSpawnBoosterOnBoard(Rocket));
  // An id that no booster has is refused too.
  EXPECT_FALSE(Boosters().CanSpawnBoosterOnBoard(99));
}

TEST_F(BoosterBoard, ABoosterLandsBesideAPairWhereNoWallStandsBetween) {
  StartOn("p| p p # g\n# # # # #\nb g r r> y");
  int spawned = 0;
  Boosters().eventBoosterSpawnedOnBoard.Listen(&Boosters(), [&](int id) { spawned = id; });
  // The question fills the list of locations as it answers, so it has to be asked before the list
  // is read.
  ASSERT_TRUE(Boosters().CanSpawnBoosterOnBoard(MegaGem));
  ASSERT_TRUE(Boosters().possibleBoosterLocations);
  ASSERT_EQ(Boosters().possibleBoosterLocations->size(), 1u);
  // The red pair lies at x 2 and 3 of the bottom row. The tile at x 1 is open to it, while the
  // yellow stone at x 4 is cut off by the wall, so one location remains.
  EXPECT_EQ(Boosters().possibleBoosterLocations->front().Get(), &At(1, 0));

  ASSERT_TRUE(Boosters().SpawnBoosterOnBoard({0, 6}, MegaGem, false));
  EXPECT_EQ(At(1, 0).stone->type, Boosters().GetBoosterStoneType(MegaGem));
  EXPECT_EQ(spawned, MegaGem);
}

TEST_F(BoosterBoard, WithNoFreeTileNothingIsThrownAndNothingAnnounced) {
  StartOn("r r r # #");
  int spawned = 0;
  Boosters().eventBoosterSpawnedOnBoard.Listen(&Boosters(), [&] { ++spawned; });
  // Holding the chain takes all three stones, and the other two cells have none to offer.
  drive::HoldChain(*GameManager::Board(), {{0, 0}, {1, 0}, {2, 0}});
  // The throw reports failure, and the event must stay silent, since listeners take it as a
  // booster that has landed.
  EXPECT_FALSE(Boosters().SpawnBoosterOnBoard({0, 6}, Rocket, false));
  EXPECT_EQ(spawned, 0);
}

TEST(WinStreak, RisesToItsTopAndEndsWhenItsTimeIsUpOrItsDatesMakeNoSense) {
  StartGame([](model::Player& player) { StartStreak(player, 1); });
  BoosterManager& boosters = Boosters();
  boosters.IncreaseWinStreakLevel();
  EXPECT_EQ(boosters.WinStreakLevel(), 2);
  // Level 2 goes to 3, and the next increase leaves it at 3, the top.
  boosters.IncreaseWinStreakLevel();
  boosters.IncreaseWinStreakLevel();
  EXPECT_EQ(boosters.WinStreakLevel(), 3);
  // The streak began with a minute already gone, yet the full duration is left to within a second:
  // an increase also restarts the clock.
  EXPECT_NEAR(boosters.WinStreakExpirationInSeconds(), Config::WinStreakDurationSeconds, 1);

  boosters.UpdateTimeWinStreak();
  EXPECT_TRUE(boosters.HasWinStreak());
  model::Player& player = *GameManager::Player();
  // Expired by one second. The streak ends at the next update, and the time left reads 0 instead
  // of a negative number.
  player.WinStreakExpireTime = engine::Clock::UtcNow().AddSeconds(-1);
  boosters.UpdateTimeWinStreak();
  EXPECT_FALSE(boosters.HasWinStreak());
  EXPECT_EQ(boosters.WinStreakExpirationInSeconds(), 0);

  StartStreak(player, 2);
  // The start now lies a minute ahead while the expiry is still to come, so only the order of the
  // dates can end the streak. Level and expiry are both cleared.
  player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(60);
  boosters.UpdateTimeWinStreak();
  EXPECT_EQ(player.WinStreakLevel, 0);
  EXPECT_FALSE(DateTimeExtensions::IsValid(player.WinStreakExpireTime));
}

TEST(WinStreak, ItsPopupComesOnceForEachLevelAndNotAgainAtTheTop) {
  StartGame([](model::Player& player) { StartStreak(player, 2); });
  PopupManager& popups = *GameManager::PopupManager();
  const auto shown = [&] { return static_cast<bool>(popups.Host().GetInChildren<WinStreakPopupContentView>()); };
  // Asks for the popup and tells whether it came. Popups are dismissed and given a second to
  // leave, or the next call would find the old one and report it as new.
  const auto present = [&] {
    Boosters().PresentWinStreakPopup();
    const bool came = driver::StepUntil(shown, 3);
    popups.DismissAllPopups();
    driver::Wait(1);
    return came;
  };
  EXPECT_TRUE(present());
  EXPECT_FALSE(present());
  Boosters().IncreaseWinStreakLevel();
  EXPECT_TRUE(present());
  // The level is already 3 and stays there, so there is no new level to show.
  Boosters().IncreaseWinStreakLevel();
  EXPECT_FALSE(present());
  EXPECT_EQ(Boosters().WinStreakLevel(), 3);
}

TEST(WinStreak, OpensBoostersAndItsButtonFromTheNinthLevelWon) {
  StartGame([](model::Player& player) { Win(player, 8); });
  EXPECT_FALSE(BoosterManager::IsBoosterEnabledForLastGameLevel());
  EXPECT_FALSE(BoosterManager::IsWSMapButtonEnabledForLastGameLevel());
  EXPECT_FALSE(BoosterManager::IsWSIncrementEnabledForGameLevel(8));
  // The increment goes by the level being played, so level 9 already counts while level 8 is the
  // last one won. Boosters and the map button wait until 9 is won.
  EXPECT_TRUE(BoosterManager::IsWSIncrementEnabledForGameLevel(9));
  Win(*GameManager::Player(), 9);
  EXPECT_TRUE(BoosterManager::IsBoosterEnabledForLastGameLevel());
  EXPECT_TRUE(BoosterManager::IsWSMapButtonEnabledForLastGameLevel());
}

TEST(WinStreak, GivesTheBoostersOfItsLevel) {
  StartGame([](model::Player& player) { StartStreak(player, 2); });
  // The offer adds to the stock: one earthquake from none, and no rocket at level 2.
  Boosters().OfferWinStreakBoosters();
  EXPECT_EQ(Boosters().PlayerBoosterCount(Earthquake), 1);
  EXPECT_EQ(Boosters().PlayerBoosterCount(Rocket), 0);
  EXPECT_EQ(Boosters().GetBoostersForLevel().size(), 2u);
}

TEST(ActiveBoosters, OnlyStockedOrFreeOnesAreActivatedAndTheLevelsEndTakesThem) {
  StartGame([](model::Player& player) { player.Boosters[Earthquake] = 2; });
  BoosterManager& boosters = Boosters();
  // Of these five calls two take effect. The rocket is neither stocked nor free, the second
  // earthquake is already active, and 99 is no booster; the mega gem needs no stock because it is
  // free.
  boosters.ActivateBooster(Rocket, false);
  boosters.ActivateBooster(Earthquake, false);
  boosters.ActivateBooster(Earthquake, false);
  boosters.ActivateBooster(MegaGem, true);
  boosters.ActivateBooster(99, true);
  ASSERT_EQ(boosters.ActiveBoosters.size(), 2u);
  boosters.DeActivateBooster(MegaGem);

  boosters.ConsumeActiveBoosters();
  EXPECT_TRUE(boosters.ActiveBoosters.empty());
  // One of the two earthquakes is spent. Consuming also empties the active list, so a second call
  // takes nothing more.
  EXPECT_EQ(boosters.PlayerBoosterCount(Earthquake), 1);
  boosters.ConsumeActiveBoosters();
  EXPECT_EQ(boosters.PlayerBoosterCount(Earthquake), 1);
}

TEST(BoosterStoneSchedule, EachActiveBoosterGetsAnIndexInItsRangeApartFromTheOthers) {
  StartGame([](model::Player& player) {
    StartStreak(player, 3);
    for (const int id : Config::ActiveBoosters) player.Boosters[id] = 1;
  });
  BoosterManager& boosters = Boosters();
  // With nothing activated there is no stone to name, and the result is empty.
  EXPECT_EQ(boosters.GetRandomActiveBoosterStone(), "");
  for (const int id : Config::ActiveBoosters) boosters.ActivateBooster(id, false);

  // The indexes are drawn at random, so twenty fixed seeds try many draws and still fail the same
  // way each time.
  for (int seed = 0; seed < 20; ++seed) {
    MersenneTwister::seed(seed);
    boosters.GenerateBoosterStoneProductionIndexes();
    std::vector<std::pair<int, std::string>> scheduled;
    for (int request = 0; request <= Config::BoosterMaxTileGeneratorIndex.back(); ++request) {
      // The question concerns the current request, so it comes before the counter moves on; the
      // other way round each index would be off by one.
      if (boosters.ShouldProduceABoosterStone())
        scheduled.emplace_back(request, boosters.GetRandomActiveBoosterStone());
      boosters.IncrementBoosterStoneRequest();
    }
    // Stops here on a wrong count, because the loop below uses the position to index the ranges
    // and the active boosters.
    ASSERT_EQ(scheduled.size(), 3u) << seed;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
      EXPECT_GE(scheduled[i].first, Config::BoosterMinTileGeneratorIndex[i]);
      EXPECT_LE(scheduled[i].first, Config::BoosterMaxTileGeneratorIndex[i]);
      // The stones come in the order of activation, the first booster in the first range and so
      // on.
      EXPECT_EQ(scheduled[i].second, boosters.ActiveBoosters[i]->Definition()->stoneTemplate);
      if (i > 0) EXPECT_GT(scheduled[i].first - scheduled[i - 1].first, Config::BoosterMinSpaceBetweenTileGeneration);
    }
  }
}

}  // namespace
}  // namespace test
