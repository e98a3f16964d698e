#pragma once

#include <string>

/// Labels for ranges of numbers, so that the names of events stay few and sort well.
namespace game::buckets {

// Counts
std::string SessionConverter(int count);
std::string Converter5by5(int count);
std::string TotalPlaysConverter(int games);
/// Empty below 10.
std::string ConverterCoins(int coins);
std::string HitConverter(int hits);
std::string LevelConverter(int level);
std::string SwordPowerConverter(int power);
std::string EssenceMilestoneConverter(int essence);

// Seconds
std::string SessionTimeConverter(int seconds);
/// The same, with half minutes up to five.
std::string LevelTimeConverter(int seconds);
std::string TotalPlaytimeConverter(int seconds);

}  // namespace game::buckets
