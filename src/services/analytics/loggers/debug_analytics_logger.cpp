/*
 * Builds readable, multi-line texts from events and ad impressions. Both forms of Describe open a
 * brace, add one Line for each value and close the brace. LogEvent and LogAdImpression call them
 * and drop the result, so the text can be seen only by stopping there. To get it into the log, a
 * caller passes it to Log.
 */
#include "services/analytics/loggers/debug_analytics_logger.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace quenmark::analytics {
namespace {

// The name AdType with the value banner gives "  AdType = banner," and a line break.
std::string Line(std::string_view name, const engine::FormatArg& value) {
  return engine::Format("  {0} = {1},", name, value) + '\n';
}

}  // namespace

// Without parameters only the opening line and the closing brace remain. Otherwise the lines come
// in the order in which Parameters yields its entries.
std::string DebugAnalyticsLogger::Describe(const std::string& name, const Parameters& parameters) {
  std::string text = "Event '" + name + "' {\n";
  for (const auto& [key, value] : parameters) text += Line(key, TextForm(value));
  return text + '}';
}

std::string DebugAnalyticsLogger::Describe(const AdImpressionData& data) {
  // The order here is the order of the lines. Unlike the app services logger, this one leaves
  // nothing out: fields without a value still get their line, so a gap in the data shows. A field
  // added to AdImpressionData appears only once it has an entry here.
  const std::pair<std::string_view, engine::FormatArg> fields[] = {{"AdPlatform", data.AdPlatform},
                                                                   {"AdNetwork", data.AdNetwork},
                                                                   {"AdType", data.AdType},
                                                                   {"ImpressionId", data.ImpressionId},
                                                                   {"Country", data.Country},
                                                                   {"AbGroup", data.AbGroup},
                                                                   {"SegmentName", data.SegmentName},
                                                                   {"Placement", data.Placement},
                                                                   {"AdUnitName", data.AdUnitName},
                                                                   {"AdUnitId", data.AdUnitId},
                                                                   {"Precision", data.Precision},
                                                                   {"Currency", data.Currency},
                                                                   {"Revenue", data.Revenue},
                                                                   {"LifetimeRevenue", data.LifetimeRevenue},
                                                                   {"ConversionValue", data.ConversionValue}};
  std::string text = "AdImpression {\n";
  for (const auto& [name, value] : fields) text += Line(name, value);
  return text + '}';
}

void DebugAnalyticsLogger::Log(const std::string& message) { engine::LogInfo("[DebugAnalyticsLogger] " + message); }

}  // namespace quenmark::analytics
