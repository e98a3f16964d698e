#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Data;
class Texture;

/// A canvas is 960 screen units high, and the world 22 units.
inline constexpr float ScreenUnitsPerWorldUnit = 960.f / 22;

/// A handle to a named picture, cheap to copy. A null sprite reads as a white square of one world unit.
class Sprite {
 public:
  /// The fixed rim of a sliced sprite, in screen units.
  struct Rim {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Rim&) const = default;
  };

  Sprite() = default;
  Sprite(std::nullptr_t) {}

  /// Null when the content has no such sprite.
  static Sprite Find(std::string_view name);
  /// Throws `ContentError` when the content has no such sprite.
  static Sprite Named(std::string_view name);
  /// A name; nothing, or an empty text, gives the null sprite.
  static Sprite FromData(const Data& data);
  /// All of a texture, a texel to a screen unit, with its pivot in the centre. Null for a null texture.
  static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

  explicit operator bool() const { return facts != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& Name() const { return Get().name; }

  // Measures
  /// In screen units, as an `Image` shows it.
  Vec2 Size() const { return Get().size; }
  /// In world units, as a `SpriteRenderer` shows it.
  Vec2 WorldSize() const { return Size() / Unit(); }
  /// In world units, around the pivot.
  Box Bounds() const { return {-Pivot() * WorldSize(), (1.f - Pivot()) * WorldSize()}; }
  /// From the bottom left (0, 0) to the top right (1, 1).
  Vec2 Pivot() const { return Get().pivot; }
  const Rim& Border() const { return Get().border; }
  bool HasBorder() const { return Border() != Rim{}; }
  /// Screen units to a world unit.
  float Unit() const { return Get().unit; }

  // Texels
  const std::shared_ptr<Texture>& GetTexture() const { return Get().texture; }
  const Box& Uv() const { return Get().uv; }

 private:
  struct Facts {
    std::string name;
    std::shared_ptr<Texture> texture;
    Box uv{{0, 0}, {1, 1}};
    Vec2 size{ScreenUnitsPerWorldUnit};
    Vec2 pivot{0.5f};
    Rim border;
    float unit = ScreenUnitsPerWorldUnit;
  };

  explicit Sprite(Facts facts) : facts(std::make_shared<const Facts>(std::move(facts))) {}
  static Sprite Load(std::string_view name, const Data& entry);
  static const Facts& Blank();
  const Facts& Get() const { return facts ? *facts : Blank(); }

  std::shared_ptr<const Facts> facts;
};

}  // namespace engine
