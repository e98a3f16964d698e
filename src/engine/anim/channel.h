#pragma once

#include <optional>

#include "engine/anim/clip.h"
#include "engine/scene/fields.h"

namespace engine {

/// One property of one object, as clips write it. A channel whose target has been destroyed does nothing.
class Channel {
 public:
  /// Throws `ContentError` when the track names something that is not there.
  Channel(const Clip::Track& track, Object& root);

  bool WritesTheSameAs(const Channel& other) const;
  /// Where a cross-fade starts; nothing for a property that jumps.
  std::optional<Vec4> Present() const;
  void Write(Vec4 value, const Clip::Track& track);

 private:
  void FindField(const Clip::Track& track);
  void WriteLook(Vec4 value, const Clip::Track& track) const;

  Clip::Property property;
  Ref<Object> object;
  /// The renderer, canvas group or owner of the field.
  Ref<Component> component;
  Fields::Writer writer{};
  std::optional<Vec4> written;
};

}  // namespace engine
