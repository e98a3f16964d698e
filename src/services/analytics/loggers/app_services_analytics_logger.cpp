/*
 * Turns analytics calls into calls on the app services and holds each back until those are
 * initialized. Parameters are first converted to the value types the services take. An ad
 * impression becomes an ordinary event and takes the same path through LogEvent.
 */
#include "services/analytics/loggers/app_services_analytics_logger.h"

#include "services/appservices/app_services_initializer.h"

namespace quenmark::analytics {
namespace {

using platform::AppServices;

// The call may run long after the caller has returned, so it must own what it uses: the lambdas
// below capture copies, never references. It belongs to the program and not to the logger, which
// it does not touch.
template <class Call>
void WhenReady(Call call) {
  appservices::AppServicesInitializer::Instance().RunOnInitialized({engine::Owner::Program(), std::move(call)});
}

}  // namespace

void AppServicesAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
  // Converted now and not when the call runs, so what is sent is the state at the time of the
  // event.
  WhenReady([name, converted = ToAppServicesParameters(parameters)] { AppServices::Get().LogEvent(name, converted); });
}

void AppServicesAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
  namespace names = platform::ImpressionNames;
  Parameters parameters;
  const auto add = [&](std::string_view name, engine::Json value) {
    // Empty texts are left out, while a number passes even when it is 0.
    if (value != engine::Json("")) parameters[std::string(name)] = std::move(value);
  };
  add(names::Platform, data.AdPlatform);
  // Currency and value go together or not at all, since a currency says nothing without an amount.
  if (data.Revenue) {
    add(names::Currency, data.Currency);
    add(names::Value, *data.Revenue);
  }
  add(names::Format, data.AdType);
  add(names::Source, data.AdNetwork);
  add(names::UnitName, data.AdUnitName);
  if (data.LifetimeRevenue) add("lifetime_revenue", *data.LifetimeRevenue);
  add("ad_impression_id", data.ImpressionId);
  add("country", data.Country);
  add("ab_group", data.AbGroup);
  add("segment_name", data.SegmentName);
  add("placement", data.Placement);
  add("ad_unit_id", data.AdUnitId);
  add("precision", data.Precision);
  LogEvent(std::string(names::Event), parameters);
}

void AppServicesAnalyticsLogger::SetUserId(const std::string& userId) {
  WhenReady([userId] { AppServices::Get().SetUserId(userId); });
}

void AppServicesAnalyticsLogger::SetUserProperty(const std::string& name, const std::string& value) {
  WhenReady([name, value] { AppServices::Get().SetUserProperty(name, value); });
}

AppServices::Parameters AppServicesAnalyticsLogger::ToAppServicesParameters(const Parameters& parameters) {
  AppServices::Parameters converted;
  for (const auto& [name, value] : parameters) converted[name] = ToAppServicesParameter(value);
  return converted;
}

AppServices::Value AppServicesAnalyticsLogger::ToAppServicesParameter(const engine::Json& value) {
  // True goes as 1 and false as 0, because the result here is an integer, a real or a text.
  if (value.IsBool()) return std::int64_t{value.Bool()};
  if (value.IsInteger()) return value.Integer();
  if (value.IsReal()) return value.Number();
  // Whatever is neither a bool nor a number is sent as text.
  return TextForm(value);
}

}  // namespace quenmark::analytics
