#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"
#include "platform/files.h"
#include "platform/uri.h"

// The vocabulary that the whole library borrows from the layers below it.

namespace zarvo::common {

using engine::Callback;
using engine::DateTime;
using engine::Routine;
using engine::RoutineHandle;
using engine::TimeSpan;
using platform::AsBytes;
using platform::AsText;
using platform::Bytes;
using platform::ByteView;
using platform::Path;
using platform::Uri;

/// A text whose absence means something else than its being empty.
using OptionalText = std::optional<std::string>;
using TextMap = engine::OrderedMap<std::string, std::string>;

inline bool IsNullOrEmpty(const OptionalText& text) { return !text || text->empty(); }

template <class Flags>
  requires std::is_enum_v<Flags>
constexpr bool HasFlags(Flags value, Flags wanted) {
  return (value & wanted) == wanted;
}

}  // namespace zarvo::common
