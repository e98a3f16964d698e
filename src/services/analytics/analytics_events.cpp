/*
 * Turns happenings in play into design, progression, resource and ad events for the gameplay
 * metrics. Two helpers use Preferences to hold back repeats: Changes compares with the last value
 * stored under a key, while IsFirstTime sets a lasting mark. For the values 1, 2, 1 under one key,
 * Changes lets all three through; IsFirstTime, with a key for each value, lets only the first two
 * through. The count of games in a session lives in memory, the total in Preferences.
 */
#include "services/analytics/analytics_events.h"

#include "battle/actors/hero.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "model/hero_equip.h"
#include "platform/preferences.h"
#include "platform/services/gameplay_metrics.h"
#include "services/analytics/buckets.h"
#include "services/analytics/game_analytics_timer.h"

namespace game {
namespace {

using buckets::SessionConverter;
using engine::Format;
using engine::ToText;
using platform::AdAction;
using platform::Preferences;
using platform::Progression;
using platform::ResourceFlow;

constexpr const char* AnyPlacement = "*";
constexpr std::string_view TotalGamesKey = "TotalGames";
constexpr int NamedTutorialSteps = 6;
// Inclusive: level 4 still sends its milestones, level 5 does not.
constexpr int LastFirstUseLevel = 4;
// Exclusive: level 49 is the last whose winning time is reported.
constexpr int FirstUntimedLevel = 50;

platform::GameplayMetrics& Metrics() { return platform::GameplayMetrics::Get(); }

void Design(std::string_view format, const auto&... arguments) { Metrics().Design(Format(format, arguments...)); }

/// Stores `value` under `key`, and tells whether another was there before.
bool Changes(std::string_view key, const std::string& value) {
  // A missing key reads as "none", so the first value stored counts as a change unless it is that
  // very word.
  if (Preferences::GetString(key, "none") == value) return false;
  Preferences::SetString(key, value);
  return true;
}

// Asking also sets the mark, so call this only when the report will follow; a second call with the
// same key returns false.
bool IsFirstTime(const std::string& key) {
  if (Preferences::GetInt(key) != 0) return false;
  Preferences::SetInt(key, 1);
  return true;
}

// The direction lies in `flow`, not in the sign: SubtractGold(50, "Store") sends a Sink of 50.
void Gold(ResourceFlow flow, int amount, const std::string& type) {
  Metrics().Resource(flow, "Gold", static_cast<float>(amount), type, "gold");
}

void Diamonds(ResourceFlow flow, int amount, const std::string& type) {
  Metrics().Resource(flow, "Diamond", static_cast<float>(amount), type, "Diamond");
}

int LevelOf(const Hero& hero) { return hero.Model->Hero()->Level; }

// Sends one event with the summed hero levels. Heroes of levels 3, 5 and 7 reviving in level 12
// give "Gameplay:Revive:Lvl12:TotalLevel15"; an empty team gives a total of 0.
void ReportTeam(std::string_view happening, int levelID, AnalyticsEvents::Heroes heroes) {
  int total = 0;
  for (const engine::Ref<Hero>& hero : heroes) total += LevelOf(*hero);
  Design("Gameplay:{0}:Lvl{1}:TotalLevel{2}", happening, levelID, total);
}

// Sends one event for each hero, so an empty team sends none. The id in the text is the name of
// the hero's host.
void ReportEachHero(std::string_view happening, AnalyticsEvents::Heroes heroes) {
  for (const engine::Ref<Hero>& hero : heroes) {
    Design("Gameplay:{0}:ByHero:HeroId{1}:Lvl{2}", happening, hero->Host().Name(), LevelOf(*hero));
  }
}

std::string SessionLabel() {
  const engine::Ref<GameAnalyticsTimer> timer = GameAnalyticsTimer::Instance();
  // Without a timer this is the label for zero sessions, so callers get a text in either case.
  return SessionConverter(timer ? timer->TotalSessions() : 0);
}

}  // namespace

AnalyticsEvents& AnalyticsEvents::GetInstance() {
  static AnalyticsEvents instance;
  return instance;
}

void AnalyticsEvents::AddGold(int amount, const std::string& type) { Gold(ResourceFlow::Source, amount, type); }
void AnalyticsEvents::SubtractGold(int amount, const std::string& type) { Gold(ResourceFlow::Sink, amount, type); }
void AnalyticsEvents::AddDiamonds(int amount, const std::string& type) { Diamonds(ResourceFlow::Source, amount, type); }
void AnalyticsEvents::SubtractDiamonds(int amount, const std::string& type) {
  Diamonds(ResourceFlow::Sink, amount, type);
}

void AnalyticsEvents::RewardedVideoOffered(const std::string& rvType) { Design("Ads:RVOffered:{0}", rvType); }

void AnalyticsEvents::RewardedVideoClicked(const std::string& rvType) {
  Design("Ads:RVClicked:{0}", rvType);
  Metrics().RewardedVideo(AdAction::Clicked, rvType, AnyPlacement);
}

void AnalyticsEvents::RewardedVideoWatched(const std::string& rvType) {
  Metrics().RewardedVideo(AdAction::Show, rvType, AnyPlacement);
}

void AnalyticsEvents::RewardedVideoFail(const std::string& rvType) {
  Metrics().RewardedVideo(AdAction::FailedShow, rvType, AnyPlacement);
}

void AnalyticsEvents::LevelStart(int levelID, Heroes heroes) {
  ReportTeam("LevelStarted", levelID, heroes);
  ReportEachHero("LevelStart", heroes);
  Design("Gameplay:LevelStartedUnique:Lvl{0}", levelID);
  Metrics().Progress(Progression::Start, ToText(levelID));
}

void AnalyticsEvents::LevelEnd(bool win, int levelID, Heroes heroes) {
  ReportTeam(win ? "LevelWin" : "LevelFail", levelID, heroes);
  ReportEachHero(win ? "LevelWin" : "LevelFailed", heroes);
  // The order of the conditions matters: after a loss Changes does not run, so the stored level
  // stays. Winning 7, losing 8 and winning 7 again sends this event once.
  if (win && Changes("LevelWinUnique", ToText(levelID))) Design("Gameplay:LevelWinUnique:Lvl{0}", levelID);
  Metrics().Progress(win ? Progression::Complete : Progression::Fail, ToText(levelID));
}

void AnalyticsEvents::Revive(int levelID, Heroes heroes) { ReportTeam("Revive", levelID, heroes); }

void AnalyticsEvents::HeroObtained(int heroId) {
  if (Changes("HeroUnlocked", ToText(heroId))) Design("Metagame:HeroUnlocked:HeroID{0}", heroId);
}

void AnalyticsEvents::HeroUpgraded(int heroId, int heroLevel) {
  // Hero and level are joined into one value, such as "3-5", so a change in either one lets the
  // report through.
  if (!Changes("HeroUpgraded", Format("{0}-{1}", heroId, heroLevel))) return;
  Design("Metagame:HeroUpgraded:HeroID{0}:Level{1}", heroId, heroLevel);
}

void AnalyticsEvents::UpWinStreak(int streakAmount) { Design("Metagame:StreakReached:Streak{0}", streakAmount); }

void AnalyticsEvents::CompletedTutorialStep(int tutorialStep) {
  // Steps count from zero, but the first event names them from one: step 2 sends "Tutorial:Step3"
  // and then "TutorialStep:2:0". Outside 0 to 5 the first event carries no number.
  const bool named = tutorialStep >= 0 && tutorialStep < NamedTutorialSteps;
  Design(named ? "Tutorial:Step{0}" : "Tutorial:", tutorialStep + 1);
  Design("TutorialStep:{0}:0", tutorialStep);
}

void AnalyticsEvents::NewSession() {
  Design("NewSession:ByTotalSessions:{0}", SessionLabel());
  // Calls the metrics directly because the Design helper takes only text arguments and cannot pass
  // a separate value.
  Metrics().Design("NewSession:Pure", static_cast<float>(sessionGames));
  // The total is only read here; ReportGameStarted is what raises it.
  Design("NewSession:ByTotalGames:TotalSessions:{0}:TotalGames{1}", SessionLabel(),
         buckets::Converter5by5(Preferences::GetInt(TotalGamesKey)));
  MilestoneReport("FTUE:FirstOpen");
}

// The text serves as both the event and its Preferences key. Rewording a milestone therefore sends
// it again where the old one was already reported, and the text must not match another key in use.
void AnalyticsEvents::MilestoneReport(const std::string& reportString) {
  if (IsFirstTime(reportString)) Metrics().Design(reportString);
}

// Can be called often, since only a move to another playtime bucket reaches the metrics.
void AnalyticsEvents::SetTotalPlaytimeDimension(int seconds) {
  const std::string label = buckets::TotalPlaytimeConverter(seconds);
  if (Changes("LastCustomDim03Saved", label)) Metrics().SetCustomDimension03(label);
}

void AnalyticsEvents::TotalCoinsCollected(int coins) {
  if (Changes("TotalCoins", ToText(coins))) Design("TotalCoins:{0}", coins);
}

void AnalyticsEvents::LogStartedLevel(int level) {
  const std::string digits = ToText(level, "D3");
  // The key holds the plain number, while the event texts use the "D3" form; changing the key
  // would make earlier levels count as new.
  if (IsFirstTime("LevelStarted" + ToText(level))) {
    Design("Gameplay:LevelStarted1stTime:Level{0}", digits);
    if (level <= LastFirstUseLevel) MilestoneReport("FTUE:LevelStart" + digits);
  }
  ReportGameStarted();
  // LogCompletedLevel reads this timer, so a level has to be started here for its winning time to
  // be its own.
  if (const auto timer = GameAnalyticsTimer::Instance()) timer->StartCurrentLevelTimer();
  Design("Gameplay:LevelStarted:{0}", digits);
  Metrics().Progress(Progression::Start, "Level" + digits);
}

void AnalyticsEvents::LogCompletedLevel(int level) {
  const std::string digits = ToText(level, "D3");
  if (IsFirstTime("LevelCompleted" + ToText(level))) {
    Design("Gameplay:LevelWin1stTime:{0}:Attempts0", digits);
    if (level <= LastFirstUseLevel) MilestoneReport("FTUE:LevelWin" + digits);
    // Inside the first-time check, so a level's time is reported for its first win and not for
    // later ones.
    if (const auto timer = GameAnalyticsTimer::Instance(); timer && level < FirstUntimedLevel) {
      Design("Gameplay:LevelWinByTime:Level{0}:Time{1}", digits, buckets::LevelTimeConverter(timer->CurLevelTimer()));
    }
  }
  Metrics().Progress(Progression::Complete, "Level" + digits);
}

void AnalyticsEvents::ReportGameStarted() {
  const int totalGames = Preferences::GetInt(TotalGamesKey) + 1;
  Preferences::SetInt(TotalGamesKey, totalGames);
  // Raised before it is used, so the first game of a session is reported as game 1, not 0.
  const std::string games = SessionConverter(++sessionGames);
  // Skipped without a timer, because SessionLabel would then give the label for zero sessions; the
  // events below do not need the timer.
  if (GameAnalyticsTimer::Instance()) Design("GameStarted:BySession:Session{0}:Game{1}", SessionLabel(), games);
  Design("GameStarted:ByGamesInASession:Game{0}", games);
  Design("GameStarted:ByTotalGames:Session{0}", SessionConverter(totalGames));
  SetTotalPlaysDimension(totalGames);
}

void AnalyticsEvents::SetTotalPlaysDimension(int totalGames) {
  const std::string label = buckets::TotalPlaysConverter(totalGames);
  if (Changes("LastCustomDim02Saved", label)) Metrics().SetCustomDimension02(label);
}

}  // namespace game
