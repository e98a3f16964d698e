#pragma once

#include "board/stone_color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LabeledImage;

/// One card of the hero switcher: a hero of the team, an owned one that can take its place, one not found yet, or a
/// stand-in for a hero of the colour that the game does not have.
class HeroInGamePresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// A locked hero shows only its portrait, greyed.
  void Present(const model::Hero& hero, bool locked);
  void PresentUnkownHero(StoneColor color);

  // Set in the template
  engine::Ref<engine::Button> heroButton;
  engine::Ref<engine::Image> backgroundCard;
  engine::Ref<engine::Image> heroIcon;
  /// Copied for each card, so that greying one leaves the others.
  engine::Material heroIconMaterial;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<engine::Image> stoneIcon;
  engine::Ref<LabeledImage> attackAttribute;
  engine::Ref<LabeledImage> healingAttribute;
  engine::Ref<LabeledImage> healthAttribute;
  engine::Ref<engine::Image> lockIcon;
  engine::Sprite unknownHeroSprite;

 private:
  void Awake() override;
  void ShowLocked(bool locked);
  void HideAttributes();
};

}  // namespace game
