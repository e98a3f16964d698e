/*
 * Once the app services are initialized, notes low memory and scene changes as breadcrumbs and
 * sends one test report for a new version. The version last reported is kept in the preferences.
 */
#include "services/appservices/crash_reports_initializer.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "platform/build_info.h"
#include "platform/preferences.h"
#include "platform/services/app_services.h"
#include "services/appservices/app_services_initializer.h"

namespace quenmark::appservices {
namespace {

using engine::Owner;
using platform::AppServices;
using platform::Preferences;

constexpr std::string_view LastAppVersionKey = "CrashReportsInitializer.LastAppVersion";

}  // namespace

void CrashReportsInitializer::InitializeCrashReports() {
  AppServicesInitializer::Instance().RunOnInitialized({Owner::Program(), &OnAppServicesInitialized});
}

void CrashReportsInitializer::OnAppServicesInitialized() {
  engine::Application::LowMemory().Listen(Owner::Program(), &OnLowMemory);
  engine::Scenes::Loaded().Listen(Owner::Program(), [](const std::string& name) {
    // A scene loaded beside the active one leaves no breadcrumb.
    if (name == engine::Scenes::ActiveName()) OnSceneChanged(name);
  });
  SendInitializedMessage();
}

void CrashReportsInitializer::OnLowMemory() { AppServices::Get().LeaveBreadcrumb("Warning: Low memory!"); }

void CrashReportsInitializer::OnSceneChanged(const std::string& name) {
  AppServices::Get().LeaveBreadcrumb("Scene changed: " + name);
}

void CrashReportsInitializer::SendInitializedMessage() {
  const std::string version = platform::VersionName();
  // Only the last version is remembered: moving from 1.4 to 1.5 sends a report, and going back to
  // 1.4 sends another.
  if (Preferences::GetString(LastAppVersionKey) == version) return;
  try {
    // Only what was thrown has a stack to report.
    throw CrashReportsInitializedMessage("CrashReports initialized");
  } catch (const CrashReportsInitializedMessage& marker) {
    AppServices::Get().ReportNonFatal(marker);
  }
  // Saved after the report, so a run that ends before this point tries again next time. The flush
  // writes it out at once and does not leave it to a later save.
  Preferences::SetString(LastAppVersionKey, version);
  Preferences::Flush();
}

}  // namespace quenmark::appservices
