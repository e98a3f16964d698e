/*
 * Reads keyframes from data and samples between them. The constructor sorts the keys once and
 * shares them as a constant list, so copies of a curve point to the same keys. An empty list
 * leaves the pointer null, which is how a curve without keys is told apart.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Reads "numbers [Ease]" into `key`, and returns how many numbers there were.
int ReadKey(const Data& data, Curve::Key& key) {
  int count = 0;
  std::istringstream words(data.Text());
  for (std::string text; words >> text;) {
    const Data word = Data::Scalar(text, data.Origin());
    if (text.starts_with('#')) {
      const auto color = Read<Color>(word);
      key.value = {color.r, color.g, color.b, color.a};
      count = Vec4::length();
    } else if (std::isalpha(static_cast<unsigned char>(text[0]))) {
      key.ease = Read<Ease>(word);
    } else if (count < Vec4::length()) {
      key.value[count++] = word.Float();
    } else {
      data.Fail("a key has at most four numbers");
    }
  }
  if (count == 0) data.Fail("a key needs a value");
  // A lone number fills all four: 0.5 becomes (0.5, 0.5, 0.5, 0.5).
  if (count == 1) key.value = Vec4(key.value.x);
  return count;
}

}  // namespace

Curve::Curve(std::vector<Key> unsorted, int channels) : channels(channels) {
  // Stable, so keys at the same time keep their order and make a jump.
  std::ranges::stable_sort(unsorted, {}, &Key::time);
  if (!unsorted.empty()) keys = std::make_shared<const std::vector<Key>>(std::move(unsorted));
}

Curve Curve::FromData(const Data& data, Ease defaultEase) {
  if (data.IsScalar()) return FromData(Data::Map({{"0", data}}, data.Origin()));
  std::vector<Key> keys;
  int channels = 0;
  for (const auto& [time, value] : data.Members()) {
    Key& key = keys.emplace_back(Data::Scalar(time, value.Origin()).Float(), Vec4(), defaultEase);
    channels = std::max(channels, ReadKey(value, key));
  }
  return Curve(std::move(keys), channels);
}

Vec4 Curve::Sample(float time) const {
  if (!keys) return {};
  // The first key later than `time`, so the span below is never zero. Between 0 at 0 and 1.2 at
  // 0.4, a linear ease gives 0.3 at 0.1.
  const auto next = std::ranges::upper_bound(*keys, time, {}, &Key::time);
  if (next == keys->begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys->end()) return last.value;
  return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Color Curve::ColorAt(float time) const {
  const Vec4 value = Sample(time);
  return {value.x, value.y, value.z, value.w};
}

}  // namespace engine
