/*
 * One build runs all baking steps over a shared context, to which they add their sections of the
 * pack. The pack is written after the last step, and only if no fault was recorded.
 */
#include "bake/build.h"

#include <set>

#include "bake/art/art.h"
#include "bake/audio/audio.h"
#include "bake/context.h"
#include "bake/name_table.h"

namespace bake {
namespace {

using engine::Data;

void BakeDocuments(Context& context) {
  const std::set<Path> otherFolders{"art", "audio", "characters", "tables"};
  const Sources& sources = context.sources;
  std::vector<Path> files = sources.Find("", ".yaml");
  // Compares the first part of the relative path, so a file `art.yaml` at the top is still a
  // document.
  std::erase_if(files, [&](const Path& file) { return otherFolders.contains(*sources.Relative(file).begin()); });

  std::vector<Data> trees(files.size());
  context.jobs.ForEach(files.size(), [&](std::size_t i) { trees[i] = sources.LoadYaml(files[i]); });

  NameTable documents("document");
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The name is the path without its extension: `a/b.yaml` becomes `a/b`.
    documents.Add(sources.Relative(files[i]).replace_extension().generic_string(), trees[i]);
  }
  context.pack.push_back({"documents", documents.ToData()});
}

void BakeShaders(Context& context) {
  NameTable files("file");
  for (const Path& file : context.sources.Find("shaders")) {
    const Data::Source source{std::make_shared<const std::string>(context.sources.NameOf(file)), 1};
    files.Add(context.sources.Relative(file).generic_string(), Data::Scalar(ReadFile(file), source));
  }
  context.pack.push_back({"files", files.ToData()});
}

void BakeFont(Context& context) { context.output.Write("fonts/main.otf", ReadFile(VARNOTH_FONT)); }

}  // namespace

std::vector<std::string> Build(const Path& content, const Path& output, const Path& cache) {
  Jobs jobs;
  Context context{jobs, Sources(content, jobs), Cache(cache), Output(output)};
  for (const auto step : {BakeDocuments, BakeShaders, BakeFont, BakeArt, BakeAudio}) jobs.Try([&] { step(context); });
  // With faults, no new `data.pack` is written and no stale file removed, though steps may already
  // have put files in the output. RemoveStale has to come after every Write and Install.
  if (jobs.Faults().empty()) {
    context.output.Write("data.pack", Data::Map(std::move(context.pack)).Encode());
    context.output.RemoveStale();
  }
  return jobs.Faults();
}

}  // namespace bake
