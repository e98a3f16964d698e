#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_scope.h"

namespace engine {

/// The top of a piece of UI. A root canvas keeps its rectangle over its camera's view, so everything on it has a true
/// world position. A nested one is drawn in its place in the hierarchy, unless it names a layer or an order. Disabling
/// a canvas hides what is on it.
class Canvas : public DrawScope {
 public:
  /// The canvases that are showing, in no particular order.
  static std::vector<Canvas*> All();
  /// The nearest canvas at or above `object`, or null.
  static Canvas* Of(const Object& object);

  void Bind(Fields& fields) override;
  void Apply(DrawContext& context) const override;

  // Nesting
  Canvas* ParentCanvas() const;
  bool IsRoot() const { return !ParentCanvas(); }
  const Canvas& Root() const;
  /// It and the canvases above it are enabled, and so is its camera.
  bool IsShowing() const;

  // Order
  /// Where its contents sort; a root's default is `Interface`, 0.
  SortKey Key() const;
  bool SortsItself() const { return sortingLayer || sortingOrder || IsRoot(); }
  int SortingOrder() const { return Key().order; }
  void SetSortingOrder(std::optional<int> value) { sortingOrder = value; }
  void SetSortingLayer(std::optional<SortingLayer> value) { sortingLayer = value; }
  void SetSorting(SortingLayer layer, int order);

  // Camera; a nested canvas has its root's
  /// Null when it follows the main camera, whose mask then does not hide it.
  Ref<Camera> GetCamera() const { return Root().camera; }
  void SetCamera(Ref<Camera> value);
  CameraView View() const;
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;
  /// Lays a root canvas over the view now; every frame does so before its layout.
  void Fit();

 private:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void OnDestroy() override;
  void OnParentChanged() override { Fit(); }

  Ref<Camera> camera;
  std::optional<SortingLayer> sortingLayer;
  std::optional<int> sortingOrder;
  bool fitted = false;
};

}  // namespace engine
