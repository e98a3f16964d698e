#pragma once

#include <string>
#include <string_view>

#include "engine/core/time_span.h"
#include "engine/data/data.h"

namespace quenmark::core {

/// A length of time that is authored as text.
struct SerializableTimeSpan {
  /// Reads "1.5h" (d, h, m or s) or "00:05:00". A bare number counts days, and a blank text is zero. Throws
  /// `engine::FormatError`.
  static engine::TimeSpan Parse(std::string_view text);
  static SerializableTimeSpan FromData(const engine::Data& data) { return {data.Text(), Parse(data.Text())}; }

  std::string timeSpanText;
  engine::TimeSpan timeSpan;
};

}  // namespace quenmark::core
