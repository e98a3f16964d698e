#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/content/definition_records.h"
#include "model/fwd.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class LocalTextMeshUI;
class QuestAreaView;
class TabBarMenu;
class WhiteBoxOverlay;

/// The quest area's page: one island at a time, with its three island quests until all are claimed, and after that its
/// repeatable mining, which pays at once for energy and then rests for a while. Badges on the arrows count what waits
/// on the other islands.
class QuestAreaMenu : public engine::Component {
 public:
  /// The chest of a mining run that gives cards: only common ones, of a fixed number.
  class RuntimeChestDefinition : public ChestDefinition {
   public:
    void ResetValues();
    void SetCommonCardAmount(int amount);
  };

  void Bind(engine::Fields& fields) override;

  /// Lays the page out for the shown island.
  void UpdateView();
  /// Lays it out anew only once every quest of the island is claimed; an island without quests counts as claimed.
  bool UpdateViewIfAllClaimed();
  /// Every frame, whether or not the tab is in view.
  void UpdateMining();
  /// From 1, kept within the islands that can be shown.
  void SwitchIsland(int id);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void IndexChanged(TabBarMenu& tabBarMenu);
  void OnIslandUnlock(model::Shared<model::Island> unlocked);
  void MarkViewed(int islandId) const;

  // The two modes
  void PresentQuests();
  void PresentMining() const;
  void PresentBadges() const;
  void PlayFocus();
  void Claim(int questIndex);
  void StartMining();
  void GrantMining(const MiningDefinition& mining) const;
  void ShowMiningReady(const MiningDefinition* mining) const;

  // Authored
  engine::Template<QuestAreaView> questAreaItemPrefab;
  engine::Sprite greenBadgeSprite;
  engine::Sprite orangeBadgeSprite;
  engine::Ref<engine::Object> questContainer;
  int questSlots = 3;
  engine::Ref<engine::Label> islandCounter;
  engine::Ref<engine::CanvasGroup> islandTitleCG;
  engine::Ref<LocalTextMeshUI> islandName;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::CanvasGroup> nextBadge;
  engine::Ref<engine::Label> nextBadgeLabel;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::CanvasGroup> previousBadge;
  engine::Ref<engine::Label> previousBadgeLabel;
  engine::Ref<engine::Object> areaQuestContainer;
  engine::Ref<engine::Object> islandContainer;
  engine::Ref<engine::Image> islandPicture;
  engine::Ref<engine::Button> mineButton;
  engine::Ref<engine::Label> mineButtonText;
  engine::Ref<engine::Image> mineProgress;
  engine::Ref<engine::Label> mineAmountText;
  engine::Ref<engine::Image> mineRewardIcon;
  engine::Ref<engine::Object> mineCostLayout;
  engine::Ref<engine::Label> mineCostText;
  std::vector<engine::Sprite> mineRewardSprites;
  engine::Ref<WhiteBoxOverlay> miningTutoOverlay;
  engine::Ref<engine::Object> halo;
  std::vector<engine::Sprite> islands;

  // Run-time
  engine::Ref<engine::Image> nextBadgeImage;
  engine::Ref<engine::Image> previousBadgeImage;
  /// Null only before the player has viewed any island.
  model::Shared<model::Island> island;
  std::vector<engine::Ref<QuestAreaView>> questViewList;
  bool tabFocused = false;
  int islandCount = 0;
  engine::Tween fadeTitle;
  engine::Subscriptions whileShown;
};

}  // namespace game
