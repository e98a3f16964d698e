#include "backend/runtime/static_updater.h"

#include "backend/utility/lasting_component.h"
#include "engine/core/time.h"

namespace zarvo::common::utility {
namespace {

engine::Ref<StaticUpdater> instance;
bool isApplicationQuit = false;

}  // namespace

int StaticUpdater::Listeners::Add(Callback<float> listener) {
  const std::scoped_lock guard(lock);
  listeners[++lastNumber] = std::move(listener);
  return lastNumber;
}

void StaticUpdater::Listeners::Remove(int number) {
  const std::scoped_lock guard(lock);
  listeners.erase(number);
}

void StaticUpdater::Listeners::Raise() {
  std::unique_lock guard(lock);
  std::erase_if(listeners, [](const auto& entry) { return !entry.second; });
  const auto snapshot = listeners;
  guard.unlock();
  for (const auto& entry : snapshot) engine::Guarded([&] { entry.second(engine::Time::UnscaledDelta()); });
}

engine::Ref<StaticUpdater> StaticUpdater::Instance() {
  if (!instance && !isApplicationQuit) instance = CreateLastingComponent<StaticUpdater>("StaticUpdater");
  return instance;
}

void StaticUpdater::OnApplicationQuit() { isApplicationQuit = true; }

}  // namespace zarvo::common::utility
