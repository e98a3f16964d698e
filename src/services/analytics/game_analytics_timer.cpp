/*
 * Keeps the number of sessions and the total playtime in the preferences, and reports them as the
 * game runs. Awake decides whether this start is a new session, loads the playtime of earlier runs
 * and starts a loop that saves and reports every ten seconds. The level timer is separate: it runs
 * from StartCurrentLevelTimer and is not saved.
 */
#include "services/analytics/game_analytics_timer.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "foundation/core/log.h"
#include "platform/preferences.h"
#include "platform/services/gameplay_metrics.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/buckets.h"

namespace game {
namespace {

using engine::DateTime;
using platform::Preferences;

constexpr std::string_view LastEntryTimeKey = "LastEntryTime";
constexpr std::string_view TotalSessionsKey = "totalSessions";
constexpr std::string_view TotalSessionsTimeKey = "totalSessionsTime";
constexpr double SessionGapMinutes = 15;
constexpr int StepSeconds = 10;

float RunningTime() { return static_cast<float>(engine::Time::Real()); }

/// The very first start counts as recent, and so does one whose forerunner cannot be read.
bool LastEntryWasRecent(DateTime now) {
  const auto lastEntry = DateTime::Parse(Preferences::GetString(LastEntryTimeKey), engine::DateKind::Local);
  if (!lastEntry) return true;
  const double minutes = (now - *lastEntry).TotalMinutes();
  Log::d("DON'T SUM SESSION MIN DIF: %@", minutes);
  // Exactly 15 minutes is still recent, and so is a negative difference, as after the clock was
  // set back.
  return minutes <= SessionGapMinutes;
}

}  // namespace

ENGINE_COMPONENT(GameAnalyticsTimer);

void GameAnalyticsTimer::Awake() {
  // A later copy removes its whole object before it can count a session or start a second loop.
  if (instance) return Host().Destroy();
  platform::GameplayMetrics::Get().Initialize();
  instance = this;
  Host().KeepAcrossScenes();
  CountSession();
  // Must be read before the loop first saves under the same key, or this run's time would be
  // counted twice.
  totalSessionsTime = Preferences::GetFloat(TotalSessionsTimeKey);
  StartRoutine(TrackPlaytime());
}

void GameAnalyticsTimer::CountSession() {
  const DateTime now = engine::Clock::LocalNow();
  const bool recent = LastEntryWasRecent(now);
  // Saved on recent starts too, so the gap is measured from the previous start. Starts at 10:00,
  // 10:10 and 10:20 are therefore all recent, though the last is 20 minutes after the first.
  Preferences::SetString(LastEntryTimeKey, now.ToString());
  if (recent) return Log::d("Welcome back! You've entered within the last 15 minutes.");

  Log::d("Welcome back! It's been more than 15 minutes since your last entry.");
  totalSessions = Preferences::GetInt(TotalSessionsKey) + 1;
  Preferences::SetInt(TotalSessionsKey, totalSessions);
  AnalyticsEvents::NewSession();
}

int GameAnalyticsTimer::GetCurrentSessionTime() { return static_cast<int>(std::lrint(RunningTime())); }

int GameAnalyticsTimer::GetTotalPlaytime() const {
  // Rounds the sum once: 10.4 and 5.4 give 16, where rounding each first would give 15.
  return static_cast<int>(std::lrint(totalSessionsTime + RunningTime()));
}

engine::Routine GameAnalyticsTimer::TrackPlaytime() {
  while (true) {
    // The wait comes first, so a run of less than ten seconds saves and reports no playtime.
    co_await engine::Seconds(StepSeconds);
    // Adds the whole running time to the unchanged earlier sum: with 600 from before, 630 is saved
    // at 30 seconds and 640 at 40. Adding to totalSessionsTime here would count time repeatedly.
    Preferences::SetFloat(TotalSessionsTimeKey, totalSessionsTime + RunningTime());
    const std::string total = buckets::SessionTimeConverter(GetTotalPlaytime());
    AnalyticsEvents::MilestoneReport(
        engine::Format("TotalPlaytime:BySession:Session{0}:{1}", buckets::SessionConverter(totalSessions), total));
    AnalyticsEvents::MilestoneReport("TotalPlaytime:JustTotal:" + total);
    AnalyticsEvents::MilestoneReport("TotalSessionTime:ThisSession:" +
                                     buckets::SessionTimeConverter(GetCurrentSessionTime()));
    AnalyticsEvents::SetTotalPlaytimeDimension(GetTotalPlaytime());
  }
}

void GameAnalyticsTimer::StartCurrentLevelTimer() {
  // Without this the old routine would go on, and two would add to curLevelTimer.
  levelTiming.Stop();
  levelTiming = StartRoutine(TimeLevel());
}

engine::Routine GameAnalyticsTimer::TimeLevel() {
  // Has no end of its own and moves in whole steps, so 25 seconds into a level the timer reads 20.
  for (curLevelTimer = 0;; curLevelTimer += StepSeconds) co_await engine::Seconds(StepSeconds);
}

}  // namespace game
