#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/base64.h"
#include "engine/core/date_time.h"

// Whole-file operations, usable from any thread. They report failure by throwing `IoError`. Only a file is opened:
// what stands in place of one (a folder, a pipe, a device) fails at once, and is never waited on.

namespace platform {

using Path = std::filesystem::path;
using Bytes = engine::Bytes;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

class IoError : public std::runtime_error {
 public:
  explicit IoError(const std::string& message, std::error_code code = {}) : std::runtime_error(message), code(code) {}

  /// What the system answered, when it was the system that refused.
  std::error_code Code() const { return code; }

 private:
  std::error_code code;
};

/// The file, or a folder on the way to it, is not there.
class FileNotFoundError : public IoError {
 public:
  using IoError::IoError;
};

/// Another process holds the folder (`HoldFolder`).
class FolderInUseError : public IoError {
 public:
  using IoError::IoError;
};

/// One version of a file: any write or replacement of it makes another.
struct FileVersion {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const FileVersion&) const = default;
};

struct WriteOptions {
  /// Waits until the bytes are on the disk, so that they outlast a power cut as well as a crash.
  bool sync = true;
  /// No other user may read the file.
  bool secret = false;
};

// Asking
bool FileExists(const Path& file);
bool FolderExists(const Path& folder);
std::uint64_t FileSize(const Path& file);
/// In UTC.
engine::DateTime ModifiedTime(const Path& file);
/// None when it is not there.
std::optional<FileVersion> VersionOf(const Path& file);
/// The files directly in `folder` whose names match `pattern` (`*` and `?` are wildcards), sorted.
std::vector<Path> ListFiles(const Path& folder, std::string_view pattern = "*");

// Reading
Bytes ReadBytes(const Path& file);
std::string ReadText(const Path& file);

// Writing. The folder must exist. But for appending, a file is replaced whole or not at all.
void WriteBytes(const Path& file, ByteView bytes, const WriteOptions& options = {});
void WriteText(const Path& file, std::string_view text, const WriteOptions& options = {});
void AppendText(const Path& file, std::string_view text);
/// A file kept open to add to, as a log is.
class AppendingFile {
 public:
  /// Creates it when it is missing.
  explicit AppendingFile(const Path& file);
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;
  ~AppendingFile();

  /// A full disk may leave a part of `text` written.
  void Append(std::string_view text) const;

 private:
  Path path;
  int descriptor;
};
void CopyFile(const Path& from, const Path& to);
void MoveFile(const Path& from, const Path& to);
/// The same, but false, and nothing moved, when `to` is already there.
bool MoveFileUnlessTaken(const Path& from, const Path& to);
void SetModifiedTime(const Path& file, engine::DateTime time);
/// Creates the folders on the way too.
void CreateFolder(const Path& folder);

// Deleting what is not there is no error.
void DeleteFile(const Path& file);
/// With all that is in it.
void DeleteFolder(const Path& folder);
/// Keeps every other process from holding `folder` until this one ends, however it ends, or holds another folder.
/// Holding it again, or holding it in two places of one process, is no error. Throws `FolderInUseError`.
void HoldFolder(const Path& folder);
/// What writes that never finished, in a process that was killed, left in the folder. Call it before anything writes.
void DeleteUnfinishedWrites(const Path& folder);

}  // namespace platform
