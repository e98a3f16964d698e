/*
 * Finds the address of each outside service, with the local settings asked first and the authored
 * document second. Web addresses go through `Address`, which checks local values, and
 * `BaseAddress` adds the closing slash. The time server's host and port are read separately, since
 * neither is a web address.
 */
#include "platform/deployment.h"

#include "engine/assets/content.h"
#include "platform/local_settings.h"
#include "platform/uri.h"

namespace platform {
namespace {

constexpr std::string_view Section = "deployment";

engine::Data Authored(std::string_view name) { return engine::Content::Document("settings/deployment").Required(name); }

bool IsWebAddress(const engine::Json& value) {
  const std::optional<Uri> uri = value.IsText() ? Uri::TryParse(value.Text()) : std::nullopt;
  return uri && uri->IsWeb();
}

std::string Address(std::string_view name) {
  // A missing entry is null and falls through quietly. One that is present but no web address goes
  // to `Reject` and is never returned.
  if (const engine::Json local = LocalSettings::Section(Section)[name]; !local.IsNull()) {
    if (IsWebAddress(local)) return local.Text();
    LocalSettings::Reject(Section, "\"" + std::string(name) + "\" is not a web address");
  }
  return Authored(name).Text();
}

std::string BaseAddress(std::string_view name) {
  const std::string address = Address(name);
  // Lets callers append a path directly: "a/b" becomes "a/b/", while "a/b/" stays as it is.
  return address.ends_with('/') ? address : address + '/';
}

}  // namespace

std::string Deployment::SettingsUrl() { return BaseAddress("settings"); }
std::string Deployment::NotificationsUrl() { return BaseAddress("notifications"); }
std::string Deployment::PrivacyPolicyUrl() { return Address("privacyPolicy"); }
std::string Deployment::SupportUrl() { return Address("support"); }
std::string Deployment::RateUrl() { return Address("rate"); }
std::string Deployment::BugReportUrl() { return Address("bugReport"); }

std::string Deployment::TimeServer() {
  const engine::Json local = LocalSettings::Section(Section)["timeServer"];
  // Only the type is checked, so a number here gives way to the authored text.
  return local.IsText() ? local.Text() : Authored("timeServer").Text();
}

int Deployment::TimeServerPort() {
  const engine::Json local = LocalSettings::Section(Section)["timeServerPort"];
  return local.IsInteger() ? static_cast<int>(local.Integer()) : Authored("timeServerPort").Int();
}

}  // namespace platform
