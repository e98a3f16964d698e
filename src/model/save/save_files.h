#pragma once

#include <optional>
#include <vector>

#include "model/fwd.h"
#include "platform/files.h"

namespace game::model {

/// The player's files in the data folder: the current save, its backups, and those of a recovery. A file is replaced
/// whole or not at all.
class SaveFiles {
 public:
  static constexpr int RingSize = 10;

  struct Backup {
    platform::Path path;
    Shared<Player> player;
    /// None for the copy of the last clean load.
    std::optional<int> ringSlot;
  };

  static platform::Path Current();
  /// Throws `platform::IoError`.
  static void Write(const platform::Path& file, platform::ByteView bytes);
  /// Replaces the current save. Throws `platform::IoError`, and leaves the one before.
  void WriteCurrent(platform::ByteView bytes);
  /// The current save, as it stands, has been read and decodes.
  void TrustCurrent();
  /// Logs a failure, and tells whether it went well.
  static bool CopyFile(const platform::Path& source, const platform::Path& destination);

  // Backups
  /// Copies the current save over the ring's next slot, unless it does not decode: the ring holds only records.
  void AdvanceRing();
  static void KeepCleanCopy(platform::ByteView bytes);
  /// Those that decode, the latest first.
  static std::vector<Backup> ReadBackups();
  /// Moves on behind a backup that is being restored, so that it is the last to be overwritten.
  void Spare(const Backup& backup);

  // Recovery
  /// The files that someone has put there to be repaired, in order of name.
  static std::vector<platform::Path> RecoverySources();
  /// Keeps the last of `sources` and the save that was made of it, and deletes the sources.
  static void FinishRecovery(const std::vector<platform::Path>& sources);
  /// Renames a current save that does not decode, under a name that nothing else takes, and gives its new path.
  static platform::Path MoveCurrentAside();
  /// The same, once its bytes have been read and found to be no record; one that cannot be read stays where it is.
  static std::optional<platform::Path> MoveCurrentAsideUnlessItDecodes();

 private:
  int nextSlot = 0;
  /// The version of the current save that is known to decode, which the ring may copy without decoding it again.
  std::optional<platform::FileVersion> trusted;
};

}  // namespace game::model
