#pragma once

#include <string>

#include "engine/scene/component.h"
#include "model/fwd.h"
#include "ui/popups/tap_through_content_view.h"

namespace engine {
class CanvasGroup;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class LocalTextMeshUI;

/// The hero team's level: after it has risen, with the rewards and the damage bonus it brings; or as it stands. A tap
/// during the rise plays it ten times faster; the first one after it closes the popup.
class LevelUpTeamPopupContentView : public TapThroughContentView {
 public:
  void Bind(engine::Fields& fields) override;

  /// The rise to `level`, which the team has reached already.
  void PresentLevelUp(model::Shared<model::Team> team, int energy, int gems, int level, engine::Callback<> dismiss);
  /// Without animation.
  void Present(model::Shared<model::Team> team, engine::Callback<> dismiss);

  /// "cards_remaining" with both numbers.
  static std::string ProgressString(int collected, int required);
  /// The bonus in whole percent, halves to even.
  static int Percent(float multiplier);

 private:
  engine::Routine AnimateLevelUp(int level, int energy, int gems);

  engine::Ref<LocalTextMeshUI> levelUpLabel;
  engine::Ref<engine::Object> levelIcon;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<engine::CanvasGroup> rewardCG;
  engine::Ref<engine::Label> energyRewardLabel;
  engine::Ref<engine::Label> gemRewardLabel;
  engine::Ref<engine::CanvasGroup> damageMultiplierCG;
  engine::Ref<engine::Label> damageMultiplierLabel;
  engine::Ref<engine::Label> damageDescriptionLabel;
  engine::Ref<engine::ParticleSystem> lightEffect;
  engine::Ref<engine::ParticleSystem> sparkleEffect;
  engine::Ref<engine::ParticleSystem> sparkleBurst;
  /// "Tap to continue", shown from the moment a tap counts.
  engine::Ref<engine::Object> tapToContinue;
};

}  // namespace game
