/*
 * Draws a frame in two steps: it gathers visible renderers into a tree of items, then sorts and
 * paints each list of that tree. On the way down, `DrawScope` components alter a `DrawContext`
 * that carries camera, clip, alpha and sort key to the objects below. Sorting groups become single
 * items with a list of their own. Camera flashes and then the overlay event follow, so they lie
 * over the scene.
 */
#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_scope.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Item;
using Items = std::vector<Item>;

/// A renderer, or the members of a sorting group.
struct Item {
  SortKey key;
  const Renderer* renderer = nullptr;
  // Set only for a group; it points into the collector's `lists`. A group leaves `renderer` null
  // and its `view` unused.
  Items* members = nullptr;
  CameraView view;
  float alpha = 1;
  std::optional<Box> clip;
};

/// Nothing when no camera sees the object.
std::optional<CameraView> ViewOf(const Object& object, const DrawContext& context) {
  // `canvasCamera` has three states: unset outside a canvas, set to null for a canvas without a
  // camera, or set to a camera. The last ignores the object's layer; the null one takes the main
  // view below.
  if (const Camera* camera = context.canvasCamera.value_or(nullptr)) {
    return camera->IsActiveAndEnabled() && camera->CullingMask() != 0 ? std::optional(camera->View()) : std::nullopt;
  }
  if (context.canvasCamera || Camera::All().empty()) return Camera::MainView();
  for (const Camera* camera : Camera::All()) {
    // The first camera whose mask holds the layer wins, so a renderer is painted once even if
    // several cameras would match.
    if (camera->CullingMask() & MaskOf(object.GetLayer())) return camera->View();
  }
  return std::nullopt;
}

SortKey KeyOf(std::optional<SortingLayer> layer, int order, const DrawContext& context) {
  // Under a canvas, a renderer without a layer takes the canvas key and its own `order` is
  // ignored; hierarchy order then decides.
  return !layer && context.canvasKey ? *context.canvasKey : SortKey{layer.value_or(SortingLayer::Default), order};
}

/// Gathers the renderers of the scenes in hierarchy order.
class Collector {
 public:
  Items& Collect() {
    Items& top = lists.emplace_back();
    for (const Object* root : Scenes::Roots()) Visit(*root, {}, &top);
    return top;
  }

 private:
  // `context` is passed by value, so what a scope changes reaches this object and its descendants
  // but not its siblings. All scopes apply before any renderer is added, so the order of
  // components on an object does not matter between them.
  void Visit(const Object& object, DrawContext context, Items* items) {
    for (const auto& component : object.Components()) {
      if (const auto* scope = dynamic_cast<const DrawScope*>(component.get())) scope->Apply(context);
    }
    if (context.opensGroup) items = &OpenGroup(context, *items);
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) Add(*renderer, context, *items);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (object.Child(i).IsActiveInHierarchy()) Visit(object.Child(i), context, items);
    }
  }

  Items& OpenGroup(DrawContext& context, Items& outer) {
    // Taking the group out of the context keeps each child from opening it again.
    const auto [layer, order] = *std::exchange(context.opensGroup, std::nullopt);
    // A deque keeps references to its elements valid when it grows at the end; with a vector,
    // `outer` and the `members` pointers would dangle.
    Items& members = lists.emplace_back();
    outer.push_back({.key = KeyOf(layer, order, context), .members = &members, .alpha = layer ? 1 : context.alpha});
    // The group's item has already taken the canvas key and alpha, so its members start afresh.
    // Otherwise a fade would count twice: a group at 0.5 with a member at 1 must paint at 0.5, not
    // 0.25.
    context.canvasKey.reset();
    context.alpha = 1;
    return members;
  }

  static void Add(const Renderer& renderer, const DrawContext& context, Items& items) {
    const auto layer = renderer.GetSortingLayer();
    // A layer of its own takes a renderer out of the canvas, so the inherited fade does not apply.
    const float alpha = layer ? 1 : context.alpha;
    if (alpha <= 0) return;
    if (const auto view = ViewOf(renderer.Host(), context)) {
      items.push_back({KeyOf(layer, renderer.SortingOrder(), context), &renderer, nullptr, *view, alpha, context.clip});
    }
  }

  std::deque<Items> lists;
};

void Paint(DrawList& list, const Item& item, float alpha) {
  const Affine worldToScreen = item.view.WorldToScreenMatrix();
  const Box clip = item.clip ? worldToScreen.Bounds(*item.clip).Intersection(Screen::Area()) : Screen::Area();
  const Renderer& renderer = *item.renderer;
  Painter painter(list, worldToScreen, renderer.Host().WorldMatrix(), clip, alpha, renderer.SharedMaterial());
  painter.SetColor(renderer.GetColor());
  Guarded([&] { renderer.Draw(painter); });
}

void PaintInOrder(DrawList& list, const Items& items, float alpha) {
  std::vector<std::pair<SortKey, std::size_t>> order;
  // The index breaks ties between equal keys, which keeps hierarchy order although the sort itself
  // is not stable.
  for (const Item& item : items) order.emplace_back(item.key, order.size());
  std::ranges::sort(order);
  for (const auto& [key, index] : order) {
    const Item& item = items[index];
    if (item.members) {
      PaintInOrder(list, *item.members, alpha * item.alpha);
    } else {
      Paint(list, item, alpha * item.alpha);
    }
  }
}

void PaintPostPass(DrawList& list, const Camera& camera) {
  // Alpha is forced to 1 so that only the colour channels count in the test; adding black would
  // change nothing.
  const Color flash = camera.PostMaterial().Read().flash.WithAlpha(1);
  if (flash == Color::Black()) return;
  list.Add(Texture::White(), MakeQuad(Screen::Area(), {}, flash), {.clip = Screen::Area(), .blend = Blend::Additive});
}

}  // namespace

void DrawScenes(DrawList& list) {
  list.Begin(Screen::Size());
  list.background = Camera::Main() ? Camera::Main()->Background() : Color::Black();
  // The temporary collector owns the lists and lives to the end of this expression, so the
  // painting must happen within it.
  PaintInOrder(list, Collector().Collect(), 1);
  for (const Camera* camera : Camera::All()) PaintPostPass(list, *camera);
  OverlayDrawing().Raise(list);
}

Event<DrawList&>& OverlayDrawing() {
  // Built on first use and never destroyed, so code that runs at exit can still reach it.
  [[clang::no_destroy]] static Event<DrawList&> event;
  return event;
}

}  // namespace engine
