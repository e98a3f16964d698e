/*
 * Queues work from any thread and runs it in Update, with one lock guarding both the queue and the
 * instance pointer.
 */
#include "foundation/core/dispatch.h"

#include "engine/scene/object.h"

namespace game {

ENGINE_COMPONENT(Dispatch);

engine::Ref<Dispatch> Dispatch::Instance() { return instance; }

bool Dispatch::TryEnqueue(engine::Callback<> action) {
  // Held over the test and the call, so the instance can't be cleared in between; Enqueue then
  // takes the same lock again.
  const std::scoped_lock lock(queueLock);
  if (instance) instance->Enqueue(std::move(action));
  return instance != nullptr;
}

void Dispatch::Enqueue(engine::Callback<> action) {
  const std::scoped_lock lock(queueLock);
  queue.push_back(std::move(action));
}

void Dispatch::Enqueue(engine::Routine routine) {
  Enqueue(
      {this, [this, held = std::make_shared<engine::Routine>(std::move(routine))] { StartRoutine(std::move(*held)); }});
}

void Dispatch::Awake() {
  const std::scoped_lock lock(queueLock);
  if (instance) {
    Host().DestroyImmediately();
    return;
  }
  instance = this;
  Host().KeepAcrossScenes();
}

void Dispatch::Update() {
  const std::scoped_lock lock(queueLock);
  while (!queue.empty()) {
    // Taken off the queue before it runs, since the action may itself add to the queue; what it
    // adds runs in this same loop.
    const engine::Callback<> action = std::move(queue.front());
    queue.pop_front();
    action();
  }
}

void Dispatch::OnDestroy() {
  const std::scoped_lock lock(queueLock);
  // A surplus dispatcher that is being removed must not clear the pointer to the first.
  if (instance == this) instance = nullptr;
}

}  // namespace game
