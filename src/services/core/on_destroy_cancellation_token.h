#pragma once

#include <stop_token>

#include "engine/scene/component.h"

namespace quenmark::core {

/// Cancels work when its object is destroyed.
class OnDestroyCancellationToken : public engine::Component {
 public:
  std::stop_token CancellationToken() const { return cancellation.get_token(); }

 private:
  void OnDestroy() override;

  std::stop_source cancellation;
};

}  // namespace quenmark::core
