/*
 * Tests the plugins that talk to the native side, without a device. On Android a FakeDevice takes
 * the place of the Java runtime: it records the arguments of calls and gives prepared answers,
 * while Tell plays the device's messages back to objects in the scene. The desktop tests instead
 * check which systems are supported, and the popup drawn by the game itself. The running platform
 * is global, so whatever changes it must set it back to Linux.
 */
#include <map>

#include "backend/native/native.h"
#include "backend/native/running_platform.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/plugins/notifications/notifications.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "support/support.h"

namespace zarvo::common::plugins {
namespace {

using testing::ElementsAre;

/// One object that stands for every native class and object.
struct FakeDevice : NativeRuntime, NativeObject, std::enable_shared_from_this<FakeDevice> {
  std::shared_ptr<NativeObject> FindClass(std::string_view) override { return shared_from_this(); }
  // Records a construction as a call under the name of the class, so a test can read the
  // constructor's arguments from calls.
  std::shared_ptr<NativeObject> Create(std::string_view name, const NativeArguments& arguments) override {
    return Call(name, arguments).Object();
  }
  NativeValue Call(std::string_view method, const NativeArguments& arguments) override {
    // Keeps only the arguments of the latest call of each name.
    calls[std::string(method)] = arguments;
    return Get(method);
  }
  NativeValue Get(std::string_view name) override {
    const auto answer = answers.find(std::string(name));
    // Without a prepared answer the device gives itself, so chains of calls through unprepared
    // objects still work. A test that needs null must prepare an empty value.
    return answer == answers.end() ? NativeValue(FindClass(name)) : answer->second;
  }
  void Set(std::string_view, const NativeValue&) override {}

  std::map<std::string, NativeValue> answers;
  std::map<std::string, NativeArguments> calls;
};

class Android : public testing::Test {
 protected:
  // Members are initialized before this body runs, so the device exists although it is declared
  // further down.
  Android() { RunningPlatform::Set(PlatformKind::Android, device); }
  /// Back to the desktop that the other tests run on. What the device heard and answered may hold the device itself.
  ~Android() override {
    RunningPlatform::Set(PlatformKind::Linux);
    device->calls.clear();
    device->answers.clear();
  }

  static void Tell(std::string_view object, std::string_view message, const std::string& text) {
    // Looks the receiver up by its name in the scene, the way the native side addresses it. The
    // step lets any work that the message put off take place.
    EXPECT_TRUE(engine::Scenes::Find(object)->SendMessage(message, text));
    test::Step();
  }

  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::vector<std::string> heard;
};

TEST_F(Android, FactsComeFromTheDevice) {
  // The uptime comes in milliseconds and is cut to whole seconds, so 1999 gives 1. A null path is
  // an error, not an empty text.
  device->answers = {{"elapsedRealtime", std::int64_t{1999}}, {"versionCode", 42}, {"getCachePath", NativeValue()}};
  EXPECT_EQ(Native::SystemUptime(), 1);
  EXPECT_EQ(Native::VersionCode(), "42");
  EXPECT_THROW(DeviceUtility::GetCachePath(), std::logic_error);
}

TEST_F(Android, APopupIsAnsweredOnceByItsTicket) {
  const test::LogCapture log;
  DeviceUtility::Init();
  const auto note = [&](const std::string& button) { heard.push_back(button); };
  for (int i = 0; i < 3; ++i)
    DeviceUtility::ShowNativePopup({"Title", "Text", "No", "Yes", "Later", {engine::Owner::Program(), note}});
  // An answer is the popup's ticket and a button. The first three are malformed. Then -1 is "Yes"
  // for popup 1, its repeat is ignored because that ticket is spent, -3 is "Later" for popup 2,
  // and the unknown 7 counts as "No" for popup 3.
  for (const char* answer : {"1", "1;x", "1;2;3", "1;-1", "1;-1", "2;-3", "3;7"}) {
    Tell("DeviceUtility Receiver", "_callback_alertViewDidDismissWithButtonIndex", answer);
  }
  EXPECT_THAT(heard, ElementsAre("Yes", "Later", "No"));
  EXPECT_EQ(log.Count("Malformed dialog callback message"), 3);
}

TEST_F(Android, PushRegistersOneAtATimeAndCollectsMessages) {
  const test::LogCapture log;
  // Takes the helper's usual name, so the helper must pick another and tell the device that one,
  // or messages would reach the wrong object.
  engine::Object::Create("NotificationsMessageHelper");
  device->answers = {
      {"init", true}, {"registerForRemoteNotifications", true}, {"unregisterForRemoteNotifications", false}};
  INotifications& push = Notifications::Init(true);
  const std::string helper = device->calls["init"].at(0).Text();
  EXPECT_EQ(helper, "NotificationsMessageHelper01");

  const auto note = [&](const auto& answer) { heard.push_back(engine::ToText(answer)); };
  push.RegisterForRemoteNotifications({push, note});
  // Refused while the first registration is waiting, and its handler is never called, so "id7" is
  // heard once.
  push.RegisterForRemoteNotifications({push, note});
  EXPECT_EQ(log.Count("Registration process already running."), 1);
  Tell(helper, "OnRegisterForRemoteNotificationsCompleted", "id7");
  push.UnregisterForRemoteNotifications({push, note});
  EXPECT_THAT(heard, ElementsAre("id7", "False"));

  // A badge that is no whole number reads as 0, and a payload that is no JSON still counts as a
  // message, without an alert.
  for (const char* payload : {R"({"alert":"Hi","badge":2.5})", "junk"}) Tell(helper, "OnNotificationReceived", payload);
  EXPECT_EQ(push[0].Alert(), "Hi");
  EXPECT_EQ(push[0].Badge(), 0);
  EXPECT_FALSE(push[1].Alert());

  // Local time is set an hour ahead of UTC, so 01:00:02 local on the first day of 1970 is 2
  // seconds after the epoch, or 2000 milliseconds.
  engine::Clock::Simulate(engine::Clock::UtcNow(), TimeSpan::FromHours(1));
  push.ScheduleLocalNotification(DateTime(1970, 1, 1, 1, 0, 2), "Title", "Text", 1, "");
  EXPECT_EQ(device->calls["java.util.Date"].at(0).Long(), 2000);
}

TEST(Desktop, SupportsTheSystemsWithANativeUtility) {
  const std::pair<PlatformKind, bool> cases[] = {{PlatformKind::MacOS, true},  {PlatformKind::Windows, true},
                                                 {PlatformKind::IPhone, true}, {PlatformKind::Android, true},
                                                 {PlatformKind::Linux, false}, {PlatformKind::Other, false}};
  for (const auto& [kind, supported] : cases) {
    RunningPlatform::Set(kind);
    EXPECT_EQ(DeviceUtility::IsSupportedOnPlatform(), supported) << static_cast<int>(kind);
  }
  RunningPlatform::Set(PlatformKind::Linux);
}

TEST(Desktop, DrawsOnePopupAtATime) {
  const test::LogCapture log;
  std::vector<std::string> heard;
  // The popup closes only once its answer has been heard, so the answer cannot open the next one.
  const auto note = [&](const std::string& button) {
    heard.push_back(button);
    DeviceUtility::ShowNativePopup({"Title", "Text", "Next", {}, {}, {}});
  };
  for (const char* dismiss : {"No", "Dropped"}) {
    // The second popup is dropped with a warning while the first is open.
    DeviceUtility::ShowNativePopup({"Title", "Text", dismiss, "Yes", "Later", {engine::Owner::Program(), note}});
  }
  EXPECT_EQ(log.Count("Already showing popup"), 1);
  test::Step(2);
  // A drag that ends where it began is a tap. The first hits "Later", whose handler tries in vain
  // to open "Next". The second finds no popup, so nothing more is heard.
  for (int i = 0; i < 2; ++i) driver::Drag({{270, 720}, {270, 720}});
  EXPECT_THAT(heard, ElementsAre("Later"));
  EXPECT_EQ(log.Count("Already showing popup"), 2);
}

}  // namespace
}  // namespace zarvo::common::plugins
