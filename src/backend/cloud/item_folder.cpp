/*
 * Turns item names into file paths and reads, writes, lists and deletes the files behind them. A
 * name is checked before it becomes a path, and listings leave out files whose names would fail
 * the same check.
 */
#include "backend/cloud/item_folder.h"

#include "backend/utility/errors.h"

namespace zarvo::common::backend {
namespace {

using utility::FileUtil;

const std::string& Checked(const std::string& name) {
  if (!ItemFolder::IsValidName(name)) throw std::invalid_argument("Invalid item name \"" + Uri::Escape(name) + "\"");
  return name;
}

std::vector<Path> ItemFilesIn(const Path& folder) {
  std::vector<Path> files = platform::FolderExists(folder) ? platform::ListFiles(folder) : std::vector<Path>();
  std::erase_if(files, [](const Path& file) { return !ItemFolder::IsValidName(ItemFolder::GetNameFor(file)); });
  return files;
}

}  // namespace

// A slash or two dots could lead out of the folder, and METADATA_DIR would collide with the
// subfolder. The view is given its length because the literal contains a null character that would
// otherwise end it. So "a/b" is refused and "..a" accepted.
bool ItemFolder::IsValidName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name != METADATA_DIR &&
         name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

Path ItemFolder::GetPathFor(const std::string& name) const { return localDir / Checked(name); }

Path ItemFolder::GetMetadataPathFor(const std::string& name) const { return localDir / METADATA_DIR / Checked(name); }

std::vector<Path> ItemFolder::DataFiles() const { return ItemFilesIn(localDir); }

std::optional<Bytes> ItemFolder::LoadItem(const std::string& name) const {
  try {
    return FileUtil::LoadPlain(GetPathFor(name), secret);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::function<std::optional<Bytes>()> ItemFolder::Loader(const std::string& name) const {
  // Reads at the time of the call, so it gives what was saved last, not what was there when it was
  // made.
  return [folder = *this, name] { return folder.LoadItem(name); };
}

void ItemFolder::SaveItem(const std::string& name, ByteView bytes, int offset, int length) const {
  const Path file = GetPathFor(name);
  CreateLocalDirsIfNecessary();
  FileUtil::Save(file, bytes, {secret, offset, length});
}

void ItemFolder::Clear() const {
  // Records go first, so a deletion that stops midway leaves no record without its content.
  for (const Path& folder : {localDir / METADATA_DIR, localDir}) {
    for (const Path& file : ItemFilesIn(folder)) platform::DeleteFile(file);
  }
}

void ItemFolder::ReadMetaDataFiles(const Logger& logger,
                                   const std::function<void(const std::string&, std::string_view)>& read) const {
  for (const Path& file : ItemFilesIn(localDir / METADATA_DIR)) {
    try {
      // Parsing happens inside read, so a malformed record is skipped like an unreadable file.
      read(GetNameFor(file), AsText(FileUtil::LoadPlain(file)));
    } catch (const std::exception&) {
      logger.LogError("LoadMetaData: Error loading \"" + file.string() + "\", " + ErrorText());
    }
  }
}

}  // namespace zarvo::common::backend
