/*
 * Keeps the running totals of a level and appends dated lines to a text file as the level starts,
 * is fought and ends. The static methods share one set of totals and one optional stream.
 * StartGame zeroes the totals, and the calls that follow add to them. The stream opens itself when
 * a line is written while it is closed, and stays open until Destroy or Delete.
 */
#include "battle/combat_log.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "battle/actors/actor.h"
#include "engine/core/clock.h"
#include "foundation/core/log.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace game {
namespace {

// 16,777,216 bytes. Only StartGame compares the file with it, so the file can grow past it while a
// level runs.
constexpr std::uintmax_t LargestFile = 16 * 1024 * 1024;

CombatLog::Statistics stats;
std::optional<platform::AppendingFile> stream;
/// A file that cannot be opened is tried again at each line, but said only once.
bool failureReported = false;

std::filesystem::path FilePath() { return platform::DataFolder() / CombatLog::FileName; }

void LogWithDate(std::string_view format, const auto&... arguments) {
  if (!stream) CombatLog::Init();
  // Init leaves the stream empty when the file cannot be opened; the line is then dropped.
  if (!stream) return;
  try {
    stream->Append(engine::Format("{0:yyyy-MM-ddTHH:mm:ssK}: {1}\n", engine::Clock::LocalNow(),
                                  engine::Format(format, arguments...)));
  } catch (const platform::IoError& error) {
    // A full disk: the line is dropped, and the next one tries again.
    if (!std::exchange(failureReported, true)) Log::LogException("Saving CombatLog", error);
  }
}

}  // namespace

const CombatLog::Statistics& CombatLog::Stats() { return stats; }

void CombatLog::Init() {
  try {
    stream.emplace(FilePath());
  } catch (const platform::IoError& error) {
    if (!std::exchange(failureReported, true)) Log::LogException("Opening CombatLog", error);
  }
}

void CombatLog::Destroy() { stream.reset(); }

bool CombatLog::Delete() {
  // Closed first, as some platforms refuse to remove a file that is still open.
  Destroy();
  std::error_code error;
  return std::filesystem::remove(FilePath(), error);
}

void CombatLog::StartGame(int level) {
  stats = {};
  std::error_code error;
  // A missing file sets the error and yields the largest possible size, so without the error check
  // it would count as too large.
  if (const auto size = std::filesystem::file_size(FilePath(), error); !error && size > LargestFile) Delete();
  LogWithDate("Level {0} started", level);
}

void CombatLog::WonGame() { LogWithDate("Won Game"); }

void CombatLog::LostGame() { LogWithDate("Lost Game"); }

void CombatLog::QuitGame() { LogWithDate("Quit Game"); }

void CombatLog::DoMove() { ++stats.movesTaken; }

void CombatLog::StoneDestroyed() { ++stats.gemsDestroyed; }

void CombatLog::DoHit(const Actor& from) {
  if (!from.IsHostile()) ++stats.hits;
}

void CombatLog::TakeDamage(const Actor& target, const Actor& from, int damage) {
  LogWithDate("{0} inflicts {1} damage to {2}", from.ToString(), damage, target.ToString());
  if (target.IsHostile()) {
    // A hero with identifier 3 dealing 40 to an enemy adds 40 to entry 3 and to the total; a
    // missing entry starts at zero.
    stats.heroDamageDone[from.Identifier()] += damage;
    stats.damageDone += damage;
  } else {
    stats.heroDamageTaken[target.Identifier()] += damage;
    stats.damageTaken += damage;
  }
  // Counted on top of the sums above, not taken out of them.
  if (from.IsDead()) stats.damageWhileDead += damage;
  if (from.IsHostile()) stats.enemyDamageDone[from.Identifier()] += damage;
}

void CombatLog::TakeHeal(const Actor& target, const Actor& from, int heal, int overheal) {
  LogWithDate("{0} heals {1} for {2} (Overheal {3})", from.ToString(), target.ToString(), heal, overheal);
  // An enemy's healing is written to the file but left out of the totals.
  if (from.IsHostile()) return;
  stats.heroHealingDone[from.Identifier()] += heal;
  if (!target.IsHostile()) stats.heroHealingTaken[target.Identifier()] += heal;
  stats.healingDone += heal;
  stats.overhealingDone += overheal;
}

void CombatLog::TakeImmuneDamage(const Actor& target, const Actor& from) {
  LogWithDate("{0} immune to {1}", target.ToString(), from.ToString());
}

void CombatLog::Died(const Actor& actor, const Actor& instigator, int overkill) {
  LogWithDate("{0} killed by {1} ({2} overkill)", actor.ToString(), instigator.ToString(), overkill);
  if (actor.IsHostile()) {
    ++stats.enemyDeaths;
  } else {
    ++stats.heroDeathCount[actor.Identifier()];
    ++stats.heroDeaths;
  }
}

}  // namespace game
