#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class DrawList;
class Texture;

/// The textures that the device holds: each is loaded when it is first drawn, and released when long unused.
class GlTextures {
 public:
  static constexpr int FramesKeptUnused = 60 * 60;

  GlTextures() = default;
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  /// Once a frame: makes every texture of the list ready to bind.
  void Prepare(const DrawList& list);
  void Bind(int slot, const std::shared_ptr<Texture>& texture) const;
  int Count() const { return static_cast<int>(held.size()); }

 private:
  struct Held {
    unsigned name = 0;
    int revision = -1;
    std::int64_t lastDrawn = 0;
  };

  void ReleaseUnused();

  std::map<std::weak_ptr<Texture>, Held, std::owner_less<>> held;
  std::int64_t frame = 0;
};

}  // namespace engine
