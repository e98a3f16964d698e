/*
 * Reads, writes, lists, moves and locks files, and turns failures into exceptions that name the
 * path and the system's reason. Whole-file writes go through `WriteBytes`: it fills a temporary in
 * the target's folder and renames it over the target, so a reader finds either the old content or
 * the new. `ListFiles` hides these temporaries, and `DeleteUnfinishedWrites` clears the ones that
 * a killed process left. Appending works on the file in place. `HoldFolder` keeps other processes
 * that call it out of a folder, so the holder can clear leftovers without hitting their writes.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/crypto.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The process's umask still takes bits away: with 022 a new file gets 0644.
constexpr mode_t OrdinaryMode = 0666;
constexpr mode_t SecretMode = 0600;

constexpr std::int64_t NanosecondsPerTick = 100;
constexpr std::int64_t TicksPerSecond = engine::TimeSpan::TicksPerSecond;

// A missing file has its own exception type, so that callers can tell it from other failures.
[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code error) {
  const std::string message = "Could not " + std::string(action) + " \"" + path.string() + "\": " + error.message();
  if (error == std::errc::no_such_file_or_directory) throw FileNotFoundError(message, error);
  throw IoError(message, error);
}

[[noreturn]] void Fail(std::string_view action, const Path& path) {
  Fail(action, path, std::error_code(errno, std::generic_category()));
}

std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

/// Opens only a file: whatever else stands there (a pipe, which would block until another process opens it too, a
/// folder, a device) is refused at once.
int OpenOnlyAFile(const Path& path, int flags, mode_t mode) {
  // O_NONBLOCK lets the open return at once on a pipe without a partner, and O_NOCTTY keeps a
  // terminal from becoming the process's own.
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
  if (descriptor < 0) {
    // A pipe that no one reads refuses a writer so.
    if (errno == ENXIO) throw IoError("Could not open \"" + path.string() + "\": it is not a file but a pipe");
    Fail("open", path);
  }
  struct stat status{};
  // The check asks the descriptor, not the path, so it concerns the very thing that was opened
  // even if the name has changed hands since.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    // Saved first, because `close` may overwrite `errno`.
    const std::error_code error(errno, std::generic_category());
    close(descriptor);
    // The mode is still zero only when `fstat` itself failed; otherwise the saved error means
    // nothing and the kind is reported.
    if (status.st_mode == 0) Fail("examine", path, error);
    throw IoError("Could not open \"" + path.string() + "\": it is not a file but " +
                  std::string(KindOf(status.st_mode)));
  }
  // The flag served the opening only. The others, such as O_APPEND, are read back and kept.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

class OpenFile {
 public:
  // If opening throws, the destructor does not run, and there is no descriptor to close.
  OpenFile(const Path& path, int flags, mode_t mode = OrdinaryMode)
      : path(path), descriptor(OpenOnlyAFile(path, flags, mode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  Bytes ReadAll() const {
    Bytes bytes;
    std::array<std::uint8_t, 1 << 14> block;
    // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR and is simply
    // tried again.
    while (const ssize_t count = read(descriptor, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path);
      if (count > 0) bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return bytes;
  }

  void Write(ByteView bytes) const {
    while (!bytes.empty()) {
      // The system may take only part of the bytes. If it takes 4 of 10, the view moves on and the
      // next round offers the other 6.
      const ssize_t count = write(descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path);
      if (count > 0) bytes = bytes.subspan(count);
    }
  }

  void Sync() const {
    if (fdatasync(descriptor) != 0) Fail("write", path);
  }

 private:
  Path path;
  int descriptor;
};

struct stat Status(const Path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) Fail("examine", file);
  return status;
}

// Marks a write in progress. The writer, the listing and the cleaning up must agree on it.
constexpr std::string_view TemporaryPrefix = ".writing-";

}  // namespace

// Follows links, and answers false when the path cannot be examined.
bool FileExists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

std::uint64_t FileSize(const Path& file) { return Status(file).st_size; }

engine::DateTime ModifiedTime(const Path& file) {
  const timespec time = Status(file).st_mtim;
  // Whole ticks only: 1,234,567 nanoseconds become 12,345 ticks, and the last 67 are dropped.
  return engine::DateTime::UnixEpoch() +
         engine::TimeSpan::FromTicks(time.tv_sec * TicksPerSecond + time.tv_nsec / NanosecondsPerTick);
}

// Unlike `Status`, this treats any failure to examine the path as "no version" and does not throw.
// Replacing a file through `WriteBytes` changes its node, since the temporary exists beside the
// old file, so the version differs even when size and time agree.
std::optional<FileVersion> VersionOf(const Path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileVersion{.device = status.st_dev,
                     .node = status.st_ino,
                     .size = static_cast<std::uint64_t>(status.st_size),
                     .modified = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::vector<Path> ListFiles(const Path& folder, std::string_view pattern) {
  // Only the two wildcards are special; a bracket in a name stands for itself.
  std::string glob;
  // A backslash goes before each bracket and backslash: "a[1]*" becomes "a\[1]*", which matches
  // "a[1].txt" and not "a1.txt".
  for (const char c : pattern) glob += c == '[' || c == '\\' ? std::string{'\\', c} : std::string{c};

  std::vector<Path> files;
  std::error_code error;
  // Errors do not throw here but end the loop, so the check after it is what tells a broken
  // listing from a finished one.
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    // Without flags, `fnmatch` lets a wildcard match a leading dot too, so the temporaries need a
    // test of their own.
    if (!name.starts_with(TemporaryPrefix) && fnmatch(glob.c_str(), name.c_str(), 0) == 0 && FileExists(*entry)) {
      files.push_back(*entry);
    }
  }
  if (error) Fail("list", folder, error);
  // The system lists entries in no particular order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

Bytes ReadBytes(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

std::string ReadText(const Path& file) { return std::string(AsText(ReadBytes(file))); }

void WriteBytes(const Path& file, ByteView bytes, const WriteOptions& options) {
  // The temporary sits in the target's own folder because a rename cannot cross file systems.
  // Eight random bytes give 16 digits, which keeps simultaneous writers apart.
  const Path temporary = file.parent_path() / (std::string(TemporaryPrefix) + ToHex(RandomBytes(8)));
  // O_EXCL refuses a name that already exists. The mode is set at creation, so a secret is never
  // open to others, not even while it is being written. A failure here lies outside the `try`, as
  // there is no temporary to remove yet.
  const OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL, options.secret ? SecretMode : OrdinaryMode);
  try {
    output.Write(bytes);
    // Must come before the move, or a crash could leave the final name on content that never
    // reached the disk.
    if (options.sync) output.Sync();
    MoveFile(temporary, file);
  } catch (const IoError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void WriteText(const Path& file, std::string_view text, const WriteOptions& options) {
  WriteBytes(file, AsBytes(text), options);
}

// Writes into the file itself, creating it if needed, so a reader may see a part of the text.
void AppendText(const Path& file, std::string_view text) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(AsBytes(text));
}

AppendingFile::AppendingFile(const Path& file)
    : path(file), descriptor(OpenOnlyAFile(file, O_WRONLY | O_CREAT | O_APPEND, OrdinaryMode)) {}

AppendingFile::~AppendingFile() { close(descriptor); }

// Uses one descriptor for the object's whole life. O_APPEND places each write at the current end,
// even when another process has added to the file in between.
void AppendingFile::Append(std::string_view text) const {
  for (ByteView bytes = AsBytes(text); !bytes.empty();) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes = bytes.subspan(count);
  }
}

// The source is read whole before the target is touched, so the file must fit in memory.
void CopyFile(const Path& from, const Path& to) { WriteBytes(to, ReadBytes(from)); }

// Replaces a file that already has the target's name, and fails between file systems.
void MoveFile(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) Fail("move \"" + from.string() + "\" to", to, error);
}

bool MoveFileUnlessTaken(const Path& from, const Path& to) {
  // The system checks and renames in one step, so two processes cannot both take the same name.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // A file system that cannot rename without replacing: the check and the move are then two steps.
  if (errno != EINVAL && errno != ENOSYS) Fail("move \"" + from.string() + "\" to", to);
  if (fs::exists(to)) return false;
  MoveFile(from, to);
  return true;
}

void SetModifiedTime(const Path& file, engine::DateTime time) {
  const std::int64_t ticks = (time - engine::DateTime::UnixEpoch()).Ticks();
  // The first entry leaves the access time alone. In the second, 12,345,678 ticks become 1 second
  // and 2,345,678 ticks of 100 nanoseconds, or 234,567,800.
  const timespec accessedAndModified[] = {
      {.tv_nsec = UTIME_OMIT},
      {.tv_sec = ticks / TicksPerSecond, .tv_nsec = ticks % TicksPerSecond * NanosecondsPerTick},
  };
  if (utimensat(AT_FDCWD, file.c_str(), accessedAndModified, 0) != 0) Fail("date", file);
}

// Creates missing parents as well; a folder that already exists is no error.
void CreateFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error);
}

void DeleteFile(const Path& file) {
  // A file that is already gone counts as deleted.
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
}

void DeleteFolder(const Path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  if (error) Fail("delete", folder, error);
}

// Holds one folder at a time for the whole process, through a lock on a file inside it.
void HoldFolder(const Path& folder) {
  // The system lets go of the lock when the process ends, even by a kill, so no folder stays held by a dead game.
  static std::mutex guard;
  static int held = -1;
  const std::scoped_lock locked(guard);
  const Path file = folder / ".in-use";
  struct stat heldStatus{};
  struct stat fileStatus{};
  // Locking again through a second descriptor would clash with this process's own lock, so a
  // folder already held returns early. Device and node are compared because the lock belongs to
  // the file and not to its name: if the file was deleted or replaced, a new lock is taken.
  if (held >= 0 && fstat(held, &heldStatus) == 0 && stat(file.c_str(), &fileStatus) == 0 &&
      heldStatus.st_dev == fileStatus.st_dev && heldStatus.st_ino == fileStatus.st_ino) {
    return;
  }
  // The name is the game's own: whatever else stands there goes, and only a file is locked.
  std::error_code ignored;
  // Looks at a link itself and not at its target, so a link is removed even when it points to a
  // regular file.
  if (const auto kind = fs::symlink_status(file, ignored).type();
      kind != fs::file_type::not_found && kind != fs::file_type::regular) {
    fs::remove_all(file, ignored);
  }
  // O_NOFOLLOW refuses a link that appears after the check above. O_CLOEXEC keeps the descriptor
  // out of programs started from here, which would otherwise prolong the lock.
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, OrdinaryMode);
  if (descriptor < 0) Fail("open", file);
  // LOCK_NB makes a held lock fail at once, where the call would otherwise wait for the other
  // process.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const std::error_code error(errno, std::generic_category());
    close(descriptor);
    if (error == std::errc::operation_would_block) {
      throw FolderInUseError("\"" + folder.string() + "\" is in use by another process", error);
    }
    Fail("lock", file, error);
  }
  // The earlier folder is let go only now, so a call that fails leaves the previous hold in place.
  if (held >= 0) close(held);
  held = descriptor;
}

// Cannot tell a leftover from a write still under way, so no write may be running in the folder:
// its temporary would vanish and its move would fail.
void DeleteUnfinishedWrites(const Path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    // A write leaves a file: a folder of that name is someone else's.
    std::error_code unknown;
    if (entry->path().filename().string().starts_with(TemporaryPrefix) && !entry->is_directory(unknown)) {
      DeleteFile(*entry);
    }
  }
  if (error) Fail("list", folder, error);
}

}  // namespace platform
