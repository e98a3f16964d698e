#include <algorithm>
#include <regex>

#include "driver/driver.h"
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_mask.h"

namespace driver {

using namespace engine;

namespace {

bool HidesSubtree(const Object& object) {
  constexpr float Faintest = 0.05f;
  if (!object.IsActiveInHierarchy()) return true;
  const auto* group = object.TryGet<CanvasGroup>();
  const auto* canvas = object.TryGet<Canvas>();
  return (group && group->Enabled() && group->Alpha() < Faintest) || (canvas && !canvas->IsShowing());
}

Vec2 WorldCenter(const Object& object) {
  return object.TryRect() ? object.Rect().WorldBox().Center() : object.Position();
}

CameraView ViewOf(const Object& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas ? canvas->View() : Camera::MainView();
}

bool IsInView(const Object& object) {
  const auto scale = object.WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const bool onScreen = Screen::Area().Contains(CenterOf(object)) && RectMask::Reveals(object, WorldCenter(object));
  // The middle of a long list is far off, while its rows show.
  return onScreen || (object.TryRect() && object.Rect().Contains(ViewOf(object).center));
}

const Label* ShownLabel(const Object& object) {
  const auto* label = object.TryGet<Label>();
  return label && label->Enabled() && label->Alpha() > 0 && !label->Text().empty() ? label : nullptr;
}

/// Visits, in drawing order, the objects that nothing above them hides.
template <class Visit>
void Walk(const Object& parent, int depth, const Visit& visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (HidesSubtree(child)) continue;
    visit(child, depth);
    Walk(child, depth + 1, visit);
  }
}

template <class Visit>
void WalkScenes(const Visit& visit) {
  for (const Object* root : Scenes::Roots()) Walk(*root, 0, visit);
}

bool Matches(const Object& object, std::string_view name) {
  if (object.Name() == name) return true;
  if (const Label* label = ShownLabel(object); label && label->Text() == name) return true;
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos || !Matches(object, name.substr(slash + 1))) return false;
  for (const Object* outer = object.TryParent(); outer; outer = outer->TryParent()) {
    if (Matches(*outer, name.substr(0, slash))) return true;
  }
  return false;
}

std::string Describe(const Object& object) {
  const Vec2 center = CenterOf(object);
  std::string line = Format("{0} @{1:0},{2:0}", object.Name(), center.x, Screen::Size().y - center.y);
  if (object.TryRect()) {
    const Vec2 size = ViewOf(object).WorldToScreenMatrix().Bounds(object.Rect().WorldBox()).Size();
    line += Format(" {0:0}x{1:0}", size.x, size.y);
  }
  if (const Label* label = ShownLabel(object)) line += " \"" + label->Text() + "\"";
  if (object.TryGet<IClickHandler>()) line += IsReachable(object) ? " [tap]" : " [covered]";
  return line;
}

}  // namespace

bool IsVisible(const Object& object) {
  for (const Object* outer = &object; outer; outer = outer->TryParent()) {
    if (HidesSubtree(*outer)) return false;
  }
  return IsInView(object);
}

Vec2 CenterOf(const Object& object) { return ViewOf(object).WorldToScreen(WorldCenter(object)); }

Box ScreenBoxOf(const Object& object) { return ViewOf(object).WorldToScreenMatrix().Bounds(object.Rect().WorldBox()); }

bool IsReachable(const Object& object) {
  const Ref<Object> self = object.Get<Object>();
  const Ref<Object> receiver = object.TryGet<IPressHandler>() ? self : ReceiverFor<IClickHandler>(self);
  if (!receiver) return true;
  const Ref<Graphic> hit = Raycaster::TopmostAt(CenterOf(object));
  return EventSystem::Current() && hit && hit->Host().IsWithin(*receiver) && CanvasGroup::AllowsInteraction(*receiver);
}

Ref<Object> Find(std::string_view name) {
  std::vector<Object*> found;
  WalkScenes([&](Object& object, int) {
    if (Matches(object, name) && IsInView(object)) found.push_back(&object);
  });
  const auto reachable = std::ranges::find_if(found, [](const Object* object) { return IsReachable(*object); });
  return reachable != found.end() ? *reachable : found.empty() ? nullptr : found.front();
}

std::string Tree() {
  std::string tree;
  WalkScenes([&](const Object& object, int depth) {
    if (IsInView(object)) tree += std::string(depth, ' ') + Describe(object) + "\n";
  });
  return tree;
}

std::vector<std::string> Flaws() {
  static const std::regex raw(R"(\b[A-Za-z0-9]+_[A-Za-z0-9_]+\b|\{\d)");
  static const std::regex tags("<[^>]*>");
  std::vector<std::string> flaws;
  WalkScenes([&](const Object& object, int) {
    const Label* label = ShownLabel(object);
    if (!label || !IsInView(object)) return;
    const std::string where = object.Path() + " \"" + label->Text() + "\"";
    if (label->Overflows()) flaws.push_back(where + " does not fit");
    if (std::regex_search(std::regex_replace(label->Text(), tags, ""), raw))
      flaws.push_back(where + " shows a raw key");
  });
  return flaws;
}

void Shot(const std::filesystem::path& file) {
  // Kept to the end, so that textures load once; the graphics driver does not survive being closed during exit.
  [[clang::no_destroy]] static std::optional<Window> surface;
  static Vec2 surfaceSize;
  if (std::exchange(surfaceSize, Screen::Size()) != Screen::Size()) surface.reset();
  if (!Window::Current()) {
    surface.emplace(Window::Options{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
  }
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Window::Current()->Screenshot().SavePng(file);
}

}  // namespace driver
