#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/data.h"

namespace engine {

/// Named entries of content, in authored order and quick to find.
class Catalog {
 public:
  /// Throws `ContentError` for a name that is already there.
  void Add(const std::string& name, const Data& value);
  /// A null node when there is no such entry.
  Data Find(std::string_view name) const;
  std::span<const Data::Member> All() const { return entries; }

 private:
  std::vector<Data::Member> entries;
  std::unordered_map<std::string, std::size_t> index;
};

/// The baked content, read on first use from the folder `content` beside the program's own folder.
class Content {
 public:
  static const std::filesystem::path& Folder();
  static bool IsPresent();
  /// The bytes of a baked file below the folder; throws `ContentError` when it is missing. Any thread may read.
  static std::string ReadFile(const std::filesystem::path& path);

  /// One of the pack's tables: "documents", "files", "sprites", "skeletons", "clips" or "sounds".
  static const Catalog& Section(std::string_view name);

  /// The YAML file at `name` below content/, without its ending; a null node when there is none.
  static Data Document(std::string_view name);
  /// Every document below `folder`, by name.
  static std::vector<Data::Member> Documents(std::string_view folder);
  /// The top-level entries of every document below `folder`, as one table.
  static const Catalog& Entries(std::string_view folder);

  /// Adds a document that was not baked, such as a test's.
  static void AddDocument(const std::string& name, const Data& document);
  /// Forgets every added document, leaving the baked ones as they were read. Whether there was any.
  static bool DropAddedDocuments();
};

}  // namespace engine
