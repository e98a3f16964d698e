#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Data;

/// Keyframes of one to four numbers, cheap to copy; level before the first key and after the last. With colours for
/// keys it is a gradient. Authored as `{0: 0, 0.4: 1.2 OutQuad, 1: 1}` or `{0: "#ffcc00", 1: "#ff000000"}`, or as one
/// value.
class Curve {
 public:
  struct Key {
    float time;
    Vec4 value;
    /// Leads into this key.
    Ease ease = Ease::Linear;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys, int channels = 1);
  static Curve FromData(const Data& data, Ease defaultEase = Ease::Linear);

  explicit operator bool() const { return keys != nullptr; }
  int Channels() const { return channels; }
  /// The time of the last key.
  float Length() const { return keys ? keys->back().time : 0; }

  /// An empty curve gives zeros.
  Vec4 Sample(float time) const;
  float Evaluate(float time) const { return Sample(time).x; }
  Color ColorAt(float time) const;

 private:
  std::shared_ptr<const std::vector<Key>> keys;
  int channels = 0;
};

}  // namespace engine
