/*
 * Fills one shared record of service addresses from the deployment document when it is first asked
 * for.
 */
#include "foundation/config/deployment.h"

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace game {

Deployment& Deployment::Get() {
  // Built once and handed out by mutable reference, so a change made through it reaches later
  // callers.
  static auto deployment = engine::Read<Deployment>(engine::Content::Document("settings/deployment"));
  return deployment;
}

void Deployment::Bind(engine::Fields& fields) {
  fields.Required("settingsUrl", settingsUrl);
  fields.Required("notificationsUrl", notificationsUrl);
  fields.Required("privacyPolicyUrl", privacyPolicyUrl);
  fields.Required("rateUrl", rateUrl);
  fields.Required("bugReportUrl", bugReportUrl);
  fields.Required("timeServer", timeServer);
  // The one key not marked as required; its member starts at 123.
  fields("timeServerPort", timeServerPort);
}

}  // namespace game
