#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Image;

/// A control that shows when it is pressed or locked: by another sprite where it has one, and else by a tint. The
/// normal tint colours every sprite but the disabled one, which is shown as it is drawn, wherever it is shown.
class Selectable : public Component, public IPressHandler {
 public:
  struct Tints {
    void Bind(Fields& fields);

    Color normal;
    Color pressed{0.8f, 0.8f, 0.86f};
    Color disabled{0.62f, 0.6f, 0.68f};
  };

  void Bind(Fields& fields) override;

  /// Its own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// It is enabled, and neither it nor a group above it is locked.
  bool TakesInput() const;

  /// The image that shows its state: by default the one on its own object, if any.
  Ref<Image> TargetImage() const;
  const Tints& GetTints() const { return tints; }
  void SetTints(const Tints& value);
  const Sprite& PressedSprite() const { return pressedSprite; }
  const Sprite& DisabledSprite() const { return disabledSprite; }
  /// A null sprite leaves that state to its tint.
  void SetStateSprites(Sprite pressed, Sprite disabled);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnEnable() override { ShowState(); }
  void OnDisable() override { SetHeld(false); }

 private:
  void SetHeld(bool value);
  void ShowState() const;

  bool interactable = true;
  Ref<Image> image;
  Tints tints;
  Sprite pressedSprite;
  Sprite disabledSprite;
  /// The caption or icon, which sinks with the pressed sprite.
  Ref<Object> face;
  float sink = 3;
  bool held = false;
};

}  // namespace engine
