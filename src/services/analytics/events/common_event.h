#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/json_binding.h"

namespace game::events {

/// What every analytics record starts with. The code that reports a happening fills a record and logs it with the
/// event (`LogRecord`).
struct CommonEvent {
  virtual ~CommonEvent() = default;
  virtual void Init();
  void BindJson(engine::JsonFields& fields);

  // In local time
  std::optional<engine::DateTime> Time;
  std::optional<engine::DateTime> InstallDateTime;
  int FacebookConnected = 0;
  int TestInstance = 0;
  int TestVariation = 0;
  int Debug = 0;
  std::string Name;
};

/// Where the filled records go besides the event, each written out beside its event's name: for those who read them
/// further, such as a statistics file. They stay in the game.
engine::Event<const std::string&, const engine::Json&>& RecordsLogged();

void LogRecordFields(const std::string& name, const engine::Json& fields);

/// Logs the event by its name alone: the record's fields, which name the player, are not sent to the analytics
/// services. The record goes to `RecordsLogged`.
template <class Record>
void LogRecord(const std::string& name, const Record& record) {
  LogRecordFields(name, engine::ToJson(record));
}

}  // namespace game::events
