/*
 * Gathers a first parameter and a flat run of alternating names and values into one parameter
 * list, then hands it to the logger.
 */
#include "services/analytics/analytics_logger.h"

#include <stdexcept>

namespace quenmark::analytics {

void LogEvent(IAnalyticsLogger& logger, const std::string& eventName, const std::string& parameter, engine::Json value,
              std::span<const engine::Json> others) {
  // An even count keeps `others[i + 1]` in range below.
  if (others.size() % 2 != 0) throw std::logic_error("Expected an even parameter count");
  Parameters parameters{{parameter, std::move(value)}};
  for (std::size_t i = 0; i < others.size(); i += 2) parameters[TextForm(others[i])] = others[i + 1];
  logger.LogEvent(eventName, parameters);
}

std::string TextForm(const engine::Json& value) { return value.IsText() ? value.Text() : value.ToString(); }

}  // namespace quenmark::analytics
