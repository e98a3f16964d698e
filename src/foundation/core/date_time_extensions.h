#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

/// The clock of every timer in the game. Deadlines are UTC dates, and one fixed date stands for "not set".
namespace game::DateTimeExtensions {

/// UTC, plus `Native::UptimeDelta` in a debug build.
engine::DateTime NowWithDelta();

/// 1900-01-01, UTC.
constexpr engine::DateTime GetInvalid() { return engine::DateTime(599'266'080'000'000'000, engine::DateKind::Utc); }
constexpr bool IsValid(engine::DateTime date) { return date != GetInvalid(); }

/// True for the invalid date.
bool IsExpired(engine::DateTime date);
/// Whole seconds, never below 0.
std::int64_t SecondsTill(engine::DateTime date);
/// Pulls in a date that lies more than `max` seconds ahead, so that a clock set back never lengthens a wait.
engine::DateTime ClampMax(engine::DateTime date, std::int64_t max);
/// The invalid date stays as it is.
engine::DateTime GetNextDayMidnight(engine::DateTime date);
std::string ToTimeStampString(engine::DateTime date);

}  // namespace game::DateTimeExtensions
