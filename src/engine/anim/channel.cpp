/*
 * Ties one clip track to a live object and pushes sampled values into it. The constructor resolves
 * the target path, checks the rect or finds the component that the property needs, and fails at
 * once if something is absent, so that `Write` only has to pick a setter. Object and component are
 * held as `Ref`s and tested before use, because either may be destroyed between two writes.
 * `written` keeps the last value, as the base for offsets and as the start of a fade for
 * properties that are not read back.
 */
#include "engine/anim/channel.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Property = Clip::Property;

Vec4 Widen(Vec2 value) { return {value.x, value.y, 0, 0}; }

/// The first component of the first of these types that the object has.
template <class... Types>
Ref<Component> Require(const Object& object, const Data& target, std::string_view what) {
  Ref<Component> found;
  // The fold stops at the first type that is found, so the order of `Types` is a preference: an
  // object with both a canvas group and a renderer fades through the group.
  if (!((found = object.Get<Types>()) || ...)) target.Fail("'" + target.Text() + "' has no " + std::string(what));
  return found;
}

// Builds a throwaway component of the named type and compares dynamic types. The match is exact: a
// class derived from the named one does not count.
bool IsOfType(const Component& component, const std::string& type, const Data& place) {
  const ComponentFactory factory = FindComponentFactory(type);
  if (!factory) place.Fail("unknown component '" + type + "'");
  const std::unique_ptr<Component> sample = factory();
  const Component& wanted = *sample;
  return typeid(component) == typeid(wanted);
}

}  // namespace

Channel::Channel(const Clip::Track& track, Object& root)
    : property(track.property), object(detail::ResolvePath(track.target, &root)) {
  // `Present` and `Write` call `Rect()` without asking again, so a missing rect has to be caught
  // here.
  if (property == Property::Anchored || property == Property::Size) {
    if (!object->TryRect()) track.target.Fail("'" + track.target.Text() + "' has no rect");
  } else if (property == Property::Color) {
    component = Require<Renderer>(*object, track.target, "renderer");
  } else if (property == Property::Alpha) {
    component = Require<CanvasGroup, Renderer>(*object, track.target, "canvas group or renderer");
  } else if (property == Property::Sprite) {
    component = Require<Image, SpriteRenderer>(*object, track.target, "image or sprite renderer");
  } else if (property == Property::Field) {
    FindField(track);
  }
}

void Channel::FindField(const Clip::Track& track) {
  for (const auto& candidate : object->Components()) {
    if (!track.component.empty() && !IsOfType(*candidate, track.component, track.target)) continue;
    // Components are tried in their order on the object, and the first with such a field wins
    // unless the track names a component.
    if (const auto found = Fields::Of(*candidate).FindWriter(track.field)) {
      component = candidate.get();
      writer = *found;
      return;
    }
  }
  track.target.Fail("'" + track.target.Text() + "' has no field '" + track.field + "' to animate");
}

bool Channel::WritesTheSameAs(const Channel& other) const {
  // Outside `Field` both writers keep their initial value, so object and property decide; `member`
  // tells two fields of one object apart.
  return object == other.object && property == other.property && writer.member == other.writer.member;
}

std::optional<Vec4> Channel::Present() const {
  if (!object) return std::nullopt;
  switch (property) {
    case Property::Position: return Widen(object->LocalPosition());
    // The object's position does not show which part of it is offset, so the last written offset
    // stands in, or zero before the first write.
    case Property::Offset: return written.value_or(Vec4(0));
    case Property::Anchored: return Widen(object->Rect().AnchoredPosition());
    case Property::Size: return Widen(object->Rect().SizeDelta());
    case Property::Scale: return Widen(object->LocalScale());
    case Property::Rotation: return Vec4(object->LocalRotation());
    case Property::Sprite:
    case Property::Active: return std::nullopt;
    // Color, alpha and fields are not read back from the component: before the first write there
    // is nothing to fade from.
    default: return written;
  }
}

void Channel::Write(Vec4 value, const Clip::Track& track) {
  const Vec4 before = std::exchange(written, value).value_or(Vec4(0));
  if (!object) return;
  const Vec2 pair{value.x, value.y};
  switch (property) {
    case Property::Position: return object->SetLocalPosition(pair);
    // Adds only the change since the last write, so movement from elsewhere survives. With the
    // object at x = 10, writing 3 and then 5 moves it to 13 and then 15.
    case Property::Offset: return object->SetLocalPosition(object->LocalPosition() + (pair - Vec2(before.x, before.y)));
    case Property::Anchored: return object->Rect().SetAnchoredPosition(pair);
    case Property::Size: return object->Rect().SetSizeDelta(pair);
    case Property::Scale: return object->SetLocalScale(pair);
    case Property::Rotation: return object->SetLocalRotation(value.x);
    case Property::Active: return object->SetActive(value.x >= 0.5f);
    default: return WriteLook(value, track);
  }
}

void Channel::WriteLook(Vec4 value, const Clip::Track& track) const {
  Component* target = component.Get();
  if (!target) return;
  if (property == Property::Field) {
    writer(std::array{value.x, value.y, value.z, value.w});
    // Comes after the write, so that the component sees the new value.
    target->OnFieldsAnimated();
  } else if (property == Property::Sprite) {
    // The value is an index into this very track's sprites, so `track` must be the one whose curve
    // was sampled; `at` throws for an index outside the list.
    const Sprite& sprite = track.sprites.at(RoundToInt(value.x));
    if (auto* image = dynamic_cast<Image*>(target)) return image->SetSprite(sprite);
    // The constructor accepts an `Image` or a `SpriteRenderer` here, so what is not the first is
    // the second. Alpha below relies on the same reasoning.
    static_cast<SpriteRenderer*>(target)->SetSprite(sprite);
  } else if (property == Property::Alpha) {
    if (auto* group = dynamic_cast<CanvasGroup*>(target)) return group->SetAlpha(value.x);
    static_cast<Renderer*>(target)->SetAlpha(value.x);
  } else {
    static_cast<Renderer*>(target)->SetColor({value.x, value.y, value.z, value.w});
  }
}

}  // namespace engine
