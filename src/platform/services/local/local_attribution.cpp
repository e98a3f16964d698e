/*
 * Turns attribution calls into log records, with attributes and optional revenue details gathered
 * into JSON.
 */
#include "platform/services/local/local_attribution.h"

namespace platform {

Attribution& Attribution::Get() { return LocalAttribution::Instance(); }

void LocalAttribution::LogEvent(const std::string& name, const engine::Json::Object& attributes) {
  // With no attributes the shorter pattern leaves the second argument unused, so the record does
  // not end in an empty object.
  Record(attributes.empty() ? "event {0}" : "event {0} {1}", name, engine::Json(attributes));
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  engine::Json::Object details;
  // Adds only the texts that are present: a revenue with just a placement "shop" gives one member,
  // placement, and no empty entries for the rest.
  const auto add = [&](const char* name, const std::optional<std::string>& text) {
    if (text) details[name] = *text;
  };
  add("impression", revenue.impressionId);
  add("type", revenue.adType);
  add("placement", revenue.placementName);
  add("network", revenue.networkName);
  add("unitName", revenue.adUnitName);
  add("unit", revenue.adUnitId);
  add("precision", revenue.precision);
  Record("revenue {0} {1} from {2} {3}", revenue.amount, revenue.currency, revenue.platform, engine::Json(details));
}

void LocalAttribution::SetGlobalProperty(const std::string& name, const std::string& value) {
  Record("property {0} = {1}", name, value);
}

}  // namespace platform
