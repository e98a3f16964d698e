#include "platform/deployment.h"

#include "engine/assets/content.h"
#include "platform/local_settings.h"
#include "platform/uri.h"

namespace platform {
namespace {

constexpr std::string_view Section = "deployment";

bool IsWebAddress(const engine::Json& value) {
  const std::optional<Uri> uri = value.IsText() ? Uri::TryParse(value.Text()) : std::nullopt;
  return uri && uri->IsWeb();
}

std::string Address(std::string_view name) {
  if (const engine::Json local = LocalSettings::Section(Section)[name]; !local.IsNull()) {
    if (IsWebAddress(local)) return local.Text();
    LocalSettings::Reject(Section, "\"" + std::string(name) + "\" is not a web address");
  }
  return engine::Content::Document("settings/deployment").Required(name).Text();
}

std::string BaseAddress(std::string_view name) {
  const std::string address = Address(name);
  return address.ends_with('/') ? address : address + '/';
}

}  // namespace

std::string Deployment::SettingsUrl() { return BaseAddress("settings"); }
std::string Deployment::NotificationsUrl() { return BaseAddress("notifications"); }
std::string Deployment::PrivacyPolicyUrl() { return Address("privacyPolicy"); }
std::string Deployment::RateUrl() { return Address("rate"); }
std::string Deployment::BugReportUrl() { return Address("bugReport"); }

}  // namespace platform
