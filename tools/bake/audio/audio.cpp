/*
 * Audio recipes read from YAML become Ogg clips in the output and a `sounds` table in the pack.
 * All files are read first, because an effect may use instruments and parts from another file. The
 * recipes are then baked in parallel, through two levels of cache: a recipe's key leads to an
 * index of its clips, and each index entry holds the key of the encoded clip. The table and the
 * installed files follow in one thread, once all recipes are done.
 */
#include "bake/audio/audio.h"

#include <optional>

#include <fmt/format.h>

#include "bake/audio/recipes.h"
#include "bake/name_table.h"

namespace bake {
namespace {

using engine::Data;

/// Part of every cache key: change it when the same recipe comes to sound different.
constexpr std::string_view Work = "audio 1";

struct Recipe {
  std::string name;
  Data data;
  /// Only music has one.
  std::optional<Path> score;
};

struct Library {
  SoundKit kit;
  std::vector<Recipe> recipes;
};

/// A node's content without its origin, so that moving a recipe does not bake it again.
std::string Fingerprint(const Data& node) {
  // The length in front keeps neighbours apart: the list [a, bc] gives (1:a2:bc), while [ab, c]
  // gives (2:ab1:c).
  if (node.IsScalar()) return fmt::format("{}:{}", node.Text().size(), node.Text());
  std::string inner;
  if (node.IsMap()) {
    for (const auto& [key, value] : node.Members()) inner += key + "=" + Fingerprint(value);
  } else {
    for (const Data& item : node.Items()) inner += Fingerprint(item);
  }
  return "(" + inner + ")";
}

void CheckName(const std::string& name, const Data& recipe) {
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos) {
    recipe.Fail("a clip's name is made of small letters, digits, '-' and '_'");
  }
}

Library ReadLibrary(Context& context) {
  NameTable instruments("instrument");
  NameTable parts("part");
  std::vector<Recipe> recipes;
  for (const Path& file : context.sources.Find("audio", ".yaml")) {
    context.jobs.Try([&] {
      const Data document = context.sources.LoadYaml(file);
      document.AllowOnly({"instruments", "parts", "effects", "music"});
      for (const auto& [name, program] : document["instruments"].Members()) instruments.Add(name, program);
      for (const auto& [name, layers] : document["parts"].Members()) parts.Add(name, layers);
      for (const auto& [name, data] : document["effects"].Members()) recipes.push_back({name, data, std::nullopt});
      // Music takes longest, so it starts first.
      for (const auto& [name, data] : document["music"].Members()) {
        // The score's path is relative to the folder of the recipe's own file.
        recipes.insert(recipes.begin(), {name, data, file.parent_path() / data.Required("score").Text()});
      }
    });
  }
  return {{instruments.ToData(), parts.ToData()}, std::move(recipes)};
}

/// Fills the cache with the recipe's clips, and gives their names with `length` and cache `key`.
Data BakeRecipe(const Recipe& recipe, const SoundKit& kit, const Cache& cache) {
  CheckName(recipe.name, recipe.data);
  // An effect depends on the whole kit, so a change to one instrument or part bakes every effect
  // again, but no music.
  const std::string material =
      recipe.score ? ReadFile(*recipe.score) : Fingerprint(kit.instruments) + Fingerprint(kit.parts);
  const std::string key = Cache::Key({Work, recipe.name, Fingerprint(recipe.data), material});

  // The studio is made inside the callback, so its scratch folder exists only while clips are
  // rendered. The index is returned after its clips are in the cache.
  return Data::Decode(ReadFile(cache.Get(key, [&] {
    const Studio studio;
    const std::vector<Clip> clips = recipe.score
                                        ? std::vector<Clip>{{recipe.name, RenderMusic(studio, material, recipe.data)}}
                                        : RenderEffect(studio, kit, recipe.name, recipe.data);
    std::vector<Data::Member> index;
    for (const Clip& clip : clips) {
      // The clips of a recipe with `steps` share `key`, so the clip's name tells them apart.
      const std::string clipKey = Cache::Key({key, clip.name});
      cache.Get(clipKey, [&] { return studio.Encode(clip.waveform); });
      const std::string length = fmt::format("{:.5f}", clip.waveform.Length());
      index.push_back({clip.name, Data::Map({{"key", Data::Scalar(clipKey)}, {"length", Data::Scalar(length)}})});
    }
    return Data::Map(std::move(index)).Encode();
  })));
}

}  // namespace

void BakeAudio(Context& context) {
  const Library library = ReadLibrary(context);
  // Each job writes only its own slot, which needs no lock and keeps the order of the recipes.
  std::vector<Data> baked(library.recipes.size());
  context.jobs.ForEach(baked.size(), [&](std::size_t i) {
    try {
      baked[i] = BakeRecipe(library.recipes[i], library.kit, context.cache);
    } catch (const engine::ContentError&) {
      throw;
    } catch (const std::runtime_error& toolFault) {
      // Failing through the recipe's data ties a tool's message to the recipe.
      library.recipes[i].data.Fail(toolFault.what());
    }
  });

  // Clips of different recipes first meet here: an effect `hit` with steps gives `hit-1`, which
  // another recipe may also be called.
  NameTable sounds("clip");
  for (std::size_t i = 0; i < baked.size(); ++i) {
    for (const auto& [name, clip] : baked[i].Members()) {
      const std::string file = "audio/" + name + ".ogg";
      sounds.Add(name, Data::Map({{"file", Data::Scalar(file)}, {"length", clip["length"]}},
                                 library.recipes[i].data.Origin()));
      context.output.Install(file, context.cache.FileOf(clip["key"].Text()));
    }
  }
  context.pack.push_back({"sounds", sounds.ToData()});
}

}  // namespace bake
