/*
 * Connects the notifications interface to a native plug-in that reports back by messages. `Init`
 * makes the message helper first, because the plug-in is given the name of its host as the address
 * for those messages. Both registration requests run through `Ask`, which subscribes to a reply,
 * calls the plug-in and waits frame by frame; `awaitingAnswer` admits one request at a time.
 * Arriving payloads are stored in `received` and then announced. Local notifications take another
 * way, through a manager object of their own.
 */
#include "backend/plugins/notifications/android_notifications.h"

#include "backend/native/running_platform.h"
#include "backend/plugins/notifications/notifications_message_helper.h"
#include "backend/plugins/plugin_util.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"

namespace zarvo::common::plugins {
namespace {

using engine::Json;
using utility::RoutineUtil;

constexpr std::string_view PluginClass = "com.zarvo.plugins.Notifications";
constexpr std::string_view LocalManagerClass = "com.zarvo.plugins.LocalNotificationManager";

class AndroidNotification final : public INotification {
 public:
  // Text that does not parse leaves a default `Json` instead of an error, so a malformed message
  // still counts as a received notification.
  explicit AndroidNotification(std::string_view text) : payload(Json::TryParse(text).value_or(Json())) {}

  OptionalText Alert() const override { return Text("alert"); }
  // A badge that is not an integer, such as the text "3", counts as 0.
  int Badge() const override { return payload["badge"].IsInteger() ? static_cast<int>(payload["badge"].Integer()) : 0; }
  OptionalText Sound() const override { return Text("sound"); }
  Json operator[](std::string_view key) const override { return payload[key]; }

 private:
  // A value that is not text, such as a number, reads as none and is not converted.
  OptionalText Text(std::string_view key) const {
    return payload[key].IsText() ? OptionalText(payload[key].Text()) : std::nullopt;
  }

  Json payload;
};

}  // namespace

std::unique_ptr<AndroidNotifications> AndroidNotifications::Create(bool receiveNotifications) {
  auto notifications = std::make_unique<AndroidNotifications>();
  notifications->Init(receiveNotifications);
  return notifications;
}

RoutineHandle AndroidNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
  return RoutineUtil::StartRoutine(Ask("registerForRemoteNotifications",
                                       &NotificationsMessageHelper::registerForRemoteNotificationsCompleted,
                                       std::move(onComplete)));
}

RoutineHandle AndroidNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
  // Any answer except "0" means success, so "1" reports true. No answer, because the plug-in
  // refused the call or was disposed of during the wait, reports false.
  const auto report = [onComplete](const OptionalText& answer) { onComplete(answer && *answer != "0"); };
  return RoutineUtil::StartRoutine(Ask("unregisterForRemoteNotifications",
                                       &NotificationsMessageHelper::unregisterForRemoteNotificationsCompleted,
                                       {this, report}));
}

void AndroidNotifications::ScheduleLocalNotification(DateTime date, const std::string& title,
                                                     const std::string& message, int notificationID,
                                                     const std::string& soundName) {
  // `date` is in local time, while Java's `Date` counts milliseconds from the epoch in UTC. Moving
  // the epoch by the local offset makes up for that: at two hours ahead of UTC, 02:00 on 1 January
  // 1970 gives 0.
  const TimeSpan sinceEpoch = date - (DateTime::UnixEpoch() + engine::Clock::LocalOffset());
  const auto when =
      RunningPlatform::Runtime().Create("java.util.Date", {sinceEpoch.Ticks() / TimeSpan::TicksPerMillisecond});
  LocalManager().Call("ScheduleLocalNotification", {when, title, message, soundName, notificationID});
}

void AndroidNotifications::Dispose() {
  // Both fields are emptied as their objects are let go. That ends the wait in `Ask`, makes
  // `Plugin` throw from then on, and keeps a second call from disposing of the plug-in twice.
  engine::Destroy(std::exchange(messageHelper, nullptr));
  if (plugin) std::exchange(plugin, nullptr)->Call("dispose");
}

void AndroidNotifications::Init(bool receiveNotifications) {
  messageHelper = PluginUtil::CreateBridgeObject<NotificationsMessageHelper>(std::nullopt, true);
  // Listening starts before `init`, so a notification delivered during that call is not missed.
  if (receiveNotifications)
    messageHelper->notificationReceived.Listen(this, &AndroidNotifications::OnNotificationReceived);
  plugin = RunningPlatform::Runtime().Create(PluginClass);
  if (!plugin->Call("init", {messageHelper->Host().Name(), receiveNotifications}).Bool())
    throw PluginException("The current activity is not the notifications plug-in's activity");
}

NativeObject& AndroidNotifications::Plugin() const {
  if (!plugin) throw InvalidOperationError("The notifications plug-in has been disposed");
  return *plugin;
}

// Fetched on first use and then kept. It does not depend on `plugin`, and `Dispose` leaves it
// alone.
NativeObject& AndroidNotifications::LocalManager() {
  if (!localManager)
    localManager = RunningPlatform::Runtime().FindClass(LocalManagerClass)->Call("GetInstance").Object();
  return *localManager;
}

Routine AndroidNotifications::Ask(const char* method,
                                  engine::Event<const std::string&> NotificationsMessageHelper::* reply,
                                  Callback<const OptionalText&> onAnswer) {
  if (awaitingAnswer.IsUp()) throw InvalidOperationError("Registration process already running.");
  const auto answer = std::make_shared<OptionalText>();
  auto hold = awaitingAnswer.Raise();
  // Subscribes before the plug-in is called, so an answer sent during the call is caught as well;
  // the loop then ends without waiting a frame.
  const engine::Subscription listening = ((*messageHelper).*reply).Add(this, [answer](const std::string& text) {
    // The first message counts; one that follows before the routine resumes does not replace it.
    if (!*answer) *answer = text;
  });
  const bool started = Plugin().Call(method).Bool();
  // Once the message object is gone no answer can come, and the request would stay pending for good.
  while (started && !*answer && messageHelper) co_await engine::NextFrame();
  // Lowered before the callback runs, so that `onAnswer` can itself start the next request, such
  // as registering again after unregistering.
  hold.reset();
  onAnswer(*answer);
}

// Stores before raising the event, so a listener already finds the new notification at the end of
// `received`.
void AndroidNotifications::OnNotificationReceived(const std::string& payload) {
  received.push_back(std::make_shared<AndroidNotification>(payload));
  notificationReceived.Raise();
}

}  // namespace zarvo::common::plugins
