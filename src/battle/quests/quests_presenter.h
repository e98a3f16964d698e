#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class HoldButton;
class QuestPresenter;
class WhiteBoxOverlay;

/// The quests of a level, a line each with separators between: in the battle's quests popup with their progress,
/// refreshed every second, and in the level's preview without. With a hold button it is a panel that opens only while
/// held, and the board takes no chain meanwhile.
class QuestsPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Adds a line for each quest; the refresh redraws only these.
  void PresentQuests(const std::vector<model::Shared<model::Quest>>& quests, bool showProgress);
  void RefreshQuests();

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnHoldChange(bool hold);
  void ShowInfo();

  engine::Template<QuestPresenter> lineTemplate;
  engine::Template<> questSeparatorTemplate;
  /// The lines' parent; by default its own object.
  engine::Ref<engine::Object> contentView;

  // The panel held open
  engine::Ref<HoldButton> holdButton;
  engine::Ref<engine::CanvasGroup> container;
  engine::Ref<engine::Object> scroll;
  engine::Vec2 sizeOriginal;
  engine::Vec2 sizeSmall;
  engine::Tween backgroundAnimation;

  // The hint
  engine::Ref<engine::Button> infoButton;
  engine::Ref<WhiteBoxOverlay> questInfoOverlay;

  std::vector<model::Shared<model::Quest>> cachedQuests;
  std::vector<engine::Ref<QuestPresenter>> cachedPresenter;
  bool cachedShowProgress = false;
  engine::Tween questRefresher;
};

}  // namespace game
