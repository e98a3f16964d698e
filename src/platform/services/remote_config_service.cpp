/*
 * Turns the text of a configuration value into a boolean or an integer, throwing when it spells
 * neither.
 */
#include "platform/services/remote_config_service.h"

#include "engine/core/strings.h"

namespace platform {

bool ConfigValue::Bool() const {
  // The digits are settled before `ParseBool`, so "1" is true and "0" false whatever that accepts.
  if (text == "1" || text == "0") return text == "1";
  if (const std::optional<bool> value = engine::ParseBool(text)) return *value;
  throw std::invalid_argument("\"" + text + "\" is not a boolean");
}

std::int64_t ConfigValue::Integer() const {
  if (const std::optional<std::int64_t> value = engine::ParseInt64(text)) return *value;
  throw std::invalid_argument("\"" + text + "\" is not an integer");
}

}  // namespace platform
