#include "backend/runtime/thread_pooling.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "backend/extensions/misc_extensions.h"
#include "backend/runtime/action_queue.h"
#include "backend/utility/errors.h"
#include "backend/utility/lasting_component.h"
#include "engine/core/stack_trace.h"
#include "platform/device.h"

namespace zarvo::common::utility {
namespace {

engine::Ref<ThreadPooling> instance;
std::atomic<int> numThreads = 0;

}  // namespace

/// Shared with the workers, which may outlast the component.
struct ThreadPooling::Mailbox {
  struct Mail {
    std::vector<Callback<>> tasks;
    std::exception_ptr firstError;
  };

  void Post(Callback<> task, std::exception_ptr error = nullptr) {
    const std::scoped_lock guard(lock);
    if (!error) mail.tasks.push_back(std::move(task));
    if (!mail.firstError) mail.firstError = std::move(error);
  }

  Mail Take() {
    const std::scoped_lock guard(lock);
    return std::exchange(mail, {});
  }

  std::mutex lock;
  Mail mail;
};

void ThreadPooling::QueueUserWorkItem(std::function<void()> task, Callback<> callback) {
  QueueUserWorkItemWithProgress([task = std::move(task)](const ProgressDelegate&) { extensions::SafeInvoke(task); },
                                std::move(callback));
}

void ThreadPooling::QueueUserWorkItemWithProgress(Task task, Callback<> callback) {
  if (!instance) instance = CreateLastingComponent<ThreadPooling>("ThreadPooling");
  instance->RunAsync(std::move(task), std::move(callback));
}

void ThreadPooling::For(int start, int end, Iteration iterate, Callback<> callback) {
  const std::int64_t length = std::abs(std::int64_t{end} - start);
  const Task work = [=, claimed = std::make_shared<std::atomic<std::int64_t>>(0)](const ProgressDelegate& progress) {
    for (std::int64_t turn; (turn = (*claimed)++) < length;) {
      iterate(static_cast<int>(start < end ? start + turn : start - turn - 1), progress);
    }
  };
  const int freeProcessors = std::max(platform::Device::ProcessorCount() - numThreads - 1, 1);
  // No more workers than indices: capped by the upper bound instead, a range that ends at 0 or below would get none.
  ActionQueue workers;
  while (workers.Count() < std::min<std::int64_t>(freeProcessors, length)) {
    workers.AddAction(
        [work](ActionQueue::Done done) { QueueUserWorkItemWithProgress(work, {engine::Owner::Program(), done}); });
  }
  workers.RunParallel(std::move(callback));
}

int ThreadPooling::NumThreads() { return numThreads; }

void ThreadPooling::Destroy() {
  if (instance) std::exchange(instance, nullptr)->Host().DestroyImmediately();
}

void ThreadPooling::Awake() { mailbox = std::make_shared<Mailbox>(); }

void ThreadPooling::Update() {
  const Mailbox::Mail mail = mailbox->Take();
  // One callback that throws must not cost the others of its frame their call, as the list is already taken.
  for (const Callback<>& task : mail.tasks) engine::Guarded(task);
  if (mail.firstError) std::rethrow_exception(mail.firstError);
}

void ThreadPooling::RunAsync(Task task, Callback<> callback) {
  auto runAction = [mailbox = mailbox, task = std::move(task), callback = std::move(callback),
                    stackTrace = engine::CurrentStack()]() mutable {
    std::exception_ptr error;
    try {
      extensions::SafeInvoke(task, [mailbox](Callback<> action) { mailbox->Post(std::move(action)); });
    } catch (...) {
      error = std::current_exception();
    }
    try {
      mailbox->Post(std::move(callback), std::move(error));
    } catch (...) {
      --numThreads;
      // Names the place that queued the item, as the worker's own stack says nothing of it.
      throw std::runtime_error(ErrorText() + "\n" + stackTrace);
    }
    --numThreads;
  };
  ++numThreads;
  try {
    std::thread(std::move(runAction)).detach();
  } catch (const std::system_error&) {
    --numThreads;
    throw;
  }
}

}  // namespace zarvo::common::utility
