#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/gl_textures.h"
#include "engine/render/picture.h"

namespace engine {

/// Draws draw lists with OpenGL ES 3. A context must be current for as long as it lives.
class GlDevice {
 public:
  explicit GlDevice(std::size_t textureBudget = GlTextures::BudgetBytes);
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice();

  /// How many textures a batch should have on this driver.
  int TexturesPerBatch() const;
  /// Clears the frame buffer and draws the list with its bottom left corner at the pixel `origin`.
  void Draw(const DrawList& list, Vec2 origin);
  /// What was drawn into `area`, opaque.
  Picture Read(const Box& area) const;
  const GlTextures& Textures() const { return textures; }

 private:
  struct Program {
    unsigned name;
    int screenSize;
  };

  void Upload(const DrawList& list);
  /// The shaders that do no more than the batch needs.
  const Program& ProgramFor(const DrawList::Batch& batch);

  GlTextures textures;
  /// By the number of textures, and by whether colours are shifted.
  std::map<std::pair<int, bool>, Program> programs;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  std::size_t indexedQuads = 0;
};

}  // namespace engine
