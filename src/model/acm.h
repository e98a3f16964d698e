#pragma once

#include <string>

#include "engine/core/enum.h"

namespace game::model {

/// The progress of one achievement of the games service.
class Acm {
 public:
  enum class Flags { None = 0, Uploading = 1, Completed = 2 };

  Acm() = default;
  explicit Acm(std::string id) : id(std::move(id)) {}

  std::string id;
  Flags flags = Flags::None;
  /// In percent.
  double progress = 0;
};

ENGINE_ENUM(Acm::Flags, None, Uploading, Completed)
ENGINE_FLAGS(Acm::Flags)

}  // namespace game::model
