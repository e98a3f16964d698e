/*
 * Serves the baked pack and the documents added to it at run time. The pack is decoded once, on
 * first use, into one catalog for each section, and lookups read from those. Entries also merges
 * the documents below a folder into a table that it keeps, so adding or dropping documents has to
 * update both the "documents" section and the merged tables.
 */
#include "engine/assets/content.h"

#include <fstream>
#include <map>
#include <set>

namespace engine {
namespace {

using Catalogs = std::map<std::string, Catalog, std::less<>>;

std::filesystem::path PackFile() { return Content::Folder() / "data.pack"; }

// Without a pack there are no sections, so lookups give null nodes instead of an error.
Catalogs ReadPack() {
  Catalogs sections;
  if (!Content::IsPresent()) return sections;
  for (const Data pack = Data::Decode(Content::ReadFile(PackFile())); const auto& [section, entries] : pack.Members()) {
    Catalog& catalog = sections[section];
    for (const auto& [name, value] : entries.Members()) catalog.Add(name, value);
  }
  return sections;
}

Catalogs& Sections() {
  [[clang::no_destroy]] static Catalogs sections = ReadPack();
  return sections;
}

Catalogs& MergedFolders() {
  [[clang::no_destroy]] static Catalogs folders;
  return folders;
}

/// The names of the documents that were added to the baked ones.
std::set<std::string, std::less<>>& Added() {
  [[clang::no_destroy]] static std::set<std::string, std::less<>> names;
  return names;
}

// The slash keeps out siblings: "characters/knight" is below "characters", but
// "characters2/knight" and "characters" itself are not.
bool IsBelow(std::string_view name, std::string_view folder) {
  return name.starts_with(folder) && name.substr(folder.size()).starts_with('/');
}

void AddEntries(Catalog& catalog, const Data& document) {
  for (const auto& [name, value] : document.Members()) catalog.Add(name, value);
}

}  // namespace

// The index holds positions, which survive the growth of `entries`. A duplicate is refused before
// either container changes.
void Catalog::Add(const std::string& name, const Data& value) {
  const auto [slot, added] = index.try_emplace(name, entries.size());
  if (!added) value.Fail("'" + name + "' is already defined at " + entries[slot->second].value.Where());
  entries.push_back({name, value});
}

Data Catalog::Find(std::string_view name) const {
  const auto slot = index.find(std::string(name));
  return slot == index.end() ? Data() : entries[slot->second].value;
}

// Found from the executable, so the working directory doesn't matter: /opt/game/bin/game gives
// /opt/game/content.
const std::filesystem::path& Content::Folder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  return folder;
}

bool Content::IsPresent() { return std::filesystem::exists(PackFile()); }

std::string Content::ReadFile(const std::filesystem::path& path) {
  // Joining with an absolute path yields that path alone, which is why ReadPack can pass the full
  // path of the pack.
  const std::filesystem::path whole = Folder() / path;
  // Read at its size in one go: a stream that grows as it reads would hold an atlas's bytes twice over on the way.
  std::error_code error;
  std::ifstream file;
  if (std::filesystem::is_regular_file(whole, error)) file.open(whole, std::ios::binary);
  const std::uintmax_t size = file.is_open() ? std::filesystem::file_size(whole, error) : 0;
  // After an error `file_size` returns the largest possible number, which must not become the
  // length of the string. An empty file is fine and gives no bytes.
  std::string bytes(error ? 0 : size, '\0');
  if (!file.is_open() || error || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw ContentError(whole.string() + " cannot be read");
  }
  return bytes;
}

// An unknown section is created empty, so there is always a catalog to refer to.
const Catalog& Content::Section(std::string_view name) { return Sections()[std::string(name)]; }

Data Content::Document(std::string_view name) { return Section("documents").Find(name); }

std::vector<Data::Member> Content::Documents(std::string_view folder) {
  std::vector<Data::Member> found;
  for (const Data::Member& document : Section("documents").All()) {
    if (IsBelow(document.key, folder)) found.push_back(document);
  }
  return found;
}

// The table is stored only when complete, and a map doesn't move its elements, so the reference
// outlasts later calls. Two documents that define the same entry fail here.
const Catalog& Content::Entries(std::string_view folder) {
  if (const auto known = MergedFolders().find(folder); known != MergedFolders().end()) return known->second;
  Catalog catalog;
  for (const auto& [name, document] : Documents(folder)) AddEntries(catalog, document);
  return MergedFolders().emplace(folder, std::move(catalog)).first->second;
}

// Add comes first: it refuses a name that is taken, and a baked document is then never marked as
// added. Folders not yet merged need nothing, as Entries will find the document.
void Content::AddDocument(const std::string& name, const Data& document) {
  Sections()["documents"].Add(name, document);
  Added().insert(name);
  for (auto& [folder, catalog] : MergedFolders()) {
    if (IsBelow(name, folder)) AddEntries(catalog, document);
  }
}

bool Content::DropAddedDocuments() {
  if (Added().empty()) return false;
  // A catalog can't remove entries, so the baked ones are copied in their order. The section must
  // be replaced before the folders are merged again, since Documents reads from it.
  Catalog baked;
  for (const auto& [name, document] : Section("documents").All()) {
    if (!Added().contains(name)) baked.Add(name, document);
  }
  Sections()["documents"] = std::move(baked);
  Added().clear();
  // In place, since callers may hold on to a folder's table.
  for (auto& [folder, catalog] : MergedFolders()) {
    catalog = {};
    for (const auto& [name, document] : Documents(folder)) AddEntries(catalog, document);
  }
  return true;
}

}  // namespace engine
