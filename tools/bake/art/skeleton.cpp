/*
 * Builds a skeleton from an SVG figure and a YAML entry: bones with joints, a sprite for each worn
 * piece, a drawing at rest and pictures made from it. `Load` changes one element tree step by
 * step, and the order matters. Bones are read while unworn pieces are still there; then what is
 * not worn goes, reshapes move pieces and joints, the build stretches both, and `CutOut` turns the
 * result into drawings. `Reshape` and `Stretch` also return what they did, so that `ReadPicture`
 * can shift its view in the same way.
 */
#include "bake/art/skeleton.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "bake/art/element.h"
#include "bake/art/extractor.h"

namespace bake {
namespace {

using engine::Data;
using Skins = std::set<std::string>;

// Is there from the start, and is the parent of a bone whose piece names none.
const std::string RootBone = "root";

/// How reshapes have moved a bone's pieces: scaled, then shifted.
struct Move {
  Point scale{1, 1};
  Point shift{0, 0};

  Point Apply(Point p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
};
using Moves = std::map<std::string, Move>;

bool IsReshape(const Element& element) { return element.Has("data-reshape"); }

bool IsPiece(const Element& element) { return element.Has("data-bone"); }

bool IsWorn(const Element& element, const Skins& skins) {
  return !element.Has("data-skins") ||
         std::ranges::any_of(Words(element.Get("data-skins")), [&](const auto& skin) { return skins.contains(skin); });
}

void KeepWorn(Element& element, const Skins& skins) {
  std::erase_if(element.children, [&](const Element& child) { return !IsWorn(child, skins); });
  for (Element& child : element.children) KeepWorn(child, skins);
}

/// Whether anything in the figure is drawn or reshaped for `skin`.
bool Wears(const Element& element, const std::string& skin) {
  if (element.Has("data-skins")) {
    const std::vector<std::string> skins = Words(element.Get("data-skins"));
    if (std::ranges::find(skins, skin) != skins.end()) return true;
  }
  return std::ranges::any_of(element.children, [&](const Element& child) { return Wears(child, skin); });
}

void CheckFigure(const Element& root) {
  static const std::set<std::string> shapes{"g",       "use",  "path",    "rect",    "circle",
                                            "ellipse", "line", "polygon", "polyline"};
  root.AllowData({"data-density"});
  for (const Element& child : root.children) {
    if (IsReshape(child)) {
      child.AllowData({"data-reshape", "data-about", "data-scale", "data-skins"});
      if (!child.children.empty()) child.Fail("a reshape draws nothing");
      continue;
    }
    // Elements that draw nothing by themselves, such as defs or style, may go without a bone.
    if (!IsPiece(child) && shapes.contains(child.name)) child.Fail("a piece needs 'data-bone'");
    child.AllowData({"data-bone", "data-parent", "data-pivot", "data-hidden", "data-skins"});
    // `data-bone` and the like count on direct children of the root alone, so deeper down they
    // would have no effect.
    child.AllowDataBelow({"data-skins"});
  }
}

/// Finds the bones of a figure. Those whose pieces are not worn stay, as others may hang from them.
class BoneReader {
 public:
  BoneReader(const Element& root, const Skins& skins) {
    for (const bool worn : {true, false}) {
      for (const Element& child : root.children) {
        if (IsPiece(child) && IsWorn(child, skins) == worn) pieces.push_back(&child);
      }
    }
  }

  std::vector<Skeleton::Bone> Read() {
    for (const Element* piece : pieces) Add(piece->Get("data-bone"), *piece, 0);
    return bones;
  }

 private:
  // Adds the bone after its parent, so the list runs from parents to children, as `Reshape` needs.
  // The recursion ends at a bone already in the list, at the latest at the root bone.
  void Add(const std::string& name, const Element& user, std::size_t depth) {
    if (std::ranges::find(bones, name, &Skeleton::Bone::name) != bones.end()) return;
    // Any piece of the bone may carry the pivot, not just the one that led here.
    const auto first = std::ranges::find_if(
        pieces, [&](const Element* piece) { return piece->Get("data-bone") == name && piece->Has("data-pivot"); });
    if (first == pieces.end()) user.Fail("no piece gives a 'data-pivot' for the bone '" + name + "'");
    const Element& piece = **first;
    // A chain without a repeat has no more bones than there are pieces.
    if (depth > pieces.size()) piece.Fail("the bone '" + name + "' hangs from itself");

    const std::string parent = piece.Get("data-parent", RootBone);
    Add(parent, piece, depth + 1);
    const std::vector<double> joint = piece.Numbers("data-pivot", 2);
    bones.push_back({name, parent, {joint[0], joint[1]}});
  }

  /// The worn ones first, so that a skin can move a joint.
  std::vector<const Element*> pieces;
  std::vector<Skeleton::Bone> bones{{RootBone}};
};

std::vector<double> ReadNumbers(const Data& list, std::size_t count) {
  if (list.Items().size() != count) list.Fail(fmt::format("expected {} numbers", count));
  std::vector<double> numbers;
  for (const Data& item : list.Items()) numbers.push_back(item.Number());
  return numbers;
}

Box ToBox(const std::vector<double>& numbers, const Data& place) {
  if (!(numbers[2] > 0 && numbers[3] > 0)) place.Fail("width and height must be above zero");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// `stretch` is the figure's build: a view keeps its size and follows what it frames, and the bone named by `follow`
/// as the reshapes have moved it.
Sprite ReadPicture(const std::string& name, const Data& options, const Drawing& atRest, Point stretch,
                   const Moves& moves) {
  options.AllowOnly({"view", "size", "fill", "atlas", "follow"});
  Sprite picture{.name = name, .drawing = atRest};
  Drawing& drawing = picture.drawing;
  drawing.source = options.Origin();
  if (options.Has("fill")) drawing.fill = ReadColor(options["fill"]);
  // With neither of them the drawing is the figure at rest, still trimmed, with its density and at
  // most a new fill.
  if (!options.Has("view") && !options.Has("size")) return picture;

  Box view = atRest.view;
  if (options.Has("view")) {
    view = ToBox(ReadNumbers(options["view"], 4), options);
    Point centre{view.x + view.width / 2, view.y + view.height / 2};
    if (options.Has("follow")) {
      // A bone without an entry has not been moved, so the view stays. The move comes before the
      // stretch, in the order in which `Load` applied them to the pieces.
      const auto move = moves.find(options["follow"].Text());
      if (move != moves.end()) centre = move->second.Apply(centre);
    }
    // Only the centre is stretched: with a build of 1 by 1.5, a view of 40 by 40 from (0, 0) has
    // its centre go from (20, 20) to (20, 30) and so starts at (0, 10).
    view.x = centre.x * stretch.x - view.width / 2;
    view.y = centre.y * stretch.y - view.height / 2;
  }
  const std::vector<double> size =
      options.Has("size") ? ReadNumbers(options["size"], 2) : std::vector{view.width, view.height};
  // The nested svg clips to the view and scales it to the size, so a view of 40 by 40 at size 80
  // by 80 is drawn twice as large.
  drawing.markup = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)", size[0], size[1],
                               view.x, view.y, view.width, view.height, atRest.markup);
  drawing.view = ToBox({0, 0, size[0], size[1]}, options);
  drawing.density = Drawing::DefaultDensity;
  drawing.trim = false;
  picture.pivot = {size[0] / 2, size[1] / 2};
  return picture;
}

/// Stretches the figure about its feet by `build`, its pieces and their joints alike, so that dragons of one body can
/// stand stocky or lean.
Point Stretch(const Data& build, Element& root, Skeleton& skeleton) {
  const std::vector<double> scale = ReadNumbers(build, 2);
  if (!(scale[0] > 0 && scale[1] > 0)) build.Fail("a build stretches by numbers above zero");
  for (Element& piece : root.children) {
    if (!IsPiece(piece)) continue;
    // The scale goes on a group inside the piece, so that the piece keeps its attributes and is
    // still found by its bone.
    Element stretched{.name = "g",
                      .attributes = {{"transform", fmt::format("scale({} {})", scale[0], scale[1])}},
                      .children = std::move(piece.children),
                      .source = piece.source};
    piece.children = {std::move(stretched)};
  }
  for (Skeleton::Bone& bone : skeleton.bones) bone.joint = {bone.joint.x * scale[0], bone.joint.y * scale[1]};
  return {scale[0], scale[1]};
}

/// Wraps what each piece of a moved bone draws in its move.
void Transform(Element& root, const Moves& moves) {
  for (Element& piece : root.children) {
    if (!IsPiece(piece)) continue;
    const auto found = moves.find(piece.Get("data-bone"));
    if (found == moves.end()) continue;
    const Move& move = found->second;
    // The matrix does to the drawn points what `Move::Apply` does to joints. A later reshape wraps
    // the group of an earlier one and so takes effect after it.
    Element moved{.name = "g",
                  .attributes = {{"transform", fmt::format("matrix({} 0 0 {} {} {})", move.scale.x, move.scale.y,
                                                           move.shift.x, move.shift.y)}},
                  .children = std::move(piece.children),
                  .source = piece.source};
    piece.children = {std::move(moved)};
  }
}

/// Gives the figure a body part of its own: each worn `data-reshape` scales the pieces of the bones it names about
/// `data-about` (by default the first bone's joint, wherever the pose has put it), and the bones that hang from them
/// move with the joints they hang from, unscaled. Returns how each bone has moved, for the pictures that follow one.
Moves Reshape(Element& root, Skeleton& skeleton) {
  const auto find = [&](const std::string& name) {
    return std::ranges::find(skeleton.bones, name, &Skeleton::Bone::name);
  };
  Moves total;
  for (const Element& reshape : root.children) {
    if (!IsReshape(reshape)) continue;
    const std::vector<std::string> names = Words(reshape.Get("data-reshape"));
    if (names.empty()) reshape.Fail("a reshape names the bones it scales");
    for (const std::string& name : names) {
      if (find(name) == skeleton.bones.end()) reshape.Fail("there is no bone '" + name + "'");
    }
    const std::vector<double> scale = reshape.Numbers("data-scale", 2);
    if (!(scale[0] > 0 && scale[1] > 0)) reshape.Fail("a reshape scales by numbers above zero");
    // Earlier reshapes have already moved the joints, so this starts from where they left it.
    Point about = find(names[0])->joint;
    if (reshape.Has("data-about")) {
      const std::vector<double> point = reshape.Numbers("data-about", 2);
      about = {point[0], point[1]};
    }
    // The shift keeps `about` in place: with scale 2 about x = 10 it is -10, so 10 stays 10 and 12
    // becomes 14.
    const Move scaled{.scale = {scale[0], scale[1]}, .shift = {about.x * (1 - scale[0]), about.y * (1 - scale[1])}};
    const auto named = [&](const std::string& bone) { return std::ranges::find(names, bone) != names.end(); };

    Moves moves;
    // Parents come first, so each bone's parent has moved before it.
    for (Skeleton::Bone& bone : skeleton.bones) {
      if (named(bone.name)) {
        moves[bone.name] = scaled;
      } else if (named(bone.parent)) {
        // The bone keeps its size but follows its joint: scaled by 2 about 10, a joint at 14 goes
        // to 18, a shift of 4.
        const Point to = scaled.Apply(bone.joint);
        moves[bone.name] = {.shift = {to.x - bone.joint.x, to.y - bone.joint.y}};
      } else if (const auto parent = moves.find(bone.parent); parent != moves.end()) {
        // Further down the chain the shift is handed on unchanged.
        moves[bone.name] = {.shift = parent->second.shift};
      } else {
        continue;
      }
      const Move& move = moves[bone.name];
      bone.joint = move.Apply(bone.joint);
      Move& sum = total[bone.name];
      // Adds this move behind the earlier ones: a shift of 4 followed by scale 2 and shift -10
      // gives scale 2 and shift 4 * 2 - 10 = -2.
      sum = {.scale = {move.scale.x * sum.scale.x, move.scale.y * sum.scale.y},
             .shift = {move.Apply(sum.shift).x, move.Apply(sum.shift).y}};
    }
    Transform(root, moves);
  }
  // Waits until the loop is over, as it walks this same list.
  std::erase_if(root.children, IsReshape);
  return total;
}

/// Fills in the pieces and the drawing at rest. `root` holds only what is worn.
void CutOut(const Element& root, const ColorSwap& swap, Skeleton& skeleton) {
  const Extractor extractor(root);
  const auto draw = [&](const Element& body) {
    // Pieces are drawn in the figure's whole view box, so their pivots share its coordinates;
    // trimming then cuts the empty part away.
    return Drawing{.markup = extractor.Extract(body, swap),
                   .view = ToBox(root.Numbers("viewBox", 4), Data::Null(root.source)),
                   .density = root.Positive("data-density", Drawing::DefaultDensity),
                   .trim = true,
                   .source = body.source};
  };
  const Data atlas = skeleton.definition["atlas"];
  Element visible{.name = "g", .source = root.source};
  for (const Element& element : root.children) {
    if (!IsPiece(element)) continue;
    const std::string bone = element.Get("data-bone");
    const bool hidden = element.Flag("data-hidden");
    // The number counts hidden pieces too, so the first is name/0 and the next name/1.
    Sprite sprite{.name = fmt::format("{}/{}", skeleton.name, skeleton.pieces.size()),
                  .atlas = atlas ? atlas.Text() : skeleton.name,
                  .drawing = draw(element),
                  .pivot = std::ranges::find(skeleton.bones, bone, &Skeleton::Bone::name)->joint};
    skeleton.pieces.push_back({bone, hidden, std::move(sprite)});
    // Hidden pieces become sprites but do not show in the drawing at rest, and so not in the
    // pictures made from it.
    if (!hidden) visible.children.push_back(element);
  }
  skeleton.atRest = draw(visible);
}

}  // namespace

Skeleton Skeleton::Load(const Data::Member& entry, const Path& file, const Sources& sources, const Palettes& palettes) {
  const Data& definition = entry.value;
  definition.AllowOnly({"figure", "skins", "body", "build", "swap", "atlas", "clips", "pictures"});
  const Data figure = definition.Required("figure");
  const Path figureFile = file.parent_path() / figure.Text();
  if (!std::filesystem::is_regular_file(figureFile)) figure.Fail("there is no file '" + figure.Text() + "'");
  Element root = Element::Load(figureFile, sources);
  CheckFigure(root);

  Skins skins;
  for (const Data& skin : definition["skins"].Items()) skins.insert(skin.Text());
  for (const Data& variant : definition["body"].Items()) {
    if (!Wears(root, variant.Text()))
      variant.Fail("no part of the figure is the body variant '" + variant.Text() + "'");
    skins.insert(variant.Text());
  }
  // Has to come before `KeepWorn`, which would remove the joints that only unworn pieces give.
  Skeleton skeleton{.name = entry.key, .definition = definition, .bones = BoneReader(root, skins).Read()};
  KeepWorn(root, skins);
  const Moves moves = Reshape(root, skeleton);
  // Comes after the reshapes, whose points are given in the figure's unstretched units.
  const Point stretch = definition.Has("build") ? Stretch(definition["build"], root, skeleton) : Point{1, 1};
  CutOut(root, palettes.ReadSwap(definition["swap"]), skeleton);

  for (const auto& [name, options] : definition["pictures"].Members()) {
    // Tested here because `ReadPicture` takes a bone it does not find for one that has not moved.
    if (options.Has("follow") &&
        std::ranges::find(skeleton.bones, options["follow"].Text(), &Skeleton::Bone::name) == skeleton.bones.end()) {
      options["follow"].Fail("there is no bone '" + options["follow"].Text() + "'");
    }
    // Screens show many pictures at once, and should not load each one's skeleton for it.
    skeleton.pictures.push_back(ReadPicture(name, options, skeleton.atRest, stretch, moves));
    // Pictures without an atlas of their own go to one named after the folder of the definition,
    // such as dragons-pictures for dragons.
    skeleton.pictures.back().atlas =
        options.Has("atlas") ? options["atlas"].Text() : file.parent_path().filename().string() + "-pictures";
  }
  return skeleton;
}

}  // namespace bake
