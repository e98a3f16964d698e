#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// In what order a frame's new textures are decoded and uploaded, and how far decoding runs ahead of the uploads.
/// Decoded texels wait beside the textures already made until their own is uploaded, so a screen that loads a dozen
/// atlases would hold, for a moment, more than it holds once loaded. Here the largest come first, and the next one
/// starts decoding early only while all that waits, it included, is no more than the textures still to be made after
/// the one being uploaded: loading then stays within what the screen will hold, short of a last texture that alone is
/// larger than the rest.
class DecodeSchedule {
 public:
  /// Decodes run side by side at most; uploading one takes about as long as decoding the next.
  static constexpr std::size_t DecodedAtOnce = 2;

  /// `bytes` holds what each texture takes once uploaded, in the order they were met.
  explicit DecodeSchedule(std::span<const std::size_t> bytes);

  std::size_t Count() const { return order.size(); }
  /// Which texture, of those given, is the `position`th to upload.
  std::size_t At(std::size_t position) const { return order[position]; }
  /// Whether the texture at `next` may start decoding while the one at `done` waits to upload and those between
  /// decode. The one at `done` itself always may.
  bool MayStart(std::size_t done, std::size_t next) const;

 private:
  /// Between two positions, from the sums of those before each.
  std::size_t Bytes(std::size_t from, std::size_t to) const { return before[to] - before[from]; }

  std::vector<std::size_t> order;
  std::vector<std::size_t> before;
};

}  // namespace engine
