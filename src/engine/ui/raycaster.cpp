/*
 * Finds the graphic that a touch at a screen point lands on. TopmostAt walks the scene roots depth
 * first, passing the current canvas down by value, so a nested canvas changes it for its own
 * subtree only. Each object under the point is offered as a candidate, and the best so far is kept
 * with its canvas key.
 */
#include "engine/ui/raycaster.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

/// Walks the scenes in drawing order, keeping the last hit with the greatest key.
class HitSearch {
 public:
  explicit HitSearch(Vec2 screenPoint) : screenPoint(screenPoint) {}

  /// The canvas that the walk is on.
  struct Surface {
    bool open = false;
    SortKey key;
    Vec2 point;
  };

  void Visit(const Object& object, Surface surface) {
    // Returning here skips the whole subtree; missing the rectangle below does not, since children
    // may reach outside their parent.
    if (!object.IsActiveInHierarchy()) return;
    if (const RectTransform* rect = object.TryRect()) {
      if (const Canvas* canvas = object.TryGet<Canvas>()) {
        if (!canvas->IsShowing()) return;
        const Raycaster* raycaster = object.TryGet<Raycaster>();
        // A nested canvas inherits only whether it is open; its key and world point are its own.
        surface = {raycaster ? raycaster->Enabled() : surface.open, canvas->Key(),
                   canvas->View().ScreenToWorld(screenPoint)};
      }
      // Equal keys replace the earlier hit, because what is visited later is drawn later.
      if (surface.open && (!best || surface.key >= bestKey) && rect->Contains(surface.point)) Offer(object, surface);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), surface);
  }

  Graphic* best = nullptr;

 private:
  void Offer(const Object& object, const Surface& surface) {
    Graphic* graphic = object.TryGet<Graphic>();
    if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) return;
    // A refused graphic leaves the earlier best in place, so the touch falls through to it.
    if (!CanvasGroup::AllowsRaycasts(object) || !RectMask::Reveals(object, surface.point)) return;
    best = graphic;
    bestKey = surface.key;
  }

  Vec2 screenPoint;
  SortKey bestKey;
};

}  // namespace

ENGINE_COMPONENT(Raycaster);

Ref<Graphic> Raycaster::TopmostAt(Vec2 screenPoint) {
  HitSearch search(screenPoint);
  for (const Object* root : Scenes::Roots()) search.Visit(*root, {});
  return search.best;
}

}  // namespace engine
