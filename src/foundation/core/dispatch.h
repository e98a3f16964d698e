#pragma once

#include <deque>
#include <mutex>

#include "engine/scene/component.h"

namespace game {

/// Runs on the main thread, in its next frame, what any thread hands to it. The first one outlives scenes; any other
/// removes itself.
class Dispatch : public engine::Component {
 public:
  /// For the main thread; others use `TryEnqueue`.
  static engine::Ref<Dispatch> Instance();
  /// Drops the action, and returns false, when there is no dispatcher.
  static bool TryEnqueue(engine::Callback<> action);

  void Enqueue(engine::Callback<> action);
  void Enqueue(engine::Routine routine);

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Recursive, since an action may enqueue another.
  static inline std::recursive_mutex queueLock;
  static inline Dispatch* instance = nullptr;

  std::deque<engine::Callback<>> queue;
};

}  // namespace game
