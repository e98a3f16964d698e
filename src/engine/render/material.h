#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {

class Data;

enum class Blend { Normal, Additive };
ENGINE_ENUM(Blend, Normal, Additive)

/// Hue, brightness, contrast and saturation that change nothing. Hue 1 is a full turn; saturation 0 is grey.
inline constexpr Vec4 NeutralHsbc{0, 0.5f, 0.5f, 0.5f};

/// A handle to a way of drawing. Copies of the handle share their values; `Copy` makes values of its own. The null
/// material draws plainly, reads as neutral, and throws `NullReference` when it is written.
class Material {
 public:
  struct Values : Tracked {
    std::string name;
    Blend blend = Blend::Normal;
    /// "_TintColor": multiplies.
    Color tint;
    /// "_HSBCVec".
    Vec4 hsbc = NeutralHsbc;
    /// "_Progress": the share that is wiped away, from the right.
    float progress = 0;
    /// "_FlashColor": what a camera's post pass adds to the picture.
    Color flash = Color::Black();
    /// For renderers that have no sprite of their own.
    Sprite texture;
    /// Offset and tiling apply only to sprites that repeat.
    Vec2 textureOffset{0, 0};
    Vec2 textureTiling{1, 1};
  };

  Material() = default;
  Material(std::nullptr_t) {}

  /// The shared material of that name, or null.
  static Material Find(std::string_view name);
  /// Throws `ContentError` when there is no such material.
  static Material Named(std::string_view name);
  /// The name of a shared material, or a map of values for a new one.
  static Material FromData(const Data& data);
  /// A new material with the same values; a neutral one for the null material.
  Material Copy() const;

  explicit operator bool() const { return values != nullptr; }
  bool operator==(const Material&) const = default;

  /// `material->tint = color`. The values are also the target of a tween of the material.
  Values* operator->() const;
  Values& operator*() const { return *operator->(); }
  const Values& Read() const;

  // Values by name; an unknown name throws `std::invalid_argument`
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value) const;
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) const;

 private:
  std::shared_ptr<Values> values;
};

}  // namespace engine
