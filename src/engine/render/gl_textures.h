#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class DrawList;
class Texture;

/// The textures that the device holds. Each is loaded when it is first drawn and released when long unused, or sooner
/// when the textures held would take more than the budget: then those drawn longest ago go first. A frame's own
/// textures are never released for it, so a screen that needs more than the budget still draws whole.
class GlTextures {
 public:
  static constexpr int FramesKeptUnused = 60 * 60;
  /// About what one screen of the game draws (the battle takes the most), so that a screen left behind goes.
  static constexpr std::size_t BudgetBytes = std::size_t{160} << 20;

  explicit GlTextures(std::size_t budget = BudgetBytes) : budget(budget) {}
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  /// Once a frame: makes every texture of the list ready to bind, having first made room for those it lacks.
  void Prepare(const DrawList& list);
  void Bind(int slot, const std::shared_ptr<Texture>& texture) const;

  // What is held
  int Count() const { return static_cast<int>(held.size()); }
  bool Holds(const std::shared_ptr<Texture>& texture) const { return held.contains(texture); }
  /// Of the device's memory, with the smaller levels.
  std::size_t Bytes() const { return bytes; }
  /// What a texture takes once loaded.
  static std::size_t BytesOf(const Texture& texture);

 private:
  struct Held {
    unsigned name = 0;
    int revision = -1;
    std::int64_t lastDrawn = 0;
    std::size_t bytes = 0;
  };

  using Entries = std::map<std::weak_ptr<Texture>, Held, std::owner_less<>>;

  /// Notes the list's textures as drawn in this frame; answers what those not yet held will take.
  std::size_t MarkDrawn(const DrawList& list);
  /// Down to the budget with room for `incoming`, and whatever is long unused or gone.
  void Release(std::size_t incoming);
  void Erase(Entries::iterator entry);
  /// Has the driver free the memory of the textures deleted.
  static void LetGo();
  void Load(const DrawList& list);

  std::size_t budget;
  Entries held;
  std::size_t bytes = 0;
  std::int64_t frame = 0;
};

}  // namespace engine
