#pragma once

namespace zarvo::common::utility {

/// Raises a flag for as long as it exists, so that neither an error nor a stopped routine leaves it up.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag = false; }

 private:
  bool& flag;
};

}  // namespace zarvo::common::utility
