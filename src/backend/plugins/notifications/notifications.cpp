#include "backend/plugins/notifications/notifications.h"

#include "backend/native/running_platform.h"
#include "backend/plugins/notifications/android_notifications.h"
#include "backend/plugins/notifications/dummy_notifications.h"
#include "backend/utility/errors.h"

namespace zarvo::common::plugins {
namespace {

[[clang::no_destroy]] std::unique_ptr<INotifications> instance;

}  // namespace

engine::Ref<INotifications> Notifications::Instance() { return instance.get(); }

INotifications& Notifications::Init(bool receiveNotifications) {
  if (instance) throw InvalidOperationError("");
  if (RunningPlatform::IsAndroid()) {
    instance = AndroidNotifications::Create(receiveNotifications);
  } else {
    instance = std::make_unique<DummyNotifications>();
  }
  return *instance;
}

}  // namespace zarvo::common::plugins
