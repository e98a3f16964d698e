#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ILocalText;

/// A character who slides in with a speech bubble and waits for a tap.
class CharacterDialogContentView : public engine::Component {
 public:
  /// Where the character stands.
  enum class Side { Right, Left };

  void Bind(engine::Fields& fields) override;

  void PresentCharacter(engine::Sprite character, const std::string& localTextKey, Side side, engine::Callback<> onTap);
  /// The next touch to end sets `tapped` and runs the callback.
  void EnableTouch();
  void SetCallback(engine::Callback<> onTap) { callback = std::move(onTap); }

  engine::Ref<engine::Label> tapContinue;
  bool tapped = false;

 private:
  void Awake() override;
  void Update() override;

  void SlideCharacterIn(Side side) const;
  void PopBubbleUp() const;

  engine::Ref<engine::Object> characterViewer;
  engine::Ref<engine::Image> characterImage;
  /// Its parent is the bubble.
  engine::Ref<ILocalText> dialogText;
  engine::Ref<engine::Object> rightArrow;
  engine::Ref<engine::Object> leftArrow;
  bool touchEnabled = false;
  engine::Callback<> callback;
};

}  // namespace game
