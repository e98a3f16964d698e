/*
 * Loads the tables when constructed, then uses them to expand each YAML file that is read.
 */
#include "bake/sources.h"

#include "bake/name_table.h"
#include "yaml/yaml.h"

namespace bake {

using engine::Data;

// Relative compares paths as text, so the folder is made absolute and free of links first.
Sources::Sources(const Path& folder, Jobs& jobs) : folder(std::filesystem::canonical(folder)) {
  NameTable found("table");
  for (const Path& file : Find("tables", ".yaml")) {
    // A broken table file becomes a fault, and the files after it are still read.
    jobs.Try([&] {
      const Data document = LoadYaml(file);
      for (const auto& [name, rows] : document.Members()) found.Add(name, rows);
    });
    // A table may be built from those of the files before it.
    tables = found.ToData();
  }
}

std::vector<Path> Sources::Find(std::string_view subfolder, std::string_view extension) const {
  return FindFiles(folder / subfolder, extension);
}

Data Sources::LoadYaml(const Path& file) const {
  return yaml::ExpandFamilies(yaml::Parse(ReadFile(file), NameOf(file)), tables);
}

Path Sources::Relative(const Path& file) const { return file.lexically_normal().lexically_relative(folder); }

// For the folder /x/content, the file /x/content/art/a.svg becomes "content/art/a.svg".
std::string Sources::NameOf(const Path& file) const {
  return (folder.filename() / Relative(file)).lexically_normal().generic_string();
}

}  // namespace bake
