#include <algorithm>
#include <regex>

#include "driver/driver.h"
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"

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
  return label && label->Enabled() && !label->Text().empty() && label->DrawnAlpha() > 0 ? label : nullptr;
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

// Layout rules

/// Screen pixels to a canvas unit, for an object on a canvas or in the world beside the screens' canvases.
float CanvasUnit(const Object& object) {
  if (const Canvas* canvas = Canvas::Of(object)) return canvas->Root().ScaleFactor();
  float unit = 0;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsRoot() && canvas->Host().TryGet<CanvasScaler>()) unit = std::max(unit, canvas->ScaleFactor());
  }
  return unit > 0 ? unit : Screen::Size().y / CanvasScaler::DesignSize.y;
}

/// How opaque it is drawn, with the canvas groups above it.
float ShownAlpha(const Object& object, const Renderer& renderer) {
  // A caption written out character by character shows in its characters' own colours, whatever its colour says.
  const auto* label = dynamic_cast<const Label*>(&renderer);
  float alpha = label ? label->DrawnAlpha() : renderer.Alpha();
  for (const Object* outer = &object; outer; outer = outer->TryParent()) {
    if (const auto* group = outer->TryGet<CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha();
  }
  return alpha;
}

/// A local box in screen pixels.
Box ScreenBoxOfLocal(const Object& object, const Box& local) {
  Affine toScreen = ViewOf(object).WorldToScreenMatrix();
  const Affine& world = object.WorldMatrix();
  const Affine combined{toScreen.Vector(world.x), toScreen.Vector(world.y), toScreen.Point(world.origin)};
  return combined.Bounds(local);
}

/// Where the masks above it let it show, in screen pixels.
Box MaskClipOf(const Object& object) {
  constexpr float Far = 1e9f;
  Box clip{{-Far, -Far}, {Far, Far}};
  for (const Object* level = &object; level; level = level->TryParent()) {
    const RectMask* mask = level->TryGet<RectMask>();
    if (mask && mask->Enabled())
      clip = clip.Intersection(ViewOf(*level).WorldToScreenMatrix().Bounds(mask->WorldBox()));
  }
  return clip;
}

/// Where it can show: on the screen, and where the masks above it let it.
Box ClipOf(const Object& object) { return MaskClipOf(object).Intersection(Screen::Area()); }

/// The axes on which a scroll view above it has moved its row partly out of its view, where what lies past the screen
/// is clipped or slid away by design.
std::pair<bool, bool> ScrolledAxes(const Object& object) {
  std::pair<bool, bool> scrolled{false, false};
  for (const Object* level = object.TryParent(); level; level = level->TryParent()) {
    const auto* list = level->TryGet<ScrollView>();
    if (!list || !list->Enabled()) continue;
    const Object& content = list->Content().Host();
    const Object* item = &object;
    while (item && item->TryParent() != &content) item = item->TryParent();
    if (!item || !item->TryRect()) continue;
    const Box box = ScreenBoxOf(*item);
    const Box view = ScreenBoxOf(list->Viewport().Host());
    scrolled.first |= list->Horizontal() && (box.min.x < view.min.x - 1 || box.max.x > view.max.x + 1);
    scrolled.second |= list->Vertical() && (box.min.y < view.min.y - 1 || box.max.y > view.max.y + 1);
  }
  return scrolled;
}

/// Drawn over the whole screen, such as a dimmer or a sheet: what lies under it belongs to another layer.
bool CoversScreen(const Box& box) {
  const Box screen = Screen::Area();
  return box.min.x <= screen.min.x + 1 && box.min.y <= screen.min.y + 1 && box.max.x >= screen.max.x - 1 &&
         box.max.y >= screen.max.y - 1;
}

/// Drawn, opaque enough to hide what lies under it.
bool IsDrawn(const Object& object) {
  const auto* image = object.TryGet<Image>();
  return image && image->Enabled() && object.TryRect() && ShownAlpha(object, *image) > 0.5f;
}

/// Whether the text lies in a list whose rows slide up and down under the cover, which is a bar at the list's top or
/// bottom edge (or stands on one). A list whose rows all fit its view does not move, and what stands in the middle of
/// a list's view lies on its rows wherever it scrolls. A list that holds still for a moment, as a page does while the
/// player picks a card on it, slides again after.
bool SlidesUnder(const Object& text, const Object& cover) {
  for (const Object* host = text.TryParent(); host; host = host->TryParent()) {
    const auto* list = host->TryGet<ScrollView>();
    if (!list) continue;
    if (cover.IsWithin(*host)) return false;
    const Box view = ScreenBoxOf(list->Viewport().Host());
    const Box rows = ScreenBoxOf(list->Content().Host());
    const float unit = CanvasUnit(text);
    if (rows.Size().y <= view.Size().y + unit) continue;
    const float edge = 4 * unit;
    for (const Object* level = &cover; level && !host->IsWithin(*level); level = level->TryParent()) {
      if (!IsDrawn(*level)) continue;
      const Box bar = ScreenBoxOf(*level);
      const bool top = bar.max.y >= view.max.y - edge && bar.min.y < view.max.y;
      const bool bottom = bar.min.y <= view.min.y + edge && bar.max.y > view.min.y;
      if ((top || bottom) && !CoversScreen(bar)) return true;
    }
  }
  return false;
}

/// A graphic drawn to bleed past the screen's edges, such as a backdrop: no text is its own, nor stands on it.
bool IsBleeding(const Object& object) {
  bool bare = !ShownLabel(object);
  Walk(object, 0, [&](const Object& inner, int) { bare &= !ShownLabel(inner); });
  return bare;
}

/// How a box that shows runs past the screen's edges, or nothing. Masks clip it first; an axis on which a scroll view
/// has slid it, or on which a backdrop spans the screen from edge to edge as drawn to bleed, is exempt.
std::string OffScreen(const Object& object, const Box& whole) {
  constexpr float Slack = 1;
  const Box box = whole.Intersection(MaskClipOf(object));
  if (box.IsEmpty()) return {};
  const Box screen = Screen::Area();
  const auto [slidX, slidY] = ScrolledAxes(object);
  const bool bleeds = IsBleeding(object);
  std::string off;
  const auto edge = [&](bool slid, float low, float high, float from, float to, const char* lowName,
                        const char* highName) {
    if (slid || (bleeds && low <= from && high >= to)) return;
    if (low < from - Slack) off += Format("{0} by {1:0} px ", lowName, from - low);
    if (high > to + Slack) off += Format("{0} by {1:0} px ", highName, high - to);
  };
  edge(slidX, box.min.x, box.max.x, screen.min.x, screen.max.x, "left", "right");
  edge(slidY, box.min.y, box.max.y, screen.min.y, screen.max.y, "bottom", "top");
  if (!off.empty()) off.pop_back();
  return off;
}

/// A tutorial's hand or cursor, which lies on what it points at by design, or a gain that flies over the screen to its
/// counter, such as gold to the top bar or a card's experience to the team's level.
bool IsPointer(const Object& object) {
  for (const Object* level = &object; level; level = level->TryParent()) {
    const std::string& name = level->Name();
    if (name == "Hand" || name == "Pointer" || name == "Cursor" || name == "FlyingResource" ||
        name == "HeroExperienceToken")
      return true;
  }
  return false;
}

/// A line drawn across a text, such as the stroke that crosses out an old price: it lies on the text by design.
bool IsStroke(const Object& object) {
  constexpr float Thickest = 4;
  const Vec2 size = object.Rect().LocalBox().Size();
  return std::min(size.x, size.y) <= Thickest;
}

/// Where a button, card or label that nothing hides lies wholly past the screen's edges, or nothing. A list's rows
/// or a pager's pages scrolled out of view along the list's axis, what a mask clips away, a hand or cursor that points
/// from past the edge, and what waits in a drawer that stands partly past the edge to slide in are exempt. What lies
/// on a page in view is not: a pager that slides its pages sideways does not slide a button on its page off the top.
std::string WhollyOffScreen(const Object& object, bool shownLabel, bool tappable) {
  if ((!shownLabel && !tappable) || !object.TryRect() || IsPointer(object)) return {};
  for (const Object* outer = &object; outer; outer = outer->TryParent()) {
    if (HidesSubtree(*outer)) return {};
  }
  const Vec2 scale = object.WorldScale();
  if (scale.x == 0 || scale.y == 0) return {};
  const Box box = shownLabel ? ScreenBoxOfLocal(object, object.Get<Label>()->TextBounds()) : ScreenBoxOf(object);
  const Box screen = Screen::Area();
  if (box.IsEmpty() || !box.Intersection(screen).IsEmpty() || box.Intersection(MaskClipOf(object)).IsEmpty()) return {};
  const bool right = box.min.x >= screen.max.x;
  const bool left = !right && box.max.x <= screen.min.x;
  const bool above = !right && !left && box.min.y >= screen.max.y;
  const bool below = !right && !left && !above;
  const auto [slidX, slidY] = ScrolledAxes(object);
  if ((slidX && (left || right)) || (slidY && (above || below))) return {};
  for (const Object* outer = object.TryParent(); outer && outer->TryRect(); outer = outer->TryParent()) {
    const Box drawer = ScreenBoxOf(*outer);
    if (drawer.Intersection(screen).IsEmpty() || CoversScreen(drawer)) continue;
    const bool parked = (right && drawer.max.x > screen.max.x + 1) || (left && drawer.min.x < screen.min.x - 1) ||
                        (above && drawer.max.y > screen.max.y + 1) || (below && drawer.min.y < screen.min.y - 1);
    if (parked) return {};
  }
  if (right) return Format("right by {0:0} px", box.min.x - screen.max.x);
  if (left) return Format("left by {0:0} px", screen.min.x - box.max.x);
  if (above) return Format("above the top by {0:0} px", box.min.y - screen.max.y);
  return Format("below the bottom by {0:0} px", screen.min.y - box.max.y);
}

/// Shown somewhere on the screen, if only in part: what runs past an edge is not in view by its middle.
bool ShowsInPart(const Object& object) {
  for (const Object* outer = &object; outer; outer = outer->TryParent()) {
    if (HidesSubtree(*outer)) return false;
  }
  const Vec2 scale = object.WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  if (!object.TryRect()) return IsInView(object);
  return !ScreenBoxOf(object).Intersection(ClipOf(object)).IsEmpty();
}

/// Whether a panel opens over the text as a layer of its own, such as a popup or a menu that fades in over the screen,
/// or a list on a canvas of its own, rather than standing in the text's own piece.
bool IsLayerOver(const Object& pane, const Object& text) {
  for (const Object* level = &pane; level && !text.IsWithin(*level); level = level->TryParent()) {
    if (level->TryGet<Canvas>()) return true;
    // A popup fades in over the whole screen; a menu is a panel that fades in as one.
    if (level->TryGet<CanvasGroup>() && level->TryRect() && (CoversScreen(ScreenBoxOf(*level)) || IsDrawn(*level)))
      return true;
  }
  return false;
}

/// An announcement over the battle (a chain's word, a wave cleared, a critical hit) flies for a moment along the path
/// that its animation gives it, over whatever texts lie there, and is gone: it is a layer of its own, as a popup is.
bool IsAnnouncement(const Object& object) {
  for (const Object* level = &object; level; level = level->TryParent()) {
    if (level->Tag() == "Announcement") return true;
  }
  return false;
}

/// A text on a plate of its own, such as a notice on its pill, opens over whatever it lands on: it hides what lies
/// under it by design, as a popup does.
bool StandsOnPlate(const Object& text) {
  bool plate = false;
  Walk(text, 0, [&](const Object& inner, int) {
    const auto* renderer = inner.TryGet<Renderer>();
    plate |= renderer && renderer->Enabled() && ShownAlpha(inner, *renderer) > 0.5f;
  });
  return plate;
}

/// A button or a card: something a player taps, drawn with a graphic of its own.
bool IsTappable(const Object& object) {
  if (!object.TryGet<IClickHandler>() && !object.TryGet<IPressHandler>()) return false;
  const auto* graphic = object.TryGet<Image>();
  return graphic && graphic->Enabled() && ShownAlpha(object, *graphic) > 0.05f;
}

SortKey DrawKeyOf(const Object& object, const Renderer& renderer) {
  if (const auto layer = renderer.GetSortingLayer()) return {*layer, renderer.SortingOrder()};
  for (const Canvas* canvas = Canvas::Of(object); canvas; canvas = canvas->ParentCanvas()) {
    if (canvas->SortsItself()) return canvas->Key();
  }
  return {};
}

/// One thing drawn, in the order of drawing.
struct Drawn {
  const Object* object;
  SortKey key;
  int index;
  /// For text, the room that its lines take; for a graphic, the part of its rectangle that it draws on.
  Box box;
  /// For text, where its glyphs put ink; for a graphic, whether a player taps it.
  Box ink = {};
  bool tappable = false;
  /// Text that lies over other text, held to the glyphs' ink of both.
  bool words = false;
  auto Rank() const { return std::pair(key, index); }
};

/// The echo of a text, such as a copy of the same words drawn behind it that swells and fades: it is one text.
bool IsEcho(const Drawn& text, const Drawn& other) {
  const float near = std::min(text.ink.Size().y, other.box.Size().y) / 4;
  return ShownLabel(*text.object)->Text() == ShownLabel(*other.object)->Text() &&
         Length(text.ink.Center() - other.box.Center()) <= near;
}

std::string Name(const Object& object) {
  const Label* label = ShownLabel(object);
  return object.Path() + (label ? " \"" + label->Text() + "\"" : "");
}

std::string Pixels(float value) { return Format("{0:0}", value); }

}  // namespace

bool IsVisible(const Object& object) {
  for (const Object* outer = &object; outer; outer = outer->TryParent()) {
    if (HidesSubtree(*outer)) return false;
  }
  return IsInView(object);
}

Vec2 CenterOf(const Object& object) { return ViewOf(object).WorldToScreen(WorldCenter(object)); }

float CapPixelsOf(const Object& object, float share) {
  const Label& label = *object.Get<Label>();
  // World text has one unit to ten of font size.
  const float cap = label.FittedSize() * share * Font::Main().CapHeight() * (object.TryRect() ? 1 : 0.1f);
  return Length(ViewOf(object).WorldToScreenMatrix().Vector(object.WorldMatrix().Vector({0, cap})));
}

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

std::vector<std::string> Breaches() {
  /// How far a button's outline may reach over the lines of a text, in canvas units; hidden text counts from as far
  /// again. A button's plate is rounded, so its corners are given the room of a thick outline.
  constexpr float ButtonOutline = 3;
  /// How far an icon's outline may reach over a text's ink: the look draws outlines 2 to 3 units thick.
  constexpr float IconOutline = 2;
  /// How far glyphs may reach over another text's glyphs: their outlines.
  constexpr float TextOutline = 1;
  std::vector<std::string> breaches;
  std::vector<Drawn> labels;
  std::vector<Drawn> covers;
  std::vector<Drawn> panes;
  int index = 0;
  WalkScenes([&](const Object& object, int) {
    ++index;
    const Label* label = ShownLabel(object);
    const bool tappable = object.TryRect() && IsTappable(object);
    const bool shownLabel = label && ShownAlpha(object, *label) > 0.05f;
    if (!ShowsInPart(object)) {
      if (const std::string away = WhollyOffScreen(object, shownLabel, tappable); !away.empty()) {
        breaches.push_back(Name(object) + " lies wholly off the screen, " + away);
      }
      return;
    }
    if (shownLabel || tappable) {
      const Box whole = shownLabel ? ScreenBoxOfLocal(object, label->TextBounds()) : ScreenBoxOf(object);
      if (const std::string off = OffScreen(object, whole); !off.empty()) {
        breaches.push_back(Name(object) + " lies partly off the screen, " + off);
      }
    }
    if (shownLabel) {
      const Box clip = ClipOf(object);
      const Box lines = ScreenBoxOfLocal(object, label->TextBounds()).Intersection(clip);
      const Box ink = ScreenBoxOfLocal(object, label->InkBounds()).Intersection(clip);
      if (!lines.IsEmpty() || !ink.IsEmpty()) labels.push_back({&object, DrawKeyOf(object, *label), index, lines, ink});
      if (!ink.IsEmpty() && !StandsOnPlate(object)) {
        covers.push_back({&object, DrawKeyOf(object, *label), index, ink, {}, false, true});
      }
      const float unit = CanvasUnit(object);
      // World text has one unit to ten of font size.
      const float em = label->FittedSize() * (object.TryRect() ? 1 : 0.1f);
      const float size =
          Length(ViewOf(object).WorldToScreenMatrix().Vector(object.WorldMatrix().Vector({0, em}))) / unit;
      if (size < SmallestType - 0.05f) {
        breaches.push_back(Name(object) + " is set at " + Format("{0:0.0}", size) + ", under " + Pixels(SmallestType));
      }
    }
    const auto* image = object.TryGet<Image>();
    if (image && image->Enabled() && object.TryRect() && ShownAlpha(object, *image) > 0.5f) {
      // An icon that keeps its sprite's shape draws on less than its rectangle.
      const Box box = ScreenBoxOfLocal(object, image->DrawnBox()).Intersection(ClipOf(object));
      if (box.IsEmpty()) return;
      const Drawn drawn{&object, DrawKeyOf(object, *image), index, box, {}, tappable};
      panes.push_back(drawn);
      // A glow or rays drawn translucent light what lies under them.
      const bool opaque = tappable || ShownAlpha(object, *image) > 0.75f;
      if (opaque && !CoversScreen(box) && !IsPointer(object) && !IsStroke(object)) covers.push_back(drawn);
    }
  });

  for (const Drawn& label : labels) {
    const float unit = CanvasUnit(*label.object);
    const Box& text = label.ink.IsEmpty() ? label.box : label.ink;
    std::vector<std::pair<const Object*, Box>> hiders;
    for (const Drawn& cover : covers) {
      if (cover.Rank() <= label.Rank() || label.object->IsWithin(*cover.object)) continue;
      if (cover.words && (IsEcho(label, cover) || IsAnnouncement(*cover.object) || IsAnnouncement(*label.object)))
        continue;
      // A popup or a menu opens over the screen and what lies under it; text over text reads ill on any layer.
      if (!cover.words && IsLayerOver(*cover.object, *label.object)) continue;
      // An icon is held to the glyphs' own ink, which a date may end beside and not touch; a button to the lines; text
      // to the other's glyphs, which may only touch.
      const float outline = (cover.tappable ? ButtonOutline : cover.words ? TextOutline : IconOutline) * unit;
      const Box& covered = cover.tappable ? label.box : label.ink;
      const Box body = {cover.box.min + Vec2(outline, outline), cover.box.max - Vec2(outline, outline)};
      const Box hidden = body.Intersection(covered);
      if (hidden.IsEmpty() || hidden.Size().x < outline || hidden.Size().y < outline) continue;
      // A list's rows slide under the bars around it.
      if (SlidesUnder(*label.object, *cover.object)) continue;
      // Text under a shade, a sheet or a menu's panel belongs to the layer behind it: the panel hides it, and what
      // stands on the panel does so by design. A plate that hides the text only in part, in the text's own layer,
      // lies on it, and so does what stands on the plate.
      const bool behindPane = std::ranges::any_of(panes, [&](const Drawn& pane) {
        return pane.Rank() > label.Rank() && pane.Rank() < cover.Rank() && pane.box.Intersection(hidden) == hidden &&
               (pane.box.Intersection(text) == text || IsLayerOver(*pane.object, *label.object));
      });
      if (!behindPane) hiders.emplace_back(cover.object, hidden);
    }
    // A button and the icon on it hide the text once.
    for (const auto& [cover, hidden] : hiders) {
      const auto outer = [&](const auto& other) { return other.first != cover && cover->IsWithin(*other.first); };
      if (std::ranges::any_of(hiders, outer)) continue;
      breaches.push_back(Name(*label.object) + " is covered by " + Name(*cover) + " (" + Pixels(hidden.Size().x) + "x" +
                         Pixels(hidden.Size().y) + " px)");
    }
  }
  return breaches;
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
