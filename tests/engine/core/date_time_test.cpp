/*
 * Checks date arithmetic, text patterns, lenient parsing, time spans and the simulated clock
 * against literal values. Most date tests share one UTC moment with a full seven-digit fraction,
 * so a lost tick shows up. Clock::Simulate replaces the time and local offset that later calls
 * read.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace engine {
namespace {

// A tick is 100 ns, so 1,234,567 ticks make the fraction .1234567.
const DateTime Moment = DateTime(2024, 3, 5, 13, 7, 9, DateKind::Utc).AddTicks(1'234'567);

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1900, 1, 1).Ticks(), 599266080000000000);
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::Max().ToString(DatePattern::RoundTrip), "9999-12-31T23:59:59.9999999");
  // The day is clamped when the target year has no 29 February.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST(DateTime, DetectsOverflow) {
  // TryAdd reports overflow with an empty result where the other additions throw.
  EXPECT_FALSE(Moment.TryAdd(TimeSpan::Max()));
  EXPECT_THROW(DateTime::Min().AddTicks(-1), std::out_of_range);
  EXPECT_THROW(Moment.AddSeconds(1e300), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, WritesAndReadsPatterns) {
  Clock::Simulate(Moment, TimeSpan::FromMinutes(-210));
  const std::pair<std::string_view, std::string> cases[] = {
      {DatePattern::RoundTrip, "2024-03-05T13:07:09.1234567Z"},
      {DatePattern::Rfc1123, "Tue, 05 Mar 2024 13:07:09 GMT"},
      {DatePattern::General, "03/05/2024 13:07:09"},
      {"yyyyMMddHHmmssfffffff", "202403051307091234567"},
  };
  for (const auto& [pattern, text] : cases) {
    EXPECT_EQ(Moment.ToString(pattern), text);
    // The comparison is between texts, since two of the patterns drop the fraction and could not
    // give Moment back.
    EXPECT_EQ(DateTime::ParseExact(text, pattern).value().ToString(pattern), text);
  }
  // The simulated offset of -210 minutes is -03:30, which takes 13:07 to 09:37.
  EXPECT_EQ(Moment.ToLocal().ToString("yyyy-MM-ddTHH:mm:ssK"), "2024-03-05T09:37:09-03:30");
  EXPECT_EQ(DateTimeOffset(Moment).ToString(), "2024-03-05T13:07:09.1234567+00:00");
}

TEST(DateTime, ReadsIsoLeniently) {
  // An hour of offset is taken off, and digits past the seventh are cut: rounding would end in 8.
  EXPECT_EQ(DateTime::Parse(" 2024-03-05T14:07:09.123456789+01:00 "), Moment);
  EXPECT_EQ(DateTime::Parse("2024-03-05 13:07"), DateTime(2024, 3, 5, 13, 7));
  EXPECT_EQ(DateTime::Parse("2024-03-05"), Moment.Date());
  // The last entry is a valid date whose UTC time would fall an hour before the earliest one.
  for (const char* bad : {"", "0", "2024-02-30", "2024-03-05T24:00", "2024-03-05x", "0001-01-01T00:00+01:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(TimeSpan, WritesAndReadsText) {
  for (const char* text : {"00:00:00", "-1.02:03:04.5000000"})
    EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
  EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
  EXPECT_EQ(TimeSpan::Parse("1:30"), TimeSpan::FromMinutes(90));
  // A lone number means days, and the last one is far more days than 64-bit ticks can hold.
  for (const char* bad : {"", "1.5", "0:60", "0:0:0.", "99999999999"}) EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
}

TEST(Clock, SimulatedTimeJumpsBothWaysAndNeverRepeats) {
  Clock::Simulate(Moment);
  const TimeSpan uptime = Clock::Uptime();
  EXPECT_EQ(Clock::UtcNow(), Moment);
  EXPECT_EQ(Clock::UtcNow(), Moment.AddTicks(1));
  Clock::Advance(TimeSpan::FromHours(2));
  Clock::Advance(TimeSpan::FromHours(-3));
  // The tick added to keep two readings apart does not carry over a jump: 2 - 3 hours gives
  // exactly one hour back. Uptime counts the forward jump alone.
  EXPECT_EQ(Clock::UtcNow(), Moment.AddHours(-1));
  EXPECT_EQ(Clock::Uptime() - uptime, TimeSpan::FromHours(2));
}

}  // namespace
}  // namespace engine
