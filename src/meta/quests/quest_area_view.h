#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class LocalTextMeshUI;
class MonsterWavePresenter;
class QuestRewardPresenter;

/// One island quest in the quest area: its text and progress, its rewards, and a claim button once it is complete.
class QuestAreaView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `claim` runs before the slot's own reaction to the tap. The page passes no island.
  void Present(model::Shared<model::Quest> shown, model::Shared<model::Island> island, bool showNew,
               engine::Callback<> claim);
  void ClaimPressed() const;
  /// Fades the slot out in half a second.
  engine::Tween AnimateOut() const;

  model::Shared<model::Quest> Quest() const { return quest; }
  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  engine::Ref<LocalTextMeshUI> descriptionLabelLocal;
  engine::Ref<engine::CanvasGroup> newBadge;
  engine::Ref<engine::CanvasGroup> contentContainer;
  engine::Ref<engine::CanvasGroup> claimedContainer;
  engine::Ref<engine::CanvasGroup> barCG;
  engine::Ref<engine::Image> barFill;
  engine::Ref<engine::Label> countLabel;
  engine::Ref<MonsterWavePresenter> monsterPresenter;
  engine::Ref<engine::Image> barIconImage;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<QuestRewardPresenter> experience;
  engine::Ref<QuestRewardPresenter> gold;
  engine::Ref<QuestRewardPresenter> gems;

  model::Shared<model::Quest> quest;
};

}  // namespace game
