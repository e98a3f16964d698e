/*
 * Fills and writes the fields that analytics records share, and hands finished records on. Init
 * stamps a record, the caller adds its own values, and LogRecordFields then reports the name to
 * the game manager and raises the name with its fields for the listeners.
 */
#include "services/analytics/events/common_event.h"

#include "engine/core/clock.h"
#include "engine/core/json_binding.h"
#include "flow/game_manager.h"
#include "model/player.h"
#include "platform/build_info.h"

namespace game::events {

void CommonEvent::Init() {
  Time = engine::Clock::LocalNow();
  Debug = platform::IsDebugBuild();
  // Without a player, the install date and the name stay as they were.
  if (const auto player = GameManager::Player()) {
    InstallDateTime = player->Analytics->InstallDate;
    Name = player->Name.empty() ? player->UUID : player->Name;
  }
}

void CommonEvent::BindJson(engine::JsonFields& fields) {
  fields("Time", Time);
  fields("InstallDateTime", InstallDateTime);
  fields("FacebookConnected", FacebookConnected);
  fields("TestInstance", TestInstance);
  fields("TestVariation", TestVariation);
  fields("Debug", Debug);
  fields("Name", Name);
}

engine::Event<const std::string&, const engine::Json&>& RecordsLogged() {
  // Its destructor never runs, so code that runs during exit can still reach the event.
  [[clang::no_destroy]] static engine::Event<const std::string&, const engine::Json&> records;
  return records;
}

void LogRecordFields(const std::string& name, const engine::Json& fields) {
  GameManager::LogAnalyticsEvent(name);
  RecordsLogged().Raise(name, fields);
}

}  // namespace game::events
