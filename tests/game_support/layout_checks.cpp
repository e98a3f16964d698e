#include "game_support/layout_checks.h"

#include <algorithm>
#include <array>

#include "driver/driver.h"
#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "heroes/cards/labeled_image.h"

namespace test {

using namespace engine;

namespace {

/// The room a number keeps from its icon.
constexpr float Clearance = 2;

/// A box of another object's space, in the space of `to`.
Box InSpaceOf(const Object& to, const Object& from, const Box& box) {
  const Vec2 a = to.ToLocal(from.ToWorld(box.min));
  const Vec2 b = to.ToLocal(from.ToWorld(box.max));
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void CheckCell(const game::LabeledImage& cell, const Label& number, std::vector<std::string>& cramped) {
  const Object& host = cell.Host();
  const std::string where = host.Path() + " \"" + number.Text() + "\"";
  const Box text = InSpaceOf(host, number.Host(), number.TextBounds());
  if (cell.image && driver::IsVisible(cell.image->Host())) {
    const Box icon = InSpaceOf(host, cell.image->Host(), cell.image->Host().Rect().LocalBox());
    if (text.min.x < icon.max.x + Clearance) cramped.push_back(where + " touches its icon");
  }
  const Box room = host.Rect().LocalBox();
  if (text.max.x > room.max.x + 0.5f) cramped.push_back(where + " runs out of its cell");
}

/// The part of a word's text, in its own space, that a menu opened over it leaves in sight: none when the menu hides it
/// all, the rest when the menu hides it across a whole side, else all of it.
Box InkInSight(const Object& word, const Box& ink, const Object* menu) {
  if (!menu || !driver::IsVisible(*menu) || word.IsWithin(*menu)) return ink;
  const Box over = InSpaceOf(word, *menu, menu->Rect().LocalBox());
  const bool across = over.min.y <= ink.min.y && over.max.y >= ink.max.y;
  const bool upright = over.min.x <= ink.min.x && over.max.x >= ink.max.x;
  Box seen = ink;
  if (across && over.min.x <= ink.min.x) seen.min.x = std::max(seen.min.x, over.max.x);
  if (across && over.max.x >= ink.max.x) seen.max.x = std::min(seen.max.x, over.min.x);
  if (upright && over.min.y <= ink.min.y) seen.min.y = std::max(seen.min.y, over.max.y);
  if (upright && over.max.y >= ink.max.y) seen.max.y = std::min(seen.max.y, over.min.y);
  return seen;
}

/// Where the ink of a word lies against a ring's band.
Ringed HowTheRingMeetsInk(const Object& ring, const Object& word, const Box& ink) {
  constexpr float ArrowsFrom = 0.63f;
  constexpr float ArrowsTo = 0.89f;
  // Measured in the ring's own plane, where its band is round whatever squeezes it on the screen, and a turn of the
  // ring or of the word changes no distance from its middle: the word's ink is a parallelogram there.
  const Vec2 middle = ring.Rect().LocalBox().Center();
  const float half = ring.Rect().Size().x / 2;
  const std::array<Vec2, 4> corners{
      ring.ToLocal(word.ToWorld(ink.min)) - middle, ring.ToLocal(word.ToWorld({ink.max.x, ink.min.y})) - middle,
      ring.ToLocal(word.ToWorld(ink.max)) - middle, ring.ToLocal(word.ToWorld({ink.min.x, ink.max.y})) - middle};
  float farthest = 0;
  for (const Vec2& corner : corners) farthest = std::max(farthest, Length(corner));
  if (farthest < ArrowsFrom * half) return Ringed::Inside;
  // The nearest point of the ink: the middle itself when the ink covers it, else the nearest point of an edge.
  const float nearest = NearestToOrigin(corners);
  return nearest > ArrowsTo * half ? Ringed::Outside : Ringed::UnderTheArrows;
}

}  // namespace

std::vector<std::string> CrampedStatCells() {
  std::vector<std::string> cramped;
  for (const Ref<game::LabeledImage>& cell : Scenes::FindAll<game::LabeledImage>()) {
    if (!driver::IsVisible(cell->Host()) || !cell->Host().TryRect()) continue;
    for (const Ref<Label>& label : {cell->label, cell->label2}) {
      if (label && !label->Text().empty() && driver::IsVisible(label->Host())) CheckCell(*cell, *label, cramped);
    }
  }
  return cramped;
}

float OffScreenBy(const Object& object) {
  const Box box = object.Rect().WorldBox();
  const CameraView view = Canvas::Of(object)->View();
  const Vec2 a = view.WorldToScreen(box.min);
  const Vec2 b = view.WorldToScreen(box.max);
  const float left = std::min(a.x, b.x);
  const float right = std::max(a.x, b.x);
  const float top = std::min(a.y, b.y);
  const float bottom = std::max(a.y, b.y);
  return std::max(
      {0.f, -left, right - static_cast<float>(Screen::Width()), -top, bottom - static_cast<float>(Screen::Height())});
}

std::vector<std::string> CutOrOverlapping(const std::vector<const Object*>& objects) {
  constexpr float Slack = 0.5f;
  std::vector<std::string> faults;
  std::vector<Box> boxes;
  for (const Object* object : objects) {
    const Box box = driver::ScreenBoxOf(*object);
    if (box.min.x < -Slack || box.max.x > static_cast<float>(Screen::Width()) + Slack) {
      faults.push_back(object->Path() + " is cut at a side");
    }
    boxes.push_back(box);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (std::size_t j = i + 1; j < objects.size(); ++j) {
      const Box both = boxes[i].Intersection(boxes[j]);
      if (both.Size().x > Slack && both.Size().y > Slack) {
        faults.push_back(objects[i]->Path() + " overlaps " + objects[j]->Path());
      }
    }
  }
  return faults;
}

std::vector<std::string> WordsUnder(const Object& cover, const Object& within, const Object* menu) {
  constexpr float Slack = 0.5f;
  std::vector<Box> covers{cover.Rect().LocalBox()};
  for (const Ref<Image>& picture : cover.GetAllInChildren<Image>()) {
    if (&picture->Host() != &cover && driver::IsVisible(picture->Host()) && picture->Host().TryRect()) {
      covers.push_back(InSpaceOf(cover, picture->Host(), picture->Host().Rect().LocalBox()));
    }
  }
  std::vector<std::string> under;
  for (const Ref<Label>& label : within.GetAllInChildren<Label>()) {
    const Object& host = label->Host();
    if (label->Text().empty() || !driver::IsVisible(host) || host.IsWithin(cover)) continue;
    const Box seen = InkInSight(host, label->TextBounds(), menu);
    if (seen.IsEmpty()) continue;
    const Box text = InSpaceOf(cover, host, seen);
    const bool hidden = std::ranges::any_of(covers, [&](const Box& box) {
      const Box both = box.Intersection(text);
      return both.Size().x > Slack && both.Size().y > Slack;
    });
    if (hidden) under.push_back(host.Path() + " \"" + label->Text() + "\"");
  }
  return under;
}

Ringed HowTheRingMeets(const Object& ring, const Object& word) {
  const Ref<Label> label = word.Get<Label>();
  return label ? HowTheRingMeetsInk(ring, word, label->InkBounds()) : Ringed::Outside;
}

std::vector<std::string> WordsUnderTheArrows(const Object& ring, const Object& within, const Object* menu) {
  std::vector<std::string> under;
  for (const Ref<Label>& label : within.GetAllInChildren<Label>()) {
    const Object& host = label->Host();
    if (label->Text().empty() || !driver::IsVisible(host)) continue;
    const Box seen = InkInSight(host, label->InkBounds(), menu);
    if (!seen.IsEmpty() && HowTheRingMeetsInk(ring, host, seen) == Ringed::UnderTheArrows)
      under.push_back(host.Path() + " \"" + label->Text() + "\"");
  }
  return under;
}

}  // namespace test
