#pragma once

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace game {

namespace ListExtensions {
/// Draws from the engine's source, never from the `MersenneTwister`.
template <class List>
void Shuffle(List&& list) {
  for (int n = static_cast<int>(std::size(list)); n >= 2; --n)
    std::swap(list[engine::Random().Range(0, n)], list[n - 1]);
}
}  // namespace ListExtensions

namespace ListExtra {
template <class T>
void Resize(std::vector<T>& list, int size, const std::type_identity_t<T>& filler = T()) {
  list.resize(size, filler);
}
}  // namespace ListExtra

namespace StringBuilderExtensions {
inline void AppendCommaSeparated(std::string& text, const engine::FormatArg& value, std::string_view separator = ",") {
  if (!text.empty()) text += separator;
  text += value.Text();
}
}  // namespace StringBuilderExtensions

}  // namespace game
