/*
 * Keeps a root canvas's rectangle laid over its camera's view, and works out where a canvas sorts
 * and whether it shows. Awake puts the canvas in one shared list, which FitAll walks once a frame
 * and All filters, and OnDestroy takes it out. Nesting is looked up through ParentCanvas on each
 * call and not stored, so a change of parent needs no bookkeeping beyond the Fit that follows it.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& AwakeCanvases() {
  [[clang::no_destroy]] static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

void FitAll() {
  // By index, since a change of size may wake further canvases.
  for (std::size_t i = 0; i < AwakeCanvases().size(); ++i) {
    Canvas* canvas = AwakeCanvases()[i].Get();
    if (canvas && canvas->Host().IsActiveInHierarchy()) canvas->Fit();
  }
}

[[maybe_unused]] const bool attached = FrameLoop::Attach(Phase::AfterGui, FitAll);

}  // namespace

ENGINE_COMPONENT(Canvas);

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> showing;
  for (const Ref<Canvas>& canvas : AwakeCanvases()) {
    if (canvas && canvas->IsShowing()) showing.push_back(canvas.Get());
  }
  return showing;
}

Canvas* Canvas::Of(const Object& object) { return object.GetInParents<Canvas>().Get(); }

void Canvas::Bind(Fields& fields) {
  fields.Optional("camera", camera);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
  AwakeCanvases().emplace_back(this);
  if (!Host().TryRect()) Host().EnsureRect().Fill();
  Fit();
}

void Canvas::OnDestroy() {
  std::erase_if(AwakeCanvases(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

void Canvas::Apply(DrawContext& context) const {
  // A camera already in the context stays; a null one here leaves the place open for a canvas
  // applied later.
  if (!context.canvasCamera) context.canvasCamera = camera.Get();
  if (SortsItself()) context.canvasKey = Key();
  if (!Enabled()) context.alpha = 0;
}

Canvas* Canvas::ParentCanvas() const { return Host().TryParent() ? Of(*Host().TryParent()) : nullptr; }

const Canvas& Canvas::Root() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->Root() : *this;
}

bool Canvas::IsShowing() const {
  if (!IsActiveAndEnabled()) return false;
  const Canvas* parent = ParentCanvas();
  return parent ? parent->IsShowing() : !camera || camera->IsActiveAndEnabled();
}

SortKey Canvas::Key() const {
  const Canvas* parent = ParentCanvas();
  const SortKey inherited = parent ? parent->Key() : SortKey{SortingLayer::Interface};
  // Under a parent at order 5, a canvas that names nothing gets 5, one that names only order 3
  // keeps the parent's layer, and one that names only a layer starts at 0, since the inherited
  // order counts within the inherited layer.
  return {sortingLayer.value_or(inherited.layer), sortingOrder.value_or(sortingLayer ? 0 : inherited.order)};
}

void Canvas::SetSorting(SortingLayer layer, int order) {
  sortingLayer = layer;
  sortingOrder = order;
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = std::move(value);
  Fit();
}

CameraView Canvas::View() const {
  const Ref<Camera> own = GetCamera();
  return own ? own->View() : Camera::MainView();
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = Root().Host().TryGet<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : Screen::Size().y / CanvasScaler::DesignSize.y;
}

void Canvas::Fit() {
  RectTransform& rect = Host().EnsureRect();
  if (!IsRoot()) {
    // One that was a root until now gives up the scale that it had for the camera.
    if (std::exchange(fitted, false)) {
      Host().SetLocalScale(1);
      rect.Fill();
    }
    return;
  }
  const Vec2 size = Screen::Size() / ScaleFactor();
  // Anchors and pivot are set once per spell as a root; later calls leave them alone.
  if (!std::exchange(fitted, true)) {
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
  }
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);

  const CameraView view = View();
  const Vec2 inherited = Host().TryParent() ? Host().TryParent()->WorldScale() : Vec2(1);
  // Here view.size counts as half the view's height: at 5, with size.y 960, the scale is 10 / 960,
  // so 960 units span 10 world units. Dividing by the parent's world scale cancels it, which a
  // zero scale would not allow.
  if (inherited.x != 0 && inherited.y != 0) Host().SetLocalScale(2 * view.size / size.y / inherited);
  Host().SetPosition(view.center);
}

}  // namespace engine
