/*
 * Turns bridge calls into calls by name on a native object that `Awake` creates, and brings popup
 * answers back. A popup with a callback is checked in at the depository, and its ticket goes out
 * with the native call. The dismissal message returns that ticket with the index of a button;
 * `OnPopupDismissed` then checks the popup out and gives its callback the button's text.
 */
#include "backend/plugins/device/device_utility_android.h"

#include "backend/native/running_platform.h"
#include "backend/utility/depository.h"
#include "backend/utility/errors.h"
#include "backend/utility/lasting_component.h"
#include "backend/utility/logger.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace zarvo::common::plugins {
namespace {

using utility::Depository;

constexpr Logger logger{"DeviceUtilityAndroid"};
constexpr std::string_view PluginClass = "com.zarvo.plugins.DeviceUtility";
constexpr char PARAMETER_SEPARATOR = ';';
// These three are the values that Android's `DialogInterface` gives its buttons.
constexpr int ANDROID_BUTTON_POSITIVE = -1;
constexpr int ANDROID_BUTTON_NEGATIVE = -2;
constexpr int ANDROID_BUTTON_NEUTRAL = -3;

// Button 1 is the positive one, button 2 the neutral one. An index outside the three counts as a
// dismissal.
std::string ButtonText(const NativePopup& popup, int index) {
  switch (index) {
    case ANDROID_BUTTON_POSITIVE: return popup.optionalButton1.value_or("");
    case ANDROID_BUTTON_NEUTRAL: return popup.optionalButton2.value_or("");
    case ANDROID_BUTTON_NEGATIVE:
    default: return popup.dismissButton;
  }
}

}  // namespace

engine::Ref<DeviceUtilityAndroid> DeviceUtilityAndroid::CreatePlugin() {
  return utility::CreateLastingComponent<DeviceUtilityAndroid>(CALLBACK_RECEIVER_NAME);
}

void DeviceUtilityAndroid::Bind(engine::Fields& fields) {
  fields.Message("_callback_alertViewDidDismissWithButtonIndex", this, &DeviceUtilityAndroid::OnPopupDismissed);
}

void DeviceUtilityAndroid::ShowNativePopup(NativePopup popup) {
  // The native call still reads `popup`, so it must not be moved into the depository here. Without
  // a callback nobody waits for the answer, and nothing is checked in.
  const int ticket = popup.onDismissed ? Depository::CheckIn(popup, this) : Depository::NoTicket;
  Plugin().Call("showNativePopup", {ticket, popup.title, popup.message, popup.dismissButton,
                                    NativeValue::Of(popup.optionalButton1), NativeValue::Of(popup.optionalButton2)});
}

bool DeviceUtilityAndroid::GetIOSOtherAudioPlaying() {
  logger.LogWarning("GetIOSOtherAudioPlaying is not supported on this platform.");
  return false;
}

void DeviceUtilityAndroid::Awake() { androidBridge = RunningPlatform::Runtime().Create(PluginClass); }

NativeObject& DeviceUtilityAndroid::Plugin() {
  if (!androidBridge) throw engine::NullReference("the native device plug-in");
  return *androidBridge;
}

Path DeviceUtilityAndroid::AskPath(std::string_view method, const char* complaint) {
  const std::string path = Plugin().Call(method).Text();
  // `Text` reads a native null as empty, so this test covers both cases.
  if (path.empty()) throw InvalidOperationError(complaint);
  return path;
}

void DeviceUtilityAndroid::OnPopupDismissed(const std::string& message) {
  try {
    const std::vector<std::string> parts = engine::Split(message, PARAMETER_SEPARATOR);
    if (parts.size() != 2) throw std::invalid_argument(message);
    // "12;-3" gives ticket 12 and index -3, hence the text of button 2. A part that is no number
    // throws and ends in the same log entry as a wrong count of parts.
    const int ticket = engine::ParseInt(parts[0]).value();
    const int index = engine::ParseInt(parts[1]).value();
    const std::any deposit = Depository::CheckOut(ticket);
    // A deposit of another type gives a null pointer here, not an exception, and is ignored.
    if (const auto* popup = std::any_cast<NativePopup>(&deposit)) popup->onDismissed(ButtonText(*popup, index));
  } catch (const std::exception&) {
    logger.LogError("Malformed dialog callback message");
  }
}

}  // namespace zarvo::common::plugins
