#pragma once

#include <memory>

namespace zarvo::common::utility {

/// A flag that is up for as long as someone holds it up, so that neither an error nor a stopped routine leaves it so.
class BusyFlag {
 public:
  /// It may outlive the flag.
  using Hold = std::shared_ptr<void>;

  [[nodiscard]] Hold Raise() {
    Hold hold = std::make_shared<char>();
    holder = hold;
    return hold;
  }
  bool IsUp() const { return !holder.expired(); }

 private:
  std::weak_ptr<void> holder;
};

}  // namespace zarvo::common::utility
