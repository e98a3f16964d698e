/*
 * Tests the small building blocks under the game: random numbers, containers, ranges, the clock,
 * text helpers, delayed actions and the object pool. Many expectations fix exact results, such as
 * the order of random draws or the direction of rounding, so a change that looks harmless can
 * break them. The random generator, the input switch and the clock's offset are shared by the
 * whole program, so the order of calls within a test matters.
 */
#include <set>

#include "backend/native/native.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/dictionaries.h"
#include "foundation/core/int_position.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/random_utils.h"
#include "foundation/core/range.h"
#include "foundation/core/stack.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "model/chest_open_result.h"
#include "support/debug_build.h"
#include "support/support.h"

namespace game {
namespace {

using engine::Object;
using testing::ElementsAre;

TEST(MersenneTwister, GivesThePublishedSequence) {
  const auto three = [] {
    // Values in braces are evaluated from left to right, so the array holds the draws in order.
    return std::array{MersenneTwister::generate(), MersenneTwister::generate(), MersenneTwister::generate()};
  };
  MersenneTwister::seed(5489);
  // With the bounds reversed the first one is returned. The sequence checked next starts at its
  // first value, so no draw was used up.
  EXPECT_EQ(MersenneTwister::generate_uniformi(7, 3), 7) << "and takes no draw";
  EXPECT_THAT(three(), ElementsAre(3499211612, 581869302, 3890346734));
  // Only the low 32 bits of the seed count, so this equals the seed 1337.
  MersenneTwister::seed(1337 - (std::int64_t{1} << 32));
  EXPECT_THAT(three(), ElementsAre(1125387415, 2407456957, 681542492));

  MersenneTwister::seed(5489);
  // The first draw is scaled and not taken modulo: 3499211612 / 2^32 is about 0.8147, times 100
  // gives 81.47, and cut and added to 1 that is 82.
  EXPECT_EQ(MersenneTwister::generate_uniformi(1, 100), 82);
}

TEST(MersenneTwister, SeedsItselfWith1337AtItsFirstDraw) {
  // A range of one value takes no draw either, so the generator is still unseeded when the next
  // line draws.
  EXPECT_EQ(MersenneTwister::generate_uniformi(5, 5), 5);
  EXPECT_EQ(MersenneTwister::generate(), 1125387415);
  EXPECT_EQ(MersenneTwister::generate(), 2407456957);
}

TEST(RandomUtils, AvoidsRepeatsOnlyAmongThreeColoursOrMore) {
  const auto repeats = [](StoneColor mask) {
    int count = 0;
    StoneColor last = StoneColor::Null;
    StoneColor seen = StoneColor::Null;
    for (int i = 0; i < 200; ++i) {
      const StoneColor color = RandomUtils::GenerateColorMask(mask);
      // Compares each colour with the one before it and remembers it in the same step.
      count += std::exchange(last, color) == color;
      seen |= color;
    }
    EXPECT_EQ(seen, mask);
    return count;
  };
  EXPECT_GT(repeats(StoneColor::Blue | StoneColor::Red), 0);
  EXPECT_EQ(repeats(StoneColor::Green | StoneColor::Yellow | StoneColor::Orange), 0);
}

TEST(CritPRNG, ChanceGrowsWithEachMissAndFallsBack) {
  CritPRNG crits(0.25f);
  std::set<int> gaps;
  for (int i = 0, gap = 1; i < 1000; ++i, ++gap) {
    // The gap counts the strikes since the last critical one. It goes back to 0 here, and the loop
    // raises it to 1 for the next strike.
    if (crits.IsCriticalStrike()) gaps.insert(std::exchange(gap, 0));
  }
  // From a chance of 0.25 the fourth strike at the latest is critical, and each shorter gap turns
  // up as well.
  EXPECT_THAT(gaps, ElementsAre(1, 2, 3, 4));
}

TEST(Stack, KeepsItsSlotsAndRefusesMisuse) {
  container::Stack<int> stack(3);
  for (int value : {1, 2, 3, 4}) stack.Push(value);
  // The fourth value does not fit into 3 slots, so the capacity doubles.
  EXPECT_EQ(stack.Capacity(), 6);
  stack.Reverse();
  stack.Reset();
  // Reversed, the slots hold 4, 3, 2, 1. Reset only sets the length back, so slot 2 can still be
  // read, and after ResetTo(2) the top is slot 1 with the value 3.
  EXPECT_EQ(stack.At(2), 2);
  EXPECT_THROW(stack.Pop(), std::out_of_range);
  EXPECT_THROW(stack.Peek(), std::out_of_range);
  stack.ResetTo(2);
  EXPECT_EQ(stack.Pop(), 3);

  stack.ResetTo(7);
  EXPECT_EQ(stack.Length(), 7) << "a length is not checked when it is set";
  EXPECT_THROW(stack.Push(5), std::out_of_range);
  EXPECT_THROW(stack.Reverse(), std::out_of_range);
  EXPECT_EQ(container::Stack<int>().Length(), -1);
}

TEST(IntPosition, HashesToTheSumOfItsCoordinates) {
  EXPECT_EQ(IntPosition(2, 5).GetHashCode(), 7);
  EXPECT_EQ(IntPosition(5, 2).GetHashCode(), 7);
  EXPECT_EQ(IntPosition::Invalid.GetHashCode(), -2);
  // The sum wraps around on overflow instead of failing.
  EXPECT_EQ(IntPosition(INT32_MAX, 1).GetHashCode(), INT32_MIN);
}

TEST(IntRange, ParsesAndScales) {
  // The first line that is a range as a whole counts, so x is passed over and 1-2 is not reached.
  EXPECT_EQ(IntRange::FromString("x\n10 - 20\n1-2"), IntRange(10, 20));
  // The x at its end disqualifies the first line, so its oversized number is never converted. In
  // the accepted range of the check below, such a number throws.
  EXPECT_EQ(IntRange::FromString("99999999999 - 1 x\n10\t-\n20"), IntRange(10, 20)) << "white space spans lines";
  for (const char* bad : {"", "-5 - 3", "1.5 - 2", " 1-2", "1-2 ", "1-2\r\n", "1 - 2 - 3"}) {
    EXPECT_FALSE(IntRange::FromString(bad)) << bad;
  }
  EXPECT_THROW(IntRange::FromString("1-99999999999"), std::out_of_range);
  // The exact bounds are -4.5 and 10.5, and neither is rounded away from zero.
  EXPECT_EQ(IntRange(-3, 7).ScaledCopy(1.5f), IntRange(-4, 10));
}

TEST(Dictionaries, ReportMisuse) {
  SerializableDictionary<std::string, int> map{{"b", 1}, {"a", 2}};
  // Copies the entries to lists of keys and values, from which the next call builds the map again.
  // The order of insertion survives, b before a.
  map.OnBeforeSerialize();
  map.OnAfterDeserialize();
  EXPECT_EQ(DictionaryExtensions::ToLongString(map), R"(("b":"1", "a":"2"))");
  EXPECT_EQ(Utils::DictionaryToString(map), "{ { b: 1 }, { a: 2 } }");
  // Leaves two keys with one value, which cannot be paired up.
  map.vals.pop_back();
  EXPECT_THROW(map.OnAfterDeserialize(), std::runtime_error);

  container::ReadOnlyDictionary<int, int> locked(false);
  locked.Add(1, 2);
  locked.SetIsReadOnly(true);
  EXPECT_THROW(locked.Clear(), std::logic_error);
  // Locking is final: the lock itself can no longer be taken off, though reading still works.
  EXPECT_THROW(locked.SetIsReadOnly(false), std::logic_error);
  EXPECT_EQ(locked->at(1), 2);
}

TEST(GameClock, CountsWholeSecondsAndPullsInFarDeadlines) {
  using namespace DateTimeExtensions;
  const engine::DateTime now = NowWithDelta();
  EXPECT_EQ(SecondsTill(now.AddSeconds(10.9)), 10);
  EXPECT_EQ(SecondsTill(now.AddSeconds(-5)), 0);
  // The clock may run on between the two readings, hence the tolerance.
  EXPECT_NEAR((ClampMax(now.AddHours(2), 3600) - now).TotalSeconds(), 3600, 0.001);
  EXPECT_EQ(ClampMax(now.AddSeconds(3600.5), 3600), now.AddSeconds(3600.5));
  EXPECT_TRUE(IsExpired(GetInvalid()));
  EXPECT_EQ(GetNextDayMidnight({2024, 2, 28, 23, 59}), engine::DateTime(2024, 2, 29));

  // An offset of 600 seconds puts a deadline five minutes ahead into the past, but it counts only
  // in a debug build.
  zarvo::common::Native::UptimeDelta = 600;
  EXPECT_FALSE(IsExpired(now.AddMinutes(5)));
  test::debugBuild = true;
  EXPECT_TRUE(IsExpired(now.AddMinutes(5)));
}

TEST(Utils, Numbers) {
  // As a float 1.15 lies just below its value, so cutting off the fraction would give 14.
  EXPECT_EQ(Utils::BonusMultiplierToPercent(1.15f), 15);
  // Rounds up to the next multiple, so 13.2 becomes 20 and not 10; an exact multiple stays as it
  // is.
  EXPECT_EQ(Utils::RoundTo(13.2f, 10), 20);
  EXPECT_EQ(Utils::RoundTo(7.0f, 2), 8);
  EXPECT_EQ(Utils::RoundTo(6.0f, 2), 6);
  EXPECT_THROW(Utils::RoundTo(7.5f, 0), std::invalid_argument);
  for (const auto& [color, sound] : {std::pair{StoneColor::Orange, "Destroy Turqoise"},
                                     {StoneColor::Blue, "Destroy Blue"},
                                     {StoneColor::Null, "Destroy"},
                                     {StoneColor::Red | StoneColor::Blue, "Destroy"}}) {
    // Only a single known colour adds a word; no colour or a mix of two leaves the bare name.
    EXPECT_EQ(Utils::GetColoredSound("Destroy", color), sound);
  }
  for (const auto& [value, text] : {std::pair{2.f, "2x"}, {1.3f, "1.3x"}, {1.15f, "1.15x"}}) {
    EXPECT_EQ(Utils::FormatBonusMultiplierFloat(value), text);
  }
}

TEST(Utils, ListsTheCardsOfAChest) {
  using Type = model::CardPick::CardType;
  const auto hero = model::Make<HeroDefinition>(HeroDefinition{.identifier = 3});
  const auto item = model::Make<ItemDefinition>(ItemDefinition{.identifier = 17});
  model::ChestOpenResult result;
  EXPECT_EQ(Utils::GetIDStringFromChest(result), "");
  EXPECT_EQ(Utils::GetAmountStringFromChest(result), "");

  result.picks = {{Type::Hero, 1, {.hero = hero}}, {Type::Item, 5, {.item = item}}};
  EXPECT_EQ(Utils::GetIDStringFromChest(result), "3,17");
  EXPECT_EQ(Utils::GetAmountStringFromChest(result), "1,5");
  result.picks.push_back({Type::Null, 2, {}});
  // One pick without an identifier empties the whole list of identifiers, while the amounts still
  // name all three.
  EXPECT_EQ(Utils::GetIDStringFromChest(result), "") << "a pick of neither kind";
  EXPECT_EQ(Utils::GetAmountStringFromChest(result), "1,5,2");
}

TEST(Utils, DelayedActionsEndWithTheirHost) {
  auto& host = Object::Create("Host").Add<engine::Component>();
  std::string ran;
  // A delay of 0 frames runs the action within the call itself, before any step.
  Utils::DispatchAfterFrame(host, [&] { ran += 'a'; }, 0);
  Utils::DispatchAfterFrame(host, [&] { ran += 'b'; }, 1);
  Utils::DispatchAfter0(host, [&] { ran += 'c'; }, 1);
  EXPECT_EQ(ran, "a");
  test::Step();
  // The action due after a second is still waiting here and must not run once its host is
  // inactive.
  host.Host().SetActive(false);
  test::Wait(2);
  EXPECT_EQ(ran, "ab");
}

TEST(Utils, TheInputSwitchHidesThePointer) {
  engine::Input::FeedPress({30, 40});
  // A fed press is seen only in a later frame, so the test steps until it arrives.
  ASSERT_TRUE(test::StepUntil(Utils::GetTouchDown, 1));
  EXPECT_EQ(Utils::GetTouchPosition(), engine::Vec2(30, 40));
  Utils::SetInputEnabled(false);
  EXPECT_FALSE(Utils::GetTouchDown() || Utils::GetMouseButton(0));
  EXPECT_EQ(Utils::GetTouchPosition(), engine::Vec2());
}

TEST(PoolSystem, ReusesCopiesAndSurvivesTheirLoss) {
  Object& parent = Object::Create("Parent");
  PoolSystem<Object> pool(Object::Create("Spark"), 1, parent);
  const auto first = pool.Get();
  pool.Recycle(first);
  EXPECT_EQ(pool.Get(), first);
  // The first copy is still out, so this Get has to make a second one, which accounts for the two
  // children.
  pool.Recycle(pool.Get());
  EXPECT_EQ(parent.ChildCount(), 2);
  // Takes the recycled copy with it, which the pool still has on its list. Get must pass over it
  // and give a living object.
  parent.DestroyImmediately();
  EXPECT_TRUE(pool.Get()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
