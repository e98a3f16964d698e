#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/content/content_manager.h"

namespace game {

/// A developer's scene that shows one hero or enemy at a time, with a button for each of its animations. The arrow
/// keys, or A and D, go through the characters; holding Control loops an animation.
class CharacterViewer : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  int Selected() const { return selected; }
  /// Wraps around at both ends.
  void SetSelected(int value);
  void NextCharacter() { SetSelected(selected + 1); }
  void PreviousCharacter() { SetSelected(selected - 1); }

  ContentCategory Category() const { return category; }
  void SetCategory(ContentCategory value);
  void ToggleCategory();

  /// Plays it with the sound of the same name, and then goes back to idling.
  void TriggerAnimation(const std::string& animation, float mixDuration);

 private:
  void Start() override;
  void Update() override;
  void GetCharacters();
  void CreateCharacter();
  void ListAnimations();

  /// Its first child is the inactive model for the buttons.
  engine::Ref<engine::Object> animationsContainer;
  engine::Ref<engine::Label> characterName;
  engine::Ref<engine::Label> characterCategory;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> categoryButton;

  std::vector<engine::SkeletonData> characters;
  engine::Ref<engine::Skeleton> character;
  int selected = 0;
  ContentCategory category = ContentCategory::Heroes;
};

}  // namespace game
