/*
 * Places UI rectangles against those of their parents. Setters and Read fill in the placement,
 * then Apply turns it into a size and a local position and passes a changed box on to the child
 * rectangles. Local coordinates have their origin at the pivot, so anchors are worked out from the
 * parent's LocalBox.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>
#include <array>

#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Box anchors;
};

const NamedAnchor NamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},    {"top", {{.5f, 1}, {.5f, 1}}},         {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, .5f}, {0, .5f}}},    {"center", {{.5f, .5f}, {.5f, .5f}}},  {"right", {{1, .5f}, {1, .5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{.5f, 0}, {.5f, 0}}},      {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill-top", {{0, 1}, {1, 1}}},    {"fill-row", {{0, .5f}, {1, .5f}}},    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},   {"fill-column", {{.5f, 0}, {.5f, 1}}}, {"fill-right", {{1, 0}, {1, 1}}},
    {"fill", {{0, 0}, {1, 1}}},
};

Box ReadAnchors(const Data& data) {
  if (!data) return {Vec2(.5f), Vec2(.5f)};
  // Two numbers name a single point, so both corners are read from the same pair and the anchors
  // coincide.
  if (data.IsList() && data.Items().size() == 2) return {Read<Vec2>(data), Read<Vec2>(data)};
  if (data.IsList()) {
    const auto corners = Read<Vec4>(data);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
  }
  const auto* named = std::ranges::find(NamedAnchors, data.Text(), &NamedAnchor::name);
  if (named == std::end(NamedAnchors)) data.Fail("unknown anchor '" + data.Text() + "'");
  return named->anchors;
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  placement.anchorMin = min;
  placement.anchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  placement.pivot = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  placement.position = position;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  placement.sizeDelta = sizeDelta;
  Apply();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  placement.sizeDelta = max - min;
  // Corners (10, 10) and (110, 60) with a centered pivot give a sizeDelta of (100, 50) and a
  // position of (60, 35).
  placement.position = min + placement.sizeDelta * placement.pivot;
  Apply();
}

void RectTransform::SetInsetAndSize(Edge edge, float inset, float length) {
  const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool farSide = edge == Edge::Top || edge == Edge::Right;
  placement.anchorMin[axis] = placement.anchorMax[axis] = farSide ? 1 : 0;
  placement.sizeDelta[axis] = length;
  // For the right edge, inset 10, length 40 and pivot 0.5 give -50 + 20 = -30: the box spans -50
  // to -10 from the parent's right side.
  placement.position[axis] = (farSide ? -inset - length : inset) + length * placement.pivot[axis];
  Apply();
}

void RectTransform::Fill() {
  placement = {.anchorMin = Vec2(0), .anchorMax = Vec2(1), .pivot = placement.pivot, .sizeDelta = Vec2(0)};
  Apply();
}

Box RectTransform::WorldBox() const { return host.WorldMatrix().Bounds(LocalBox()); }

bool RectTransform::Contains(Vec2 worldPoint) const {
  // A scale of zero on one axis flattens the matrix, which then has no inverse, so such a
  // rectangle contains no point.
  return std::isnormal(host.WorldMatrix().Determinant()) && LocalBox().Contains(host.ToLocal(worldPoint));
}

void RectTransform::Read(const Data& data) {
  if (data.IsScalar()) return Read(Data::Map({{"anchor", data}}, data.Origin()));
  data.AllowOnly({"anchor", "pivot", "at", "size", "inset"});
  const Box anchors = ReadAnchors(data["anchor"]);
  // A named anchor sets the default pivot as well: "top-left" gives (0, 1), so the object hangs by
  // that corner.
  const Vec2 defaultPivot = data["anchor"].IsList() ? Vec2(.5f) : anchors.Center();
  placement = {anchors.min, anchors.max, ReadOr(data["pivot"], defaultPivot), ReadOr(data["at"], Vec2()),
               ReadOr(data["size"], Vec2())};

  const auto inset = ReadOr(data["inset"], Vec4());
  // The entry runs left, top, right, bottom, while the axes count from the bottom left.
  const Vec2 nearInset(inset.x, inset.w);
  const Vec2 farInset(inset.z, inset.y);
  for (int axis = 0; axis < 2; ++axis) {
    // Where the anchors coincide, `size` counts and `inset` is ignored. Where they differ, the
    // insets replace `size`, while `at` still shifts the result.
    if (anchors.min[axis] == anchors.max[axis]) continue;
    placement.sizeDelta[axis] = -nearInset[axis] - farInset[axis];
    // Left 10, right 30 and pivot 0.5 give a sizeDelta of -40 and a shift of -10; in a parent 200
    // wide the box runs from 10 to 170.
    placement.position[axis] += LerpUnclamped(nearInset[axis], -farInset[axis], placement.pivot[axis]);
  }
  Apply();
}

void RectTransform::CopyFrom(const RectTransform& other) {
  placement = other.placement;
  Apply();
}

Box RectTransform::AnchorBox() const {
  const RectTransform* outer = host.parent ? host.parent->TryRect() : nullptr;
  if (!outer) return {};
  const Box box = outer->LocalBox();
  return {box.min + box.Size() * placement.anchorMin, box.min + box.Size() * placement.anchorMax};
}

Vec2 RectTransform::AnchorPoint() const {
  const Box anchors = AnchorBox();
  return anchors.min + anchors.Size() * placement.pivot;
}

void RectTransform::Apply() {
  size = AnchorBox().Size() + placement.sizeDelta;
  // SetLocalPosition would write the placement back from the position, so MoveTo is used here.
  host.MoveTo(AnchorPoint() + placement.position);
  // Children place themselves against this box alone, so a mere move of the host stops here.
  if (LocalBox() == applied) return;
  applied = LocalBox();
  for (std::size_t i = 0; i < host.children.size(); ++i) {
    if (RectTransform* inner = host.children[i]->TryRect()) inner->Apply();
  }
  host.MarkLayoutDirty();
  host.Notify(&Component::OnRectChanged);
}

}  // namespace engine
