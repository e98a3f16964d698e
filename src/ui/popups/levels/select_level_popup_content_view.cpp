/*
 * Fills the preview of one level from its definition and the player's progress. PresentLevel is
 * the way in: it fetches the player's record, hands quests and win streak to their presenters,
 * then lets PresentTitle, PresentChest and PresentWaves fill their own parts. Whether the reward
 * is claimed decides both the chest and the header picture, and whether the level is unlocked
 * decides the description.
 */
#include "ui/popups/levels/select_level_popup_content_view.h"

#include <algorithm>

#include "battle/boosters/booster_manager.h"
#include "battle/quests/quests_presenter.h"
#include "effects/rewards/tween_ui_jump_in.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/monster_wave_presenter.h"
#include "meta/map/level_view.h"
#include "meta/win_streak/win_streak_level_presenter.h"
#include "model/level.h"
#include "model/monster.h"
#include "model/player_manager.h"
#include "model/quest.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(SelectLevelPopupContentView);

namespace {

/// The monster that stands for a wave with none to show.
constexpr int HiddenMonsterID = 30;

bool IsKnown(const WaveEnemy& enemy) { return GameManager::MonsterWithID(enemy.monsterID) != nullptr; }

// PresentWaves calls this only for enemies that IsKnown has accepted.
model::Monster MonsterOf(const WaveEnemy& enemy) { return model::Monster(GameManager::MonsterWithID(enemy.monsterID)); }

}  // namespace

void SelectLevelPopupContentView::Bind(Fields& fields) {
  fields("headerImage", headerImage);
  fields("titleLabel", titleLabel);
  fields("areaLabel", areaLabel);
  fields("descriptionLabel", descriptionLabel);
  fields("levelIDLabel", levelIDLabel);
  fields.Optional("headerLabel", headerLabel);
  fields("claimed", claimed);
  fields("reward", reward);
  fields("unlock", unlock);
  fields("chestImage", chestImage);
  fields("chestType", chestType);
  fields.Optional("commonBadge", commonBadge);
  fields.Optional("hardBadge", hardBadge);
  fields.Optional("dragonBadge", dragonBadge);
  fields("monsterWaveCardTemplate", monsterWaveCardTemplate);
  fields("monstersWaveCardTemplate", monstersWaveCardTemplate);
  fields.Optional("monsterLockedWaveCardTemplate", monsterLockedWaveCardTemplate);
  fields("enemyContainer", enemyContainer);
  fields("arrowWaveLeft", arrowWaveLeft);
  fields("arrowWaveRight", arrowWaveRight);
  fields("bossColor", bossColor);
  fields("questsPresenter", questsPresenter);
  fields.Optional("winStreakLevelPresenter", winStreakLevelPresenter);
}

// The container may be null: the title then takes its plain form and the header keeps the sprite
// it has.
void SelectLevelPopupContentView::PresentLevel(const LevelInfo& level, const Ref<LevelView>& levelContainer) {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  levelIDLabel->SetText(ToText(level.levelID));

  const auto record = manager.GetLevelOrNew(level, true);
  // Must come before the quests are presented, so that they appear as open again and not as
  // failed.
  for (const auto& quest : record->Quests) {
    if (quest->Failed()) quest->Reset();
  }
  questsPresenter->PresentQuests(record->Quests, false);

  if (winStreakLevelPresenter) {
    const BoosterManager& boosters = *GameManager::BoosterManager();
    const bool streak = boosters.IsWSBonusActiveForGameLevel(level.levelID);
    // A streak that does not count for this level is shown as 0, whatever its real height.
    winStreakLevelPresenter->Present(streak ? boosters.WinStreakLevel() : 0, true);
  }

  PresentTitle(level, levelContainer && levelContainer->evil);
  const bool rewardClaimed = manager.IsLevelRewardClaimed(level.levelID);
  PresentChest(level, rewardClaimed);
  const bool unlocked = manager.IsLevelUnlocked(level.levelID);
  unlock->SetActive(unlocked);
  PresentWaves(level);

  // Only a locked level gets a text here; for an unlocked one the label is left alone.
  if (!unlocked) descriptionLabel->SetText(LocalizedString(level.IsBossLevel() ? "dungeons_w_01" : "dungeons_w_02"));
  if (levelContainer) {
    const LevelView::LevelSprites& sprites = levelContainer->levelSprites;
    headerImage->SetSprite(rewardClaimed ? sprites.defeated : sprites.normal);
  }
}

void SelectLevelPopupContentView::PresentTitle(const LevelInfo& level, bool evil) {
  // Boss is asked first, so a level that is both boss and hard is a "lair". The suffix comes last:
  // an evil hard level looks up "fortress_evil".
  std::string key = level.IsBossLevel() ? "lair" : level.IsHardLevel() ? "fortress" : "outpost";
  if (evil) key += "_evil";
  titleLabel->SetText(LocalizedString(key));
  areaLabel->SetText(LocalizedString("island_" + ToText(level.GetIsland())));
  if (const auto jump = headerImage->Host().Get<TweenUIJumpIn>()) jump->Animate();
}

void SelectLevelPopupContentView::PresentChest(const LevelInfo& level, bool rewardClaimed) {
  // Once the level's own chest is claimed, the island's pouch takes its place. Pouch IDs run on
  // from the first: island 1 gets FirstPouchChestID itself, island 3 the ID two higher.
  const auto chest = rewardClaimed ? GameManager::ChestWithID(Config::FirstPouchChestID + level.GetIsland() - 1)
                                   : GameManager::ChestWithID(level.chestRewardID);
  // The two objects are opposites, and the lookup decides between them, not rewardClaimed: a
  // claimed level whose pouch is found still shows a reward.
  reward->SetActive(chest != nullptr);
  claimed->SetActive(chest == nullptr);
  if (!chest) return;
  chestImage->SetSprite(chest->Icon());
  chestType->SetText(LocalizedString(chest->name));
}

// Adds one card for each wave it can show and removes none, so it expects to run once for each
// view.
void SelectLevelPopupContentView::PresentWaves(const LevelInfo& level) {
  Ref<MonsterWavePresenter> last;
  // Bounded by the stated number and by the stored waves: 5 stated with 3 stored gives three
  // rounds.
  for (int i = 0; i < level.num_waves && i < static_cast<int>(level.waves.size()); ++i) {
    const EnemyWave& wave = level.waves[i];
    const int count = std::min(wave.num_enemies, static_cast<int>(wave.enemies.size()));
    if (count == 0 || wave.enemies[0].monsterID == HiddenMonsterID) continue;
    // A card cannot show a monster that the definitions lack.
    if (!std::all_of(wave.enemies.begin(), wave.enemies.begin() + std::min(count, 2), IsKnown)) continue;
    // A card shows two monsters at most, so only the first two had to be known. A wave of three
    // gets the double card, and its third enemy is neither checked nor shown.
    if (count == 1) {
      last = monsterWaveCardTemplate.Instantiate(enemyContainer);
      // The monster lives only in this block, so the pointer passed on is good for the call alone.
      const model::Monster monster = MonsterOf(wave.enemies[0]);
      last->PresentMonster(&monster);
    } else {
      last = monstersWaveCardTemplate.Instantiate(enemyContainer);
      const model::Monster first = MonsterOf(wave.enemies[0]);
      const model::Monster second = MonsterOf(wave.enemies[1]);
      last->PresentMonsters(&first, &second);
    }
  }
  // Counts the stated waves, including those that got no card.
  const bool arrows = level.num_waves >= 4;
  arrowWaveLeft->SetActive(arrows);
  arrowWaveRight->SetActive(arrows);
  // Colours the last card made, which is an earlier wave's if the final one was skipped; with no
  // card at all there is nothing to colour.
  if (level.IsBossLevel() && last && last->nameLabel) last->nameLabel->SetColor(bossColor);
}

}  // namespace game
