/*
 * Loads the drawings of sheets and skeletons, renders them through the cache, packs the results
 * into atlas textures and describes it all as data for the pack. ArtBaker holds the shared state:
 * sheets, skeletons and clip sets are filled by the loading steps, and Render then gives the
 * sprites their ink, which both packing and the descriptions read. Sprites are matched to their
 * places on a page by the key of their texels. Work on single items runs through Jobs, so that one
 * faulty item need not stop the others.
 */
#include "bake/art/art.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "bake/art/page.h"
#include "bake/art/sheet.h"
#include "bake/art/skeleton.h"
#include "bake/name_table.h"

namespace bake {
namespace {

using engine::Data;

// Adding zero turns -0 into 0.
Data Number(double value) { return Data::Scalar(fmt::format("{:.7g}", value + 0.0)); }

template <class T = double>
Data Numbers(const std::vector<T>& values) {
  std::vector<Data> items;
  for (const T value : values) items.push_back(Number(value));
  return Data::List(std::move(items));
}

// The pivot becomes a fraction of the ink box, counted from its left and bottom edges, while
// drawings have y down. With a box at x -10, y -30 and 40 units wide and high, a pivot at (0, 0)
// comes out as 0.25, 0.25.
Data Describe(const Sprite& sprite, const std::string& texture, const Page& page, const TexelRect& rect) {
  const Box& box = sprite.ink.box;
  std::vector<Data::Member> members{
      {"texture", Data::Scalar(texture)},
      {"rect", Numbers<int>({rect.x, rect.y, rect.width, rect.height})},
      {"textureSize", Numbers<int>({page.width, page.height})},
      {"size", Numbers({box.width, box.height})},
      {"pivot", Numbers({(sprite.pivot.x - box.x) / box.width, 1 - (sprite.pivot.y - box.y) / box.height})},
      {"unit", Number(sprite.unit)},
  };
  if (!sprite.border.empty()) members.push_back({"border", Numbers(sprite.border)});
  if (sprite.repeat) members.push_back({"repeat", Data::Scalar("true")});
  return Data::Map(std::move(members), sprite.drawing.source);
}

/// Left, bottom, right and top of what shows at rest, y up.
Data Bounds(const Skeleton& skeleton) {
  // Negating y swaps the edges: a box at y -20 with height 30 spans from 20 down to -10, so its
  // bottom is -10 and its top 20. The ink boxes must have been rendered before this.
  std::vector<double> xs, ys;
  for (const Skeleton::Piece& piece : skeleton.pieces) {
    if (piece.hidden) continue;
    const Box& box = piece.sprite.ink.box;
    xs.insert(xs.end(), {box.x, box.x + box.width});
    ys.insert(ys.end(), {-box.y, -box.y - box.height});
  }
  // This must come before the minimums and maximums, which are undefined for an empty list.
  if (xs.empty()) skeleton.definition.Fail("the figure shows nothing");
  return Numbers({std::ranges::min(xs), std::ranges::min(ys), std::ranges::max(xs), std::ranges::max(ys)});
}

Data Describe(const Skeleton& skeleton) {
  std::vector<Data> bones, pieces;
  for (const auto& [name, parent, joint] : skeleton.bones) {
    // Joints are turned to y up, as the bounds are, so that the two agree.
    std::vector<Data::Member> bone{{"name", Data::Scalar(name)}, {"joint", Numbers({joint.x, -joint.y})}};
    if (!parent.empty()) bone.push_back({"parent", Data::Scalar(parent)});
    bones.push_back(Data::Map(std::move(bone)));
  }
  for (const auto& [bone, hidden, sprite] : skeleton.pieces) {
    std::vector<Data::Member> piece{{"bone", Data::Scalar(bone)}, {"sprite", Data::Scalar(sprite.name)}};
    if (hidden) piece.push_back({"hidden", Data::Scalar("true")});
    pieces.push_back(Data::Map(std::move(piece)));
  }
  // A figure without clips still gets the key, with an empty list, whereas body, figure and skins
  // are left out when absent.
  const Data clips = skeleton.definition["clips"];
  std::vector<Data::Member> members{{"bones", Data::List(std::move(bones))},
                                    {"pieces", Data::List(std::move(pieces))},
                                    {"bounds", Bounds(skeleton)},
                                    {"clips", clips ? clips : Data::List({})}};
  if (const Data body = skeleton.definition["body"]) members.push_back({"body", body});
  // What it is drawn from and wears, so that the content's checks can tell how two figures of one body stand.
  if (const Data figure = skeleton.definition["figure"]) members.push_back({"figure", figure});
  if (const Data skins = skeleton.definition["skins"]) members.push_back({"skins", skins});
  return Data::Map(std::move(members), skeleton.definition.Origin());
}

class ArtBaker {
 public:
  explicit ArtBaker(Context& context)
      : context(context), jobs(context.jobs), sources(context.sources), palettes(sources, jobs) {}

  // The order matters: rendering needs the loaded sprites, packing needs their ink, and the
  // skeletons' descriptions need both the ink boxes and the complete table of clip sets.
  void Bake() {
    LoadSheets();
    LoadCharacters();
    Render();
    context.pack.push_back({"sprites", PackAtlases()});
    context.pack.push_back({"skeletons", DescribeSkeletons()});
    context.pack.push_back({"clips", clips.ToData()});
  }

 private:
  struct Texture {
    std::string file;
    Page page;
  };

  void LoadSheets() {
    std::vector<Path> files = sources.Find("art", ".svg");
    // Drawings directly in art/ and those whose name starts with an underscore yield no sprites:
    // art/tree.svg and art/props/_leaf.svg are passed over, art/props/tree.svg is loaded.
    std::erase_if(files, [&](const Path& file) {
      return sources.Relative(file).parent_path() == "art" || file.filename().string().starts_with('_');
    });
    // Sized beforehand so that a job writes just to its own slot, and the sheets keep the order of
    // the files whatever order the jobs finish in.
    sheets.resize(files.size());
    jobs.ForEach(files.size(), [&](std::size_t i) { sheets[i] = LoadSheet(files[i], sources, palettes, jobs); });
  }

  void LoadCharacters() {
    std::vector<Path> files = sources.Find("characters", ".yaml");
    std::erase_if(files, [](const Path& file) { return file.filename() == Palettes::FileName; });
    std::vector<Data> documents(files.size());
    jobs.ForEach(files.size(), [&](std::size_t i) { documents[i] = sources.LoadYaml(files[i]); });

    std::vector<std::pair<Data::Member, Path>> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
      // The inner Try keeps one bad clip set from ending the loop over the rest of its file.
      jobs.Try([&] {
        documents[i].AllowOnly({"skeletons", "clips"});
        for (const Data::Member& entry : documents[i]["skeletons"].Members()) entries.emplace_back(entry, files[i]);
        for (const Data::Member& set : documents[i]["clips"].Members())
          jobs.Try([&] { clips.Add(set.key, set.value); });
      });
    }
    skeletons.resize(entries.size());
    jobs.ForEach(entries.size(), [&](std::size_t i) {
      skeletons[i] = Skeleton::Load(entries[i].first, entries[i].second, sources, palettes);
    });
    // A skeleton that failed to load leaves a default one in its slot, known by its null
    // definition. It has to go before the later steps read it.
    std::erase_if(skeletons, [](const Skeleton& skeleton) { return !skeleton.definition; });
    CheckBodies();
  }

  /// Skeletons of one figure that name their body variants each have a body of their own.
  void CheckBodies() {
    // Keyed by file and figure together with the set of variants, so neither order nor repetition
    // counts: [a, b] and [b, a] are the same body. The pointers hold because skeletons does not
    // change during the check.
    std::map<std::pair<std::string, std::set<std::string>>, const Skeleton*> bodies;
    for (const Skeleton& skeleton : skeletons) {
      const Data body = skeleton.definition["body"];
      if (!body) continue;
      std::set<std::string> variants;
      for (const Data& variant : body.Items()) variants.insert(variant.Text());
      const auto key = std::pair{*skeleton.definition.Origin().file + ":" + skeleton.definition["figure"].Text(),
                                 std::move(variants)};
      const auto [first, added] = bodies.emplace(key, &skeleton);
      if (!added) jobs.Try([&] { body.Fail("the body of '" + first->second->name + "', drawn from the same figure"); });
    }
  }

  // The pointers lead into sheets and skeletons and last until those vectors change. Render
  // removes pieces, so a list taken before it must not be used afterwards.
  std::vector<Sprite*> AllSprites() {
    std::vector<Sprite*> sprites;
    for (std::vector<Sprite>& sheet : sheets) {
      for (Sprite& sprite : sheet) sprites.push_back(&sprite);
    }
    for (Skeleton& skeleton : skeletons) {
      for (Skeleton::Piece& piece : skeleton.pieces) sprites.push_back(&piece.sprite);
      for (Sprite& picture : skeleton.pictures) sprites.push_back(&picture);
    }
    return sprites;
  }

  void Render() {
    const std::vector<Sprite*> sprites = AllSprites();
    // A repeating sprite may fill a whole page, as it gets one to itself; the others are held to
    // the size of an entry.
    jobs.ForEach(sprites.size(), [&](std::size_t i) {
      sprites[i]->ink =
          sprites[i]->drawing.RenderCached(sprites[i]->repeat ? Page::MaxSide : Page::MaxEntrySide, context.cache);
    });
    // An empty piece only places its bone, or belongs to other skins.
    for (Skeleton& skeleton : skeletons) {
      // Dropped here so that no skeleton names a sprite that PackAtlases leaves out of the table.
      // Empty sprites of sheets and pictures stay in their lists and are skipped there instead.
      std::erase_if(skeleton.pieces, [](const Skeleton::Piece& piece) { return piece.sprite.ink.texels.empty(); });
    }
  }

  Data PackAtlases() {
    std::map<std::string, std::vector<const Sprite*>> atlases;
    for (const Sprite* sprite : AllSprites()) {
      if (sprite->ink.texels.empty()) continue;
      // The name in the key gives a repeating sprite an atlas apart from the shared ones. The map
      // is sorted, so pages come out in the same order on every run.
      atlases[sprite->repeat ? "repeat/" + sprite->name : sprite->atlas].push_back(sprite);
    }

    NameTable table("sprite");
    std::vector<Texture> textures;
    for (const auto& [atlas, sprites] : atlases) {
      std::vector<const Ink*> inks;
      for (const Sprite* sprite : sprites) inks.push_back(&sprite->ink);
      const std::vector<Page> pages = sprites[0]->repeat ? std::vector{Page::Whole(*inks[0])} : Page::Pack(inks);
      for (std::size_t i = 0; i < pages.size(); ++i) {
        // The second page of an atlas "props" becomes atlases/props-1.png. The sprites are listed
        // at once, while the reference to the last texture is still valid; the next push_back may
        // move it.
        textures.push_back({fmt::format("atlases/{}-{}.png", atlas, i), pages[i]});
        ListSprites(textures.back(), sprites, table);
      }
    }
    jobs.ForEach(textures.size(), [&](std::size_t i) {
      context.output.Install(textures[i].file, textures[i].page.Compose(context.cache));
    });
    return table.ToData();
  }

  /// Adds those of `sprites` that lie on the texture.
  void ListSprites(const Texture& texture, const std::vector<const Sprite*>& sprites, NameTable& table) {
    for (const Sprite* sprite : sprites) {
      // Sprites with identical texels have the same key and so find the same entry, yet keep their
      // own box and pivot. One that is not found here lies on another page of the atlas.
      const auto entry = std::ranges::find(texture.page.entries, sprite->ink.texels, &Page::Entry::texels);
      if (entry == texture.page.entries.end()) continue;
      jobs.Try([&] {
        const Data description = Describe(*sprite, texture.file, texture.page, entry->rect);
        table.Add(sprite->name, description);
        for (const std::string& alias : sprite->aliases) table.Add(alias, description);
      });
    }
  }

  Data DescribeSkeletons() {
    NameTable table("skeleton");
    for (const Skeleton& skeleton : skeletons) {
      jobs.Try([&] {
        table.Add(skeleton.name, Describe(skeleton));
        // By now the clip sets of all character files are in the table, so a skeleton may use a
        // set from another file.
        for (const Data& set : skeleton.definition["clips"].Items()) {
          if (!clips.Has(set.Text())) set.Fail("unknown clip set '" + set.Text() + "'");
        }
      });
    }
    return table.ToData();
  }

  Context& context;
  Jobs& jobs;
  const Sources& sources;
  // Built from sources and jobs, so it has to be declared after them.
  const Palettes palettes;
  std::vector<std::vector<Sprite>> sheets;
  std::vector<Skeleton> skeletons;
  NameTable clips{"clip set"};
};

}  // namespace

void BakeArt(Context& context) { ArtBaker(context).Bake(); }

}  // namespace bake
