#pragma once

#include <vector>

#include "backend/utility/stream.h"

namespace zarvo::common::utility {

/// The hashed container: bytes that are kept with the SHA-1 of an optional secret and themselves, so that damage and
/// tampering show. On disk: int32 20, the digest, int32 length, the bytes.
///
/// A logical file `x` is the plain file `x`, or a ring of slots `x.0`, `x.1`, ..., in which the newest copy that
/// verifies counts.
class FileUtil {
 public:
  static constexpr int NoSlot = -1;
  static constexpr int ToTheEnd = -1;

  struct SaveOptions {
    std::string secret;
    int offset = 0;
    int length = ToTheEnd;
    /// How many copies to write beyond the first.
    int redundancy = 0;
    /// The size of the ring. Without slots and redundancy, the plain file is written.
    int slots = 0;
    std::optional<Path> alternatePath;
    int alternateRedundancy = 0;
    int alternateSlots = 0;
  };

  /// Throws `platform::IoError` when not one copy could be written.
  static void Save(const Path& path, ByteView data, const SaveOptions& options);
  static void Save(const Path& path, ByteView data) { Save(path, data, {}); }

  // Loading throws `platform::FileNotFoundError` when there is no copy, and `platform::IoError` when none verifies
  /// With an alternate path and `useLastModifiedPathIfNoSlots`, the two plain files come after all slots, newest first.
  static Bytes Load(const Path& path, std::string_view secret = {}, const std::optional<Path>& alternatePath = {},
                    bool useLastModifiedPathIfNoSlots = false);
  /// Reads this one file, for folders in which `x.1` may be a thing of its own rather than a slot of `x`.
  static Bytes LoadPlain(const Path& path, std::string_view secret = {});
  /// Whatever goes wrong reads as a file that is not there.
  static Bytes Load(Stream& stream, std::string_view secret = {});
  static std::optional<Bytes> TryLoadStream(Stream& stream, std::string_view secret);
  static std::optional<Bytes> TryLoadFile(const Path& path, std::string_view secret);

  // The copies of a logical file
  static int GetSlotForPath(const Path& path);
  /// Newest first.
  static std::vector<Path> GetFilesForPath(const Path& path, bool slotsOnly);
  /// `fixTimestamps` moves copies that are dated in the future back into the past, keeping their order.
  static int GetMostRecentSlot(const Path& path, bool fixTimestamps);
};

}  // namespace zarvo::common::utility
