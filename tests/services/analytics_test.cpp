/*
 * Runs the analytics layer against local services that keep their records as text, so the tests
 * compare exact record lines. A logged event goes to two loggers and into a count file, and the
 * counts in turn decide when a combo rule fires an event of its own. Saving happens in the
 * background, so a test that reads the file or builds a second manager on it waits for the save
 * first. The later tests cover bucket labels, session counting by a timer object, and the records
 * made for sessions and matches.
 */
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "platform/preferences.h"
#include "platform/services/local/local_app_services.h"
#include "platform/services/local/local_attribution.h"
#include "platform/services/local/local_gameplay_metrics.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/buckets.h"
#include "services/analytics/events/match_event.h"
#include "services/analytics/events/session_event.h"
#include "services/analytics/game_analytics_timer.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services_fixture.h"

namespace game {
namespace {

using namespace quenmark::analytics;
using platform::LocalAppServices;
using platform::LocalAttribution;
using platform::LocalGameplayMetrics;

// CountFile is the path that several tests hand to a manager of their own, so that it shares or
// replaces the counts kept there. WaitForSave steps frames until the tracker is no longer saving;
// reading the file sooner could show the text of an earlier save. It returns void because
// ASSERT_TRUE needs that, and a failure there leaves the helper but not the calling test.
class AnalyticsTest : public ServicesTest {
 protected:
  static platform::Path CountFile() { return platform::DataFolder() / "Quenmark.Analytics.eventCount.data"; }
  static void WaitForSave(AnalyticsManager& analytics) {
    ASSERT_TRUE(test::StepUntil([&] { return !analytics.ComboTracker().IsSavingFile(); }));
  }
};

TEST_F(AnalyticsTest, EventsReachBothLoggersAndWaitForTheSlowerOne) {
  Boot();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  // One value of each awkward kind: the attribution record keeps true and null as they are, while
  // the app services record turns them into 1 and the string "null".
  analytics.LogEvent("First", {{"won", true}, {"who", nullptr}, {"share", 0.5}});
  analytics.LogAdImpression({.AdPlatform = "Mediation", .Country = "PT", .LifetimeRevenue = 12.5});
  // This check has to come before the wait. It shows that the events are still held back here,
  // although the attribution records just below already have them.
  EXPECT_THAT(LocalAppServices::Records(), IsEmpty());
  EXPECT_THAT(LocalAttribution::Records(),
              IsSupersetOf({R"(event First {"won":true,"who":null,"share":0.5})", "revenue 0 USD from Mediation {}"}));
  test::Wait(1);
  EXPECT_THAT(
      LocalAppServices::Records(),
      IsSupersetOf({R"(event First {"won":1,"who":"null","share":0.5})",
                    R"(event ad_impression {"ad_platform":"Mediation","lifetime_revenue":12.5,"country":"PT"})"}));
  WaitForSave(analytics);
  // The file holds sums as well as counts. The two logged events add 1 each under their names,
  // while the impression's LifetimeRevenue adds its value, 12.5. The substring also fixes the
  // order of the three neighbouring keys.
  EXPECT_THAT(platform::ReadText(CountFile()), HasSubstr(R"("First":1.0,"LifetimeRevenue":12.5,"ad_impression":1.0)"));
}

// The rules chain: two Wins make Pair, and one Pair makes After. The first Win leaves the count at
// 1, so nothing fires. The first restarted manager loads that 1, reaches 2 and fires Pair, which
// fires After. The second one brings Win to 3, and the records must still hold one of each.
TEST_F(AnalyticsTest, AComboFiresOnceAcrossRestarts) {
  Start(R"({"remoteConfig": {"values": {"AnalyticsEventComboRules": {"Pair": {"Win": 2}, "After": {"Pair": 1}}}}})");
  AnalyticsManager::Instance().LogEvent("Win");
  // The managers below read the same file, so this Win has to be on disk before they are built;
  // otherwise the next one would bring the count to 1 instead of 2.
  WaitForSave(AnalyticsManager::Instance());
  EXPECT_THAT(LocalAttribution::Records(), Not(Contains("event Pair")));

  for (const bool asynchronously : {false, true}) {
    // A new manager on the same file plays the part of a restart. Both ways of initializing must
    // carry the counts over.
    AnalyticsManager restarted(CountFile(), {.InitializeAsynchronously = asynchronously});
    const auto rules = engine::StartRoutine(
        this, restarted.InitializeWithRemoteConfigAsync(quenmark::remoteconfig::RemoteConfigManager::Instance()));
    // The rules arrive through this routine, so it has to finish before Win is logged and measured
    // against them.
    ASSERT_TRUE(test::StepUntil([&] { return !rules.IsRunning(); }));
    restarted.LogEvent("Win");
    WaitForSave(restarted);
    EXPECT_THAT(LocalAttribution::Records(), Contains("event Pair").Times(1));
    EXPECT_THAT(LocalAppServices::Records(), Contains("event After").Times(1));
  }
}

// Whatever the file held, one Win must leave Win at 1 and, through the rule that asks for one Win,
// Won at 1. The -1e300 case matters because adding 1 to such a double changes nothing: a count
// taken over from the file would never reach its rule.
TEST_F(AnalyticsTest, ADamagedCountFileStartsTheCountAfresh) {
  const test::LogCapture log;
  for (const char* text : {"{\"Win\": 4", "null", "[1]", R"({"Win": "many"})", R"({"Win": -1e300, "Won": -1e300})"}) {
    platform::WriteText(CountFile(), text, {.sync = false});
    AnalyticsManager analytics(CountFile());
    analytics.SetComboRules({{"Won", {{"Win", 1}}}});
    analytics.LogEvent("Win");
    WaitForSave(analytics);
    EXPECT_EQ(platform::ReadText(CountFile()), R"({"Win":1.0,"Won":1.0})") << text;
  }
  // Three entries for five texts mean that at least two of the texts are discarded without a
  // JsonError, so the log is no full list of fresh starts.
  EXPECT_EQ(log.Count("JsonError"), 3);
}

TEST_F(AnalyticsTest, CountsThatCannotBeWrittenGoOnInMemoryAndAreSaidOnce) {
  // A folder at the file's own path makes each attempt to write the file fail.
  platform::CreateFolder(CountFile());
  const test::LogCapture log;
  AnalyticsManager analytics(CountFile());
  analytics.SetComboRules({{"Won", {{"Win", 2}}}});
  // Two rounds are needed twice over: the second Win completes the rule from counts that exist in
  // memory alone, and the second failed save shows that the message is not repeated.
  for (int i = 0; i < 2; ++i) {
    analytics.LogEvent("Win");
    WaitForSave(analytics);
  }
  EXPECT_EQ(analytics.GetEventCount("Won"), 1);
  EXPECT_EQ(log.Count("The event counts cannot be written"), 1);
  EXPECT_EQ(std::ranges::count(log.entries, engine::LogType::Exception, &engine::LogEntry::type), 0);
}

TEST(Buckets, LabelTheirBounds) {
  using namespace buckets;
  // The values sit on or just past a bound, since upper bounds belong to the lower bucket: 10
  // sessions give "0010" but 11 give "0015", and 270 seconds give "b04min30sec" but 271 give
  // "b05min". ConverterCoins rounds down instead, so 9999 gives "09000", and 9 gives an empty
  // label. Values below a first bucket still get its label, as 0 does in Converter5by5.
  const std::tuple<std::string (*)(int), int, const char*> cases[] = {{SessionConverter, 9, "0009"},
                                                                      {SessionConverter, 10, "0010"},
                                                                      {SessionConverter, 11, "0015"},
                                                                      {SessionConverter, 1001, "1001orMore"},
                                                                      {Converter5by5, 0, "0001to5"},
                                                                      {Converter5by5, 70, "0061to70"},
                                                                      {Converter5by5, 1000, "0501to1000"},
                                                                      {SessionTimeConverter, 5, "a05sec"},
                                                                      {SessionTimeConverter, 51, "b01min"},
                                                                      {SessionTimeConverter, 2701, "c01Hours"},
                                                                      {SessionTimeConverter, 3601, "c02Hours"},
                                                                      {SessionTimeConverter, 43201, "dDay1"},
                                                                      {SessionTimeConverter, 518401, "eWeek1"},
                                                                      {SessionTimeConverter, 4233601, "f2monthsOrMore"},
                                                                      {LevelTimeConverter, 270, "b04min30sec"},
                                                                      {LevelTimeConverter, 271, "b05min"},
                                                                      {TotalPlaytimeConverter, 299, "aaLessThan5mins"},
                                                                      {TotalPlaytimeConverter, 3600, "b01hour"},
                                                                      {ConverterCoins, 9, ""},
                                                                      {ConverterCoins, 9999, "09000"}};
  // The input is printed on failure because the label alone does not tell which row of the table
  // broke.
  for (const auto& [convert, value, label] : cases) EXPECT_EQ(convert(value), label) << value;
}

// TotalSessions gives the running total when a start opens a new session and 0 when it does not.
// That is why the results go 0, 1, 0, 0, 2: the total survives the starts that answer 0.
TEST_F(AnalyticsTest, ASessionIsAStartMoreThanFifteenMinutesAfterTheLast) {
  const auto startAfter = [](double minutes) {
    // The old timer is destroyed at once, not at the end of a frame, so that the new one starts
    // without another instance beside it.
    if (GameAnalyticsTimer::Instance()) GameAnalyticsTimer::Instance()->Host().DestroyImmediately();
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(minutes));
    return engine::Object::Create("Timer").Add<GameAnalyticsTimer>().TotalSessions();
  };
  EXPECT_EQ(startAfter(0), 0);
  EXPECT_EQ(startAfter(16), 1);
  EXPECT_EQ(startAfter(10), 0);
  // A last entry that is no time cannot prove a gap, so the start an hour later answers 0. That
  // start also stores a readable time, and the next one, 16 minutes on, counts as the second
  // session.
  platform::Preferences::SetString("LastEntryTime", "yesterday");
  EXPECT_EQ(startAfter(60), 0);
  EXPECT_EQ(startAfter(16), 2);

  // Just over ten seconds, enough for the a10sec playtime report. FirstOpen must appear once even
  // though five timers have started by now.
  test::Wait(10.2f);
  EXPECT_THAT(LocalGameplayMetrics::Records(), Contains("design FTUE:FirstOpen").Times(1));
  EXPECT_THAT(LocalGameplayMetrics::Records(),
              IsSupersetOf({"design NewSession:ByTotalGames:TotalSessions:0002:TotalGames0001to5",
                            "design TotalPlaytime:BySession:Session0002:a10sec", "dimension03 aaLessThan5mins"}));
}

TEST_F(AnalyticsTest, OnlyAReportThatRepeatsTheLastIsSkipped) {
  // Hero 1 is reported, its repeat skipped, hero 2 reported, and hero 1 reported again because the
  // last report was then hero 2. That makes two records for hero 1.
  for (const int hero : {1, 1, 2, 1}) AnalyticsEvents::HeroObtained(hero);
  // The loss in between does not reset the win report: the second win at level 7 still repeats the
  // last win, so one record remains.
  for (const bool won : {true, false, true}) AnalyticsEvents::LevelEnd(won, 7, {});
  EXPECT_THAT(LocalGameplayMetrics::Records(), Contains("design Metagame:HeroUnlocked:HeroID1").Times(2));
  EXPECT_THAT(LocalGameplayMetrics::Records(), Contains("design Gameplay:LevelWinUnique:Lvl7").Times(1));
}

TEST_F(AnalyticsTest, ASessionRecordFollowsThePlayerUntilItIsReleased) {
  Boot();
  const auto manager = GameManager::PlayerManager();
  const auto hero = manager->AddHeroCard(GameManager::HeroWithID(1), 1);
  player->Gold = 100;
  // Held in an optional so that the test can destroy the record midway and see whether it still
  // listens.
  std::optional<events::SessionEvent> session(std::in_place);
  session->Init();
  manager->SubtractGold(30);
  manager->AddGold(5);
  // The spending is counted from Init on and is not netted: 100 - 30 + 5 leaves 75, while the
  // amount spent stays 30 and not 25.
  session->UpdateAll();
  EXPECT_EQ(std::pair(session->CoinsLeft, session->CoinsSpent), std::pair(75, 30));
  EXPECT_EQ(session->ChestTimers, "[-1,-1,-1,-1]");
  EXPECT_EQ(session->Name, player->Name.empty() ? player->UUID : player->Name);

  manager->OnHeroLevelChanged.Raise(*player, hero);
  session.reset();
  // The new level makes the second raise differ from the first. The count of one below then comes
  // from the released record and not from skipping a repeated report.
  ++hero->Level;
  manager->OnHeroLevelChanged.Raise(*player, hero);
  EXPECT_THAT(LocalGameplayMetrics::Records(), Contains(HasSubstr("HeroUpgraded:HeroID1")).Times(1));
}

// Each list is joined with commas, and entries at the same place in paired lists belong together.
// The same slot added twice is listed twice, and a missing item is written as "null" to keep the
// places aligned. Gold comes first in the rewards, with 10, then the hero card with 2; the empty
// pick adds nothing.
TEST_F(AnalyticsTest, AMatchRecordListsHeroesAndRewards) {
  Boot();
  const auto hero = model::Make<model::Hero>(GameManager::HeroWithID(1));
  const auto slot = model::Make<model::HeroEquip>(hero, nullptr);
  events::MatchEvent match;
  match.AddHeroes(std::array{slot, slot});
  match.AddRewards(model::ChestOpenResult{
      .picks = {{}, {model::CardPick::CardType::Hero, 2, {.hero = hero->Definition()}}}, .gold = 10});
  match.Ready();
  EXPECT_THAT((std::array{match.HeroID, match.HeroItemID, match.MonsterID, match.RewardIDs, match.RewardCount}),
              ElementsAre("1,1", "null,null", "", "Gold," + hero->Definition()->fileName, "10,2"));
}

}  // namespace
}  // namespace game
