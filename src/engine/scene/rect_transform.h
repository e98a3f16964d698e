#pragma once

#include "engine/core/math.h"

namespace engine {

class Data;
class Object;

enum class Axis { Horizontal, Vertical };
enum class Edge { Left, Right, Top, Bottom };

/// The rectangle of a UI object, placed against its parent's. Anchors and pivot are fractions from the bottom left; the
/// object's position is its pivot. Under a parent without a rectangle the anchors all lie at that parent's origin.
class RectTransform {
 public:
  explicit RectTransform(Object& host) : host(host) {}

  Object& Host() const { return host; }

  // Placement
  Vec2 AnchorMin() const { return placement.anchorMin; }
  Vec2 AnchorMax() const { return placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return placement.pivot; }
  void SetPivot(Vec2 pivot);
  /// The pivot, measured from its place between the anchors.
  Vec2 AnchoredPosition() const { return placement.position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, placement.position.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({placement.position.x, y}); }
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  // The same placement, by corners and edges
  Vec2 OffsetMin() const { return placement.position - placement.sizeDelta * placement.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + placement.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Anchors one axis to an edge of the parent.
  void SetInsetAndSize(Edge edge, float inset, float length);
  /// Covers the whole parent.
  void Fill();

  // The result
  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  void SetSize(Vec2 wanted) { SetSizeDelta(placement.sizeDelta + wanted - size); }
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }
  /// In the object's own coordinates.
  Box LocalBox() const { return {-size * placement.pivot, size - size * placement.pivot}; }
  Box WorldBox() const;
  bool Contains(Vec2 worldPoint) const;

  /// Takes the placement from a template's `rect` entry.
  void Read(const Data& data);
  void CopyFrom(const RectTransform& other);

 private:
  friend class Object;

  struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position;
    Vec2 sizeDelta{100};
  };

  Box AnchorBox() const;
  Vec2 AnchorPoint() const;
  /// Works out the size and the object's position, and then those of the children.
  void Apply();
  void FollowLocalPosition(Vec2 localPosition) { placement.position = localPosition - AnchorPoint(); }

  Object& host;
  Placement placement;
  Vec2 size;
  Box applied;
};

}  // namespace engine
