#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace engine {

/// Overrules what its object would ask of a layout, or takes it out of its parent's layout.
class LayoutElement : public Component {
 public:
  static bool IsIgnored(const Object& object);

  void Bind(Fields& fields) override;

  void SetIgnoreLayout(bool value);
  std::optional<float> PreferredWidth() const { return width.preferred; }
  void SetPreferredWidth(std::optional<float> value);
  std::optional<float> PreferredHeight() const { return height.preferred; }
  void SetPreferredHeight(std::optional<float> value);

  Extent Adjust(Extent natural, Axis axis) const;

 private:
  struct Wish {
    std::optional<float> preferred;
    std::optional<float> min;
    std::optional<float> max;
    float flexible = 0;
  };

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void MarkDirty() const;

  bool ignoreLayout = false;
  Wish width;
  Wish height;
};

}  // namespace engine
