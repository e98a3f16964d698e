#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class LevelView;
class MonsterWavePresenter;
class QuestsPresenter;
class WinStreakLevelPresenter;
struct LevelInfo;

/// The preview of a level before it is played: its kind and island, the chest it gives, its waves of monsters, its
/// quests and the win streak's badge.
class SelectLevelPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Makes the player's record of the level when there is none, and gives failed quests another chance.
  void PresentLevel(const LevelInfo& level, const engine::Ref<LevelView>& levelContainer);

 private:
  void PresentTitle(const LevelInfo& level, bool evil);
  void PresentChest(const LevelInfo& level, bool rewardClaimed);
  void PresentWaves(const LevelInfo& level);

  engine::Ref<engine::Image> headerImage;
  engine::Ref<engine::Label> titleLabel;
  engine::Ref<engine::Label> areaLabel;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Ref<engine::Label> levelIDLabel;
  engine::Ref<engine::Label> headerLabel;
  engine::Ref<engine::Object> claimed;
  engine::Ref<engine::Object> reward;
  engine::Ref<engine::Object> unlock;
  engine::Ref<engine::Image> chestImage;
  engine::Ref<engine::Label> chestType;
  engine::Ref<engine::Image> commonBadge;
  engine::Ref<engine::Image> hardBadge;
  engine::Ref<engine::Image> dragonBadge;
  engine::Template<MonsterWavePresenter> monsterWaveCardTemplate;
  engine::Template<MonsterWavePresenter> monstersWaveCardTemplate;
  engine::Template<MonsterWavePresenter> monsterLockedWaveCardTemplate;
  engine::Ref<engine::Object> enemyContainer;
  engine::Ref<engine::Object> arrowWaveLeft;
  engine::Ref<engine::Object> arrowWaveRight;
  /// Of the name of the boss's wave.
  engine::Color bossColor;
  engine::Ref<QuestsPresenter> questsPresenter;
  engine::Ref<WinStreakLevelPresenter> winStreakLevelPresenter;
};

}  // namespace game
