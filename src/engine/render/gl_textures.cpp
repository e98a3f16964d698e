#include "engine/render/gl_textures.h"

#include <future>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Smaller levels would blend neighbours in an atlas into each other.
constexpr int SmallestMipLevel = 2;

GLuint Create(const Texture& texture) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (texture.GetCoverage()) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  return name;
}

void UploadPicture(GLuint name, const Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadCoverage(GLuint name, const Texture& texture) {
  const Texture::Coverage& coverage = *texture.GetCoverage();
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), coverage.usedRows, GL_RED, GL_UNSIGNED_BYTE,
                  coverage.texels.data());
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [texture, entry] : held) glDeleteTextures(1, &entry.name);
}

void GlTextures::Prepare(const DrawList& list) {
  ++frame;
  // A new screen brings several atlases at once, so they are decoded side by side.
  std::vector<std::pair<GLuint, std::future<Picture>>> loading;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (const auto& texture : std::span(batch.textures).first(batch.textureCount)) {
      Held& entry = held[texture];
      const Texture::Coverage* coverage = texture->GetCoverage();
      entry.lastDrawn = frame;
      if (!entry.name) {
        entry.name = Create(*texture);
        if (!coverage) loading.emplace_back(entry.name, std::async(std::launch::async, &Texture::Load, texture));
      }
      if (coverage && std::exchange(entry.revision, coverage->revision) != coverage->revision) {
        UploadCoverage(entry.name, *texture);
      }
    }
  }
  for (auto& [name, picture] : loading) {
    if (!Guarded([&] { UploadPicture(name, picture.get()); })) UploadPicture(name, {1, 1, {Color32{0, 0, 0, 0}}});
  }
  ReleaseUnused();
}

void GlTextures::Bind(int slot, const std::shared_ptr<Texture>& texture) const {
  glActiveTexture(GL_TEXTURE0 + slot);
  glBindTexture(GL_TEXTURE_2D, held.find(texture)->second.name);
}

void GlTextures::ReleaseUnused() {
  std::erase_if(held, [&](const auto& pair) {
    const auto& [texture, entry] = pair;
    const bool unused = texture.expired() || frame - entry.lastDrawn > FramesKeptUnused;
    if (unused) glDeleteTextures(1, &entry.name);
    return unused;
  });
}

}  // namespace engine
