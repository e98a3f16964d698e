#pragma once

#include <functional>

#include "backend/services/json_settings.h"
#include "backend/utility/file_util.h"
#include "backend/utility/logger.h"

namespace zarvo::common::backend {

/// Cloud items on disk, each as two hashed containers: `<name>` with its content and `.metadata/<name>` with a JSON
/// record. Names come from servers too, so one that is not a plain file name throws `std::invalid_argument`.
class ItemFolder {
 public:
  static constexpr char METADATA_DIR[] = ".metadata";

  /// The secret protects the content only.
  explicit ItemFolder(Path localDir, std::string secret = {})
      : localDir(std::move(localDir)), secret(std::move(secret)) {}

  // Names and paths
  static bool IsValidName(std::string_view name);
  Path GetPathFor(const std::string& name) const;
  Path GetMetadataPathFor(const std::string& name) const;
  static std::string GetNameFor(const Path& file) { return file.filename(); }

  // Content
  std::vector<Path> DataFiles() const;
  /// None when it is missing or damaged.
  std::optional<Bytes> LoadItem(const std::string& name) const;
  /// The same for later, when this object may be gone.
  std::function<std::optional<Bytes>()> Loader(const std::string& name) const;
  void SaveItem(const std::string& name, ByteView bytes, int offset = 0,
                int length = utility::FileUtil::ToTheEnd) const;

  // Metadata
  /// A file that cannot be read is logged, skipped and left in place.
  template <class Record>
  engine::OrderedMap<std::string, Record> LoadMetaData(const Logger& logger) const {
    engine::OrderedMap<std::string, Record> records;
    ReadMetaDataFiles(logger, [&](const std::string& name, std::string_view json) {
      records[name] = JsonSettings::DefaultSettings().Deserialize<Record>(json);
    });
    return records;
  }
  template <class Record>
  void SaveMetaData(const std::string& name, const Record& record) const {
    const Path file = GetMetadataPathFor(name);
    CreateLocalDirsIfNecessary();
    utility::FileUtil::Save(file, AsBytes(JsonSettings::DefaultSettings().Serialize(record)));
  }

  void CreateLocalDirsIfNecessary() const { platform::CreateFolder(localDir / METADATA_DIR); }
  /// Deletes the files and leaves the folders.
  void Clear() const;

 private:
  void ReadMetaDataFiles(const Logger& logger,
                         const std::function<void(const std::string&, std::string_view)>& read) const;

  Path localDir;
  std::string secret;
};

}  // namespace zarvo::common::backend
