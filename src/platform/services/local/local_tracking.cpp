/*
 * Answers tracking requests from the settings alone, a refusal at once through the return value
 * and an answer later through `Later`.
 */
#include "platform/services/local/local_tracking.h"

namespace platform {

Tracking& Tracking::Get() { return LocalTracking::Instance(); }

void LocalTracking::Settings::BindJson(engine::JsonFields& fields) {
  fields("requestRefused", requestRefused);
  fields("allowed", allowed);
  fields("advertisingId", advertisingId);
}

bool LocalTracking::RequestAdvertisingId(engine::Callback<const AdvertisingId&> answer) {
  if (settings.requestRefused) return false;
  // `error` is left empty, even when the settings hold no identifier.
  Later([=, this] { answer({.id = settings.advertisingId, .trackingAllowed = settings.allowed}); });
  return true;
}

}  // namespace platform
