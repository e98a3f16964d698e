#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backend/utility/types.h"
#include "engine/scene/component.h"

namespace zarvo::common::utility {

/// Runs tasks on worker threads, and hands their progress, their ends and their errors back to the main thread once a
/// frame. A task that throws has no callback; of a frame's errors only the first is raised. Call it on the main thread.
class ThreadPooling final : public engine::Component {
 public:
  /// Lets a task have something run on the main thread.
  using ProgressDelegate = std::function<void(Callback<>)>;
  using Task = std::function<void(const ProgressDelegate&)>;
  using Iteration = std::function<void(int, const ProgressDelegate&)>;

  static void QueueUserWorkItem(std::function<void()> task, Callback<> callback = {});
  static void QueueUserWorkItemWithProgress(Task task, Callback<> callback = {});

  /// Visits `start` up to `end` - 1, or `start` - 1 down to `end`, on as many workers as there are free processors.
  static void For(int start, int end, Iteration iterate, Callback<> callback = {});
  /// `iterate` gets an element and the progress delegate.
  template <class T, class Function>
  static void Foreach(std::vector<T> elements, Function iterate, Callback<> callback = {}) {
    const auto shared = std::make_shared<const std::vector<T>>(std::move(elements));
    const auto visit = [shared, iterate](int index, const ProgressDelegate& progress) {
      iterate(shared->at(index), progress);
    };
    For(0, static_cast<int>(shared->size()), visit, std::move(callback));
  }

  /// How many tasks are running.
  static int NumThreads();
  /// Running tasks go on, but nothing more is heard of them.
  static void Destroy();

 private:
  struct Mailbox;

  void Awake() override;
  void Update() override;
  void RunAsync(Task task, Callback<> callback);

  std::shared_ptr<Mailbox> mailbox;
};

}  // namespace zarvo::common::utility
