#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One quest on a line: a star that fills when it is complete, its text, and a cross when it has failed.
class QuestPresenter : public engine::Component {
 public:
  /// On paper.
  static constexpr engine::Color textColor{0.14f, 0.133f, 0.125f, 1};
  static constexpr engine::Color failedTextColor{0.14f, 0.133f, 0.125f, 0.5f};

  void Bind(engine::Fields& fields) override;

  /// The progress shows only while the quest is open. Animated, the star and the cross are left to the animations.
  void PresentQuest(const model::Quest& quest, bool showProgress, bool animated);
  /// How wide the line must be to hold its star and its text on one line, in its parent's units.
  float PreferredWidth() const;

  // Not yet part of any sequence
  /// Fills the star with a bounce; half a second.
  engine::Tween CompleteQuestAnimation();
  /// Stamps the cross on; 0.9 s.
  engine::Tween FailQuestAnimation();

 private:
  engine::Ref<engine::Image> starIcon;
  engine::Ref<engine::Image> questFailedIcon;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Sprite starSprite;
  engine::Sprite starEmptySprite;
};

}  // namespace game
