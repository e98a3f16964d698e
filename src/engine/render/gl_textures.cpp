/*
 * Keeps the device's textures in step with what is drawn. Each frame Prepare marks the list's
 * textures, releases others to make room, and only then loads the new ones, so that old and new do
 * not pile up in memory. Pictures are decoded and halved on other threads, while every OpenGL call
 * stays on the thread that draws. Coverage textures skip the decoding and are uploaded again
 * whenever their revision changes. Bind relies on Prepare having run for the same list.
 */
#include "engine/render/gl_textures.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/decode_schedule.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Smaller levels would blend neighbours in an atlas into each other.
constexpr int SmallestMipLevel = 2;

/// A picture and its smaller levels, each half the one before.
using Levels = std::vector<Picture>;

/// The mean of each two by two texels; premultiplied, so that a clear texel adds no colour. It is made here, on the
/// decoding thread, because a software driver makes smaller levels slowly and on the thread that draws.
Picture Halved(const Picture& picture) {
  // A side of 1 stays 1, so a picture of 8 by 1 becomes 4 by 1. The clamped indices below then
  // read the single row or column twice.
  Picture half{std::max(picture.width / 2, 1), std::max(picture.height / 2, 1)};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  const auto row = [&picture](int y) { return &picture.pixels[static_cast<std::size_t>(y) * picture.width]; };
  Color32* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const Color32* top = row(std::min(2 * y, picture.height - 1));
    const Color32* bottom = row(std::min(2 * y + 1, picture.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, picture.width - 1);
      const int right = std::min(2 * x + 1, picture.width - 1);
      const auto mean = [&](std::uint8_t Color32::* channel) {
        // Adding 2 before the division rounds to nearest: a sum of 6 gives 2, where plain division
        // would give 1.
        return static_cast<std::uint8_t>(
            (top[left].*channel + top[right].*channel + bottom[left].*channel + bottom[right].*channel + 2) / 4);
      };
      *out++ = Color32{mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

// Runs on a thread without the context, so it must make no OpenGL call. A picture of 8 by 8 yields
// levels of 8, 4 and 2; one of 1 by 1 yields itself alone.
Levels Decode(const std::shared_ptr<Texture>& texture) {
  Levels levels{texture->Load()};
  while (std::ssize(levels) <= SmallestMipLevel && (levels.back().width > 1 || levels.back().height > 1)) {
    levels.push_back(Halved(levels.back()));
  }
  return levels;
}

GLuint Create(const Texture& texture) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  // Coverage has one byte per texel and gets its storage at once. The swizzles copy red into the
  // other channels, so a shader samples it like any premultiplied white picture. Other textures
  // get their storage in UploadLevels, when the decoded size is at hand.
  if (texture.GetCoverage()) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  return name;
}

void UploadLevels(GLuint name, const Levels& levels) {
  glBindTexture(GL_TEXTURE_2D, name);
  const int count = static_cast<int>(levels.size());
  glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels.front().width, levels.front().height);
  for (int level = 0; level < count; ++level) {
    const Picture& picture = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
  // Replaces the plain linear filter set by Create, now that there are smaller levels. It samples
  // the nearest level and does not blend two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void UploadCoverage(GLuint name, const Texture& texture) {
  const Texture::Coverage& coverage = *texture.GetCoverage();
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are packed without padding. The default alignment of 4 would misread any width that is
  // not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), coverage.usedRows, GL_RED, GL_UNSIGNED_BYTE,
                  coverage.texels.data());
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [texture, entry] : held) glDeleteTextures(1, &entry.name);
}

// Must agree with the levels that Decode makes. At 1024 by 1024 the three levels have 1048576,
// 262144 and 65536 texels, together 5505024 bytes at 4 bytes each.
std::size_t GlTextures::BytesOf(const Texture& texture) {
  const std::size_t texels = static_cast<std::size_t>(texture.Width()) * texture.Height();
  if (texture.GetCoverage()) return texels;
  std::size_t levels = 0;
  for (int level = 0; level <= SmallestMipLevel; ++level) levels += texels >> (2 * level);
  return levels * sizeof(Color32);
}

void GlTextures::Prepare(const DrawList& list) {
  ++frame;
  // Marking comes first, so that Release can tell this frame's textures from the rest and knows
  // how much room they need.
  Release(MarkDrawn(list));
  Load(list);
}

// The texture must be in the list last prepared: the lookup is not checked.
void GlTextures::Bind(int slot, const std::shared_ptr<Texture>& texture) const {
  glActiveTexture(GL_TEXTURE0 + slot);
  glBindTexture(GL_TEXTURE_2D, held.find(texture)->second.name);
}

std::size_t GlTextures::MarkDrawn(const DrawList& list) {
  std::size_t incoming = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (const auto& texture : std::span(batch.textures).first(batch.textureCount)) {
      // A new entry has the name 0 and no bytes until Load fills it in. As it is added only once,
      // a texture used by several batches counts once towards the incoming bytes.
      const auto [entry, added] = held.try_emplace(texture);
      entry->second.lastDrawn = frame;
      if (added) incoming += BytesOf(*texture);
    }
  }
  return incoming;
}

void GlTextures::Release(std::size_t incoming) {
  const std::size_t before = held.size();
  std::vector<Entries::iterator> drawnBefore;
  for (auto entry = held.begin(); entry != held.end();) {
    const auto& [texture, state] = *entry;
    if (texture.expired() || frame - state.lastDrawn > FramesKeptUnused) {
      // Steps on before erasing, since erasing from a map invalidates only the iterator to the
      // erased entry. The iterators gathered in drawnBefore stay valid for the same reason.
      Erase(entry++);
    } else {
      // What this frame draws is never a candidate, even when it alone exceeds the budget.
      if (state.lastDrawn < frame) drawnBefore.push_back(entry);
      ++entry;
    }
  }
  std::ranges::sort(drawnBefore, {}, [](Entries::iterator entry) { return entry->second.lastDrawn; });
  for (const Entries::iterator entry : drawnBefore) {
    // With a budget of 160 MB, 150 held and 30 incoming, the oldest go until at most 130 are left.
    if (bytes + incoming <= budget) break;
    Erase(entry);
  }
  if (held.size() < before) LetGo();
}

void GlTextures::LetGo() {
  // A driver may keep deleted textures until it next looks at its state, which a draw would do only after the new
  // ones have loaded beside them. A clear of no pixels has it look now; the drawing sets its own scissor.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTextures::Erase(Entries::iterator entry) {
  glDeleteTextures(1, &entry->second.name);
  bytes -= entry->second.bytes;
  held.erase(entry);
}

void GlTextures::Load(const DrawList& list) {
  std::vector<std::pair<GLuint, std::shared_ptr<Texture>>> decoding;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (const auto& texture : std::span(batch.textures).first(batch.textureCount)) {
      Held& entry = held.find(texture)->second;
      const Texture::Coverage* coverage = texture->GetCoverage();
      if (!entry.name) {
        entry.name = Create(*texture);
        entry.bytes = BytesOf(*texture);
        bytes += entry.bytes;
        if (!coverage) decoding.emplace_back(entry.name, texture);
      }
      // Stores the new revision while comparing the old one. A fresh entry starts at -1, so a
      // coverage at revision 0 is uploaded on its first draw.
      if (coverage && std::exchange(entry.revision, coverage->revision) != coverage->revision) {
        UploadCoverage(entry.name, *texture);
      }
    }
  }

  std::vector<std::size_t> sizes;
  for (const auto& pending : decoding) sizes.push_back(BytesOf(*pending.second));
  const DecodeSchedule schedule(sizes);
  std::deque<std::future<Levels>> running;
  // Decodes start and are uploaded in the same scheduled order, so the front of the queue always
  // belongs to item `done`. This counts on the schedule having let that item start by then.
  // MayStart is asked again after each upload, so decodes overlap with uploads.
  for (std::size_t next = 0, done = 0; done < schedule.Count(); ++done) {
    for (; schedule.MayStart(done, next); ++next) {
      running.push_back(std::async(std::launch::async, Decode, decoding[schedule.At(next)].second));
    }
    const GLuint name = decoding[schedule.At(done)].first;
    // Waits for the decode, and get() rethrows whatever it threw. When Guarded answers false, a
    // single clear texel takes the picture's place, so that the name can still be bound.
    if (!Guarded([&] { UploadLevels(name, running.front().get()); })) {
      UploadLevels(name, {Picture{1, 1, {Color32{0, 0, 0, 0}}}});
    }
    running.pop_front();
  }
}

}  // namespace engine
