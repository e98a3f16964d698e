/*
 * Threads draw indices from one shared counter until it runs out, and Try turns a job's exception
 * into an entry in a locked set.
 */
#include "bake/jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {

void Jobs::Try(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& error) {
    const std::scoped_lock lock(mutex);
    faults.insert(error.what());
  }
}

void Jobs::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index; (index = next++) < count;) Try([&] { job(index); });
  };
  // Declared after `next` and `work`, so its destructor joins the threads while both still exist.
  std::vector<std::jthread> others;
  // The caller works too: 3 jobs on 8 cores start two others.
  while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
    others.emplace_back(work);
  }
  work();
}

std::vector<std::string> Jobs::Faults() const {
  const std::scoped_lock lock(mutex);
  return {faults.begin(), faults.end()};
}

}  // namespace bake
