/*
 * Saving packs the data once with its digest, picks the target files for the main and alternate
 * paths, and writes the same container to them. Loading gathers candidate files in order of
 * preference and returns the data of the first whose digest matches. File times are the only
 * record of which copy is newest, so saving also adjusts them. The secret must be the same in both
 * directions, or nothing verifies.
 */
#include "backend/utility/file_util.h"

#include <algorithm>
#include <functional>

#include "backend/utility/binary_io.h"
#include "backend/utility/checksum.h"
#include "backend/utility/errors.h"
#include "backend/utility/logger.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"

namespace zarvo::common::utility {
namespace {

using engine::Clock;
using platform::FileNotFoundError;
using platform::IoError;
using platform::ModifiedTime;

constexpr Logger logger{"FileUtil"};

Bytes Digest(std::string_view secret, ByteView data) {
  Bytes hashed(secret.begin(), secret.end());
  hashed.insert(hashed.end(), data.begin(), data.end());
  return Checksum::ComputeSHA1(hashed);
}

// Counts in 64 bits, so an offset past the end makes the available length negative and throws. Of
// 10 bytes, offset 4 with ToTheEnd gives 6, while length 7 throws.
ByteView Range(ByteView data, int offset, int length) {
  if (offset < 0) throw std::out_of_range("offset");
  const std::int64_t available = std::ssize(data) - offset;
  const std::int64_t count = length == FileUtil::ToTheEnd ? available : length;
  if (count < 0 || count > available) throw std::out_of_range("length");
  return data.subspan(offset, count);
}

// Adds 28 bytes to the data: two counts of 4 and a digest of 20.
Bytes Pack(std::string_view secret, ByteView data) {
  BinaryWriter writer;
  const Bytes digest = Digest(secret, data);
  for (const ByteView run : {ByteView(digest), data}) {
    writer.WriteCount(run.size());
    writer.WriteBytes(run);
  }
  return writer.Written();
}

void SortNewestFirst(std::vector<Path>& files) { std::ranges::stable_sort(files, std::greater(), ModifiedTime); }

std::vector<Path> Targets(const Path& path, int redundancy, int slots) {
  if (redundancy <= 0 && slots < 1) return {path};
  std::vector<Path> targets;
  // This may also move the dates of existing copies back, before anything is written.
  int slot = FileUtil::GetMostRecentSlot(path, true);
  for (int copy = 0; copy <= redundancy; ++copy) {
    // Starts after the newest slot and wraps, so with 3 slots, redundancy 1 and x.1 newest, the
    // targets are x.2 and x.0. NoSlot leads to slot 0. The sum is 64-bit because a file name can
    // carry the largest int.
    slot = slot + std::int64_t{1} >= slots ? 0 : slot + 1;
    targets.push_back(path.string() + "." + std::to_string(slot));
  }
  return targets;
}

/// File times alone order the copies, and the system gives writes in quick succession the same one.
void DateAsNewest(const Path& target, const Path& path) {
  DateTime time = Clock::UtcNow();
  for (const Path& copy : FileUtil::GetFilesForPath(path, false)) {
    // The target is left out, or its own fresh date would push it forward. If another copy is
    // dated 5 ms ahead of now, the target gets 6 ms ahead.
    if (copy.filename() != target.filename()) time = std::max(time, ModifiedTime(copy).AddMilliseconds(1));
  }
  platform::SetModifiedTime(target, time);
}

/// Each target with the logical file whose copy it is.
using Targeted = std::vector<std::pair<Path, Path>>;

void AddTargets(Targeted& targets, const Path& path, int redundancy, int slots) {
  for (Path& target : Targets(path, redundancy, slots)) targets.emplace_back(std::move(target), path);
}

/// Returns how many were written.
int WriteCopies(const Targeted& targets, ByteView container) {
  int written = 0;
  for (const auto& [target, path] : targets) {
    try {
      platform::WriteBytes(target, container);
      // Counted before dating, so a copy whose date cannot be set is logged but still counts as
      // written.
      ++written;
      DateAsNewest(target, path);
    } catch (const IoError& error) {
      logger.LogError("Error saving file: " + target.string() + ": " + error.what());
    }
  }
  return written;
}

Bytes LoadFirstIntact(const std::vector<Path>& candidates, const Path& path, std::string_view secret) {
  if (candidates.empty()) throw FileNotFoundError("Could not find \"" + path.string() + "\"");
  for (const Path& candidate : candidates) {
    if (auto data = FileUtil::TryLoadFile(candidate, secret)) return *std::move(data);
  }
  throw IoError("File is corrupt along with all redundant files");
}

std::vector<Path> Existing(std::vector<Path> files) {
  // Missing files must go first, since sorting asks for the date of each file.
  std::erase_if(files, std::not_fn(platform::FileExists));
  SortNewestFirst(files);
  return files;
}

}  // namespace

void FileUtil::Save(const Path& path, ByteView data, const SaveOptions& options) {
  if (path.empty()) throw std::invalid_argument("path");
  // Packing comes first so that a bad range throws before any file or date is touched.
  const Bytes container = Pack(options.secret, Range(data, options.offset, options.length));
  Targeted targets;
  AddTargets(targets, path, options.redundancy, options.slots);
  if (options.alternatePath) {
    AddTargets(targets, *options.alternatePath, options.alternateRedundancy, options.alternateSlots);
  }
  // A single written copy, on either path, is enough.
  if (WriteCopies(targets, container) == 0) throw IoError("All attempts to write failed");
}

Bytes FileUtil::Load(const Path& path, std::string_view secret, const std::optional<Path>& alternatePath,
                     bool useLastModifiedPathIfNoSlots) {
  if (path.empty()) throw std::invalid_argument("path");
  const bool slotsOnly = alternatePath && useLastModifiedPathIfNoSlots;
  std::vector<Path> candidates = GetFilesForPath(path, slotsOnly);
  // Copies of the main path come before those of the alternate one, even when the latter are
  // newer.
  if (alternatePath) std::ranges::copy(GetFilesForPath(*alternatePath, slotsOnly), std::back_inserter(candidates));
  // The plain files were held back above, and now follow as the last resort.
  if (slotsOnly) std::ranges::copy(Existing({path, *alternatePath}), std::back_inserter(candidates));
  return LoadFirstIntact(candidates, path, secret);
}

Bytes FileUtil::LoadPlain(const Path& path, std::string_view secret) {
  return LoadFirstIntact(Existing({path}), path, secret);
}

Bytes FileUtil::Load(Stream& stream, std::string_view secret) {
  if (auto data = TryLoadStream(stream, secret)) return *std::move(data);
  throw FileNotFoundError("The stream holds no intact data");
}

std::optional<Bytes> FileUtil::TryLoadStream(Stream& stream, std::string_view secret) {
  try {
    BinaryReader reader(stream);
    const Bytes digest = reader.ReadBytes(reader.ReadCount());
    Bytes data = reader.ReadBytes(reader.ReadCount());
    // A wrong digest falls through to the empty result without a log entry, unlike a read error.
    if (Digest(secret, data) == digest) return data;
  } catch (const std::exception&) {
    logger.LogError("FileUtil.TryLoadStream: " + ErrorText());
  }
  return std::nullopt;
}

std::optional<Bytes> FileUtil::TryLoadFile(const Path& path, std::string_view secret) {
  try {
    const Bytes container = platform::ReadBytes(path);
    // The stream only views the container, which must outlive it.
    MemoryStream stream(container);
    return TryLoadStream(stream, secret);
  } catch (const IoError&) {
    logger.LogError("FileUtil.TryLoadFile: " + ErrorText());
    return std::nullopt;
  }
}

int FileUtil::GetSlotForPath(const Path& path) {
  const std::string name = path.filename();
  const std::size_t dot = name.rfind('.');
  // Just the part after the last dot counts: "save.dat.2" is slot 2, while "save" and "save.bak"
  // give NoSlot.
  return dot == name.npos ? NoSlot : std::max(engine::ParseInt(name.substr(dot + 1)).value_or(NoSlot), NoSlot);
}

std::vector<Path> FileUtil::GetFilesForPath(const Path& path, bool slotsOnly) {
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (!platform::FolderExists(folder)) return {};
  std::vector<Path> files;
  for (const Path& file : platform::ListFiles(folder, path.filename().string() + "*")) {
    // Only x.<number> is a copy of x: xy.3, which the pattern also finds, is another file's.
    const bool isSlot = file.stem() == path.filename() && GetSlotForPath(file) != NoSlot;
    // An exact name match is the plain file even if it looks like a slot, as when the logical file
    // is itself called "x.1".
    if (file.filename() == path.filename() ? !slotsOnly : isSlot) files.push_back(file);
  }
  SortNewestFirst(files);
  return files;
}

int FileUtil::GetMostRecentSlot(const Path& path, bool fixTimestamps) {
  const std::vector<Path> copies = GetFilesForPath(path, false);
  if (copies.empty()) return NoSlot;
  const TimeSpan ahead = ModifiedTime(copies.front()) - Clock::UtcNow();
  if (fixTimestamps && ahead > TimeSpan()) {
    for (const Path& copy : copies)
      platform::SetModifiedTime(copy, ModifiedTime(copy) - ahead - TimeSpan::FromMinutes(1));
  }
  // A newest plain file has no slot, even if its own name ends in a number.
  return copies.front().filename() == path.filename() ? NoSlot : GetSlotForPath(copies.front());
}

}  // namespace zarvo::common::utility
