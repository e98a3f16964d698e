/*
 * Turns the top-level `svg` elements of one art file into sprites. `LoadSheet` first completes the
 * sprites that borrow from a model, in place; only then does it build the extractor, which keeps
 * pointers into that tree. `ReadSprite` works on a copy of the element, checks its `data-`
 * attributes and has the extractor write its markup. Both steps run sprite by sprite under
 * `jobs.Try`.
 */
#include "bake/art/sheet.h"

#include <algorithm>

#include "bake/art/element.h"
#include "bake/art/extractor.h"

namespace bake {
namespace {

bool IsSprite(const Element& element) { return element.name == "svg"; }

/// Gives `sprite` what its `data-like` stands for. `depth` counts the sprites that wait for this one.
void TakeFromModel(Element& sprite, Element& root, std::size_t depth = 0) {
  if (!sprite.Has("data-like")) return;
  const std::string id = sprite.Get("data-like");
  const auto model = std::ranges::find_if(
      root.children, [&](const Element& other) { return IsSprite(other) && other.Get("id") == id; });
  if (model == root.children.end()) sprite.Fail("the sheet has no sprite '" + id + "'");
  // A chain of different sprites cannot be longer than the list of children, so a greater depth
  // means a repeat.
  if (depth > root.children.size()) sprite.Fail("'data-like' forms a circle");
  // The model must be complete before it is copied, as it may have a model of its own. Its
  // `data-like` is then gone, and a later call for it returns at once.
  TakeFromModel(*model, root, depth + 1);

  sprite.attributes.erase("data-like");
  for (const auto& attribute : model->attributes) {
    // `insert` leaves attributes that the sprite already has, so its own values win.
    if (attribute.first != "id" && attribute.first != "data-alias") sprite.attributes.insert(attribute);
  }
  // The model's children come first and are therefore drawn beneath the sprite's own.
  sprite.children.insert(sprite.children.begin(), model->children.begin(), model->children.end());
}

Sprite ReadSprite(Element element, const Element& root, const Extractor& extractor, const Palettes& palettes) {
  element.AllowData(
      {"data-pivot", "data-border", "data-density", "data-unit", "data-swap", "data-alias", "data-repeat"});
  element.AllowDataBelow({});
  const std::string name = element.Get("id");
  if (name.empty()) element.Fail("a sprite needs an id");
  // Without its id the markup stays the same when a sprite is renamed.
  element.attributes.erase("id");

  const Box view{0, 0, element.Positive("width", 0), element.Positive("height", 0)};
  const ColorSwap swap = palettes.ReadSwap(engine::Data::Scalar(element.Get("data-swap"), element.source));
  Sprite sprite{
      .name = name,
      .aliases = Words(element.Get("data-alias")),
      .drawing = {.markup = extractor.Extract(element, swap),
                  .view = view,
                  .density = element.Positive("data-density", root.Positive("data-density", Drawing::DefaultDensity)),
                  .source = element.source},
      .pivot = {view.width / 2, view.height / 2},
      .unit = element.Positive("data-unit", root.Positive("data-unit", Sprite::DefaultUnit)),
      .repeat = element.Flag("data-repeat"),
  };
  if (element.Has("data-pivot")) {
    const std::vector<double> pivot = element.Numbers("data-pivot", 2);
    sprite.pivot = {pivot[0], pivot[1]};
  }
  if (element.Has("data-border")) {
    const std::vector<double>& border = sprite.border = element.Numbers("data-border", 4);
    if (border[0] + border[2] > view.width || border[1] + border[3] > view.height) {
      element.Fail("the border is larger than the sprite");
    }
  }
  return sprite;
}

}  // namespace

std::vector<Sprite> LoadSheet(const Path& file, const Sources& sources, const Palettes& palettes, Jobs& jobs) {
  Element root = Element::Load(file, sources);
  root.AllowData({"data-density", "data-unit"});
  for (Element& element : root.children) {
    if (!IsSprite(element)) continue;
    element.attributes.erase("x");
    element.attributes.erase("y");
    jobs.Try([&] { TakeFromModel(element, root); });
  }

  const Extractor extractor(root);
  std::vector<Sprite> sprites;
  for (const Element& element : root.children) {
    // A `data-like` that is still there means that its model could not be taken, which `jobs` has
    // been told already.
    const bool lacksModel = element.Has("data-like");
    if (!IsSprite(element) || lacksModel) continue;
    jobs.Try([&] {
      sprites.push_back(ReadSprite(element, root, extractor, palettes));
      sprites.back().atlas = file.parent_path().filename();
    });
  }
  return sprites;
}

}  // namespace bake
