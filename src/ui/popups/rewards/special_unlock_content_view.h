#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class HeroPresenter;

/// A hero's special stone has grown: the hero's card, the stone popping in, and a tap to go on.
class SpecialUnlockContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(model::Shared<model::Hero> hero, engine::Callback<> dismiss);

  bool TouchEnabled() const { return m_TouchEnabled; }

 private:
  void Update() override;
  /// The hero's picture, name and special stone, where the card and the template leave them empty: a template made
  /// for every hero cannot hold them, and the popup would celebrate a blank stone.
  void FillBlanks(const model::Hero& hero) const;

  engine::Ref<HeroPresenter> _HeroPresenter;
  engine::Ref<engine::Object> _UnlockedLabel;
  engine::Ref<engine::Object> _SpecialLabelsGroup;
  engine::Ref<engine::Object> _StoneGroup;
  engine::Ref<engine::Object> _HeroBadge;
  engine::Ref<engine::Object> _HeroStone;
  engine::Ref<engine::Object> _StoneDescriptionLabel;
  engine::Ref<engine::Object> _TapToContinueLabel;
  engine::Ref<engine::ParticleSystem> _StoneParticles;
  /// Filled here when the card's presenter leaves them empty.
  engine::Ref<engine::Image> _HeroPicture;
  engine::Ref<engine::Label> _HeroName;
  engine::Ref<engine::Image> _StoneImage;

  engine::Callback<> m_Dismiss;
  bool m_TouchEnabled = false;
};

}  // namespace game
