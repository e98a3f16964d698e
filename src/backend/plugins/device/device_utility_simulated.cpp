/*
 * Answers from the platform's own folder, version and device functions, and plays the part of the
 * native dialog with at most one popup. `ShowNativePopup` only stores the request, and `OnGui`
 * draws it until a button is pressed. The press is noted while drawing and handled afterwards: the
 * callback runs, then the popup is cleared.
 */
#include "backend/plugins/device/device_utility_simulated.h"

#include "backend/diagnostics/gui_scopes.h"
#include "backend/native/running_platform.h"
#include "backend/utility/lasting_component.h"
#include "backend/utility/logger.h"
#include "platform/build_info.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace zarvo::common::plugins {
namespace {

using platform::Device;

constexpr Logger logger{"DeviceUtilitySimulated"};

}  // namespace

engine::Ref<DeviceUtilitySimulated> DeviceUtilitySimulated::CreatePlugin() {
  return utility::CreateLastingComponent<DeviceUtilitySimulated>(CALLBACK_RECEIVER_NAME);
}

Path DeviceUtilitySimulated::GetUserDataPath() { return platform::DataFolder(); }

Path DeviceUtilitySimulated::GetCachePath() { return platform::CacheFolder(); }

std::string DeviceUtilitySimulated::GetDeviceIdentifier() { return Device::Identifier(); }

std::string DeviceUtilitySimulated::GetBundleVersion() { return platform::VersionName(); }

// Reduces the system's locale to "ll-CC" or "ll", judging by length alone. "de-DE" stays,
// "zh-Hans-CN" becomes "zh", and "de" stays "de". A language part that is not two characters long,
// as in "fil-PH" or an empty locale, gives "en-US".
std::string DeviceUtilitySimulated::GetLocale() {
  const std::string locale = Device::Locale();
  // Without a hyphen `find` gives `npos`, and `substr` takes the whole text.
  const std::string language = locale.substr(0, locale.find('-'));
  if (language.size() != 2) return "en-US";
  return locale.size() == std::string_view("ll-CC").size() ? locale : language;
}

std::string DeviceUtilitySimulated::GetOSVersion() { return Device::OperatingSystemVersion(); }

std::string DeviceUtilitySimulated::GetOSIdentifier() {
  switch (RunningPlatform::Kind()) {
    case PlatformKind::MacOS: return "osx";
    case PlatformKind::Windows: return "windows";
    case PlatformKind::IPhone: return "ios";
    case PlatformKind::Android: return "android";
    case PlatformKind::Linux: return "linux";
    default: return "other";
  }
}

void DeviceUtilitySimulated::SetDeviceClipBoard(const std::string& text) { Device::SetClipboard(text); }

void DeviceUtilitySimulated::ShowNativePopup(NativePopup request) {
  // The second request is dropped with its callback; the first popup stays open.
  if (popup) return logger.LogError("Already showing popup");
  popup = std::move(request);
}

// Takes both arguments as copies, so neither depends on the stored popup that is cleared at the
// end.
void DeviceUtilitySimulated::TriggerNativePopupDismissEvent(Callback<const std::string&> onDismissed,
                                                            std::string button) {
  onDismissed(button);
  popup.reset();
}

void DeviceUtilitySimulated::OnGui() {
  constexpr float ButtonHeight = 100;
  if (!popup) return;
  OptionalText pressed;
  {
    const engine::Vec2 screen = engine::Screen::Size();
    // The inner block ends `box` before the press is handled, so the callback runs outside the
    // popup's area.
    const diagnostics::GUIArea box({0, 0, screen.x, screen.y}, "Native Popup");
    engine::gui::Label(popup->title);
    engine::gui::Label(popup->message);
    // Draws the dismiss button first, then button 2, then button 1. An absent button is skipped,
    // but one with an empty text is still drawn.
    for (const OptionalText& button :
         {OptionalText(popup->dismissButton), popup->optionalButton2, popup->optionalButton1}) {
      if (button && engine::gui::Button(*button, {.minHeight = ButtonHeight})) pressed = button;
    }
  }
  if (pressed) TriggerNativePopupDismissEvent(popup->onDismissed, *pressed);
}

}  // namespace zarvo::common::plugins
