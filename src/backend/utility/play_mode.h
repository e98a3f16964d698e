#pragma once

#include "backend/utility/errors.h"

namespace zarvo::common::utility {

/// A tool that links the library but runs no frame loop switches this off, and is then refused what needs one.
class PlayMode {
 public:
  static bool IsPlaying() { return playing; }
  static void SetPlaying(bool value) { playing = value; }

  static void Require(const char* complaint) {
    if (!playing) throw InvalidOperationError(complaint);
  }

 private:
  static inline bool playing = true;
};

}  // namespace zarvo::common::utility
