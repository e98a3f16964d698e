/*
 * Counts the hero and item rewards among an island's levels and shows one icon for each. Icons are
 * pooled per kind: they are switched on and off, and new ones are made only when a pool is too
 * small. A tap shows a floating message that names the reward.
 */
#include "meta/map/island_teaser_view.h"

#include <algorithm>

#include "effects/labels/floating_label_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/level_info.h"
#include "foundation/text/string_extensions.h"

namespace game {

using namespace engine;
using namespace engine::tween;

ENGINE_COMPONENT(IslandTeaserView);

void IslandTeaserView::Bind(Fields& fields) {
  fields("heroTeaserView", heroTeaserView);
  fields("itemTeaserView", itemTeaserView);
  fields.Optional("caption", caption);
}

void IslandTeaserView::Awake() { group = Host().Get<CanvasGroup>(); }

void IslandTeaserView::Show(bool shown) {
  visible = shown;
  if (group) group->SetAlpha(shown ? 1 : 0);
}

void IslandTeaserView::UpdateTeaserView(int islandID) {
  int heroes = 0;
  int items = 0;
  const int last = Config::NumLevelPerIsland * islandID;
  // Level ids run on from island to island. If an island had 10 levels, island 2 would cover ids
  // 11 to 20. Ids without a level are skipped.
  for (int id = last - Config::NumLevelPerIsland + 1; id <= last; ++id) {
    const auto level = GameManager::GetLevel(id);
    if (!level) continue;
    if (level->heroRewardID > 0) ++heroes;
    if (level->itemRewardID > 0) ++items;
  }
  SetTeaserObjects(heroTeaserView, "hero", heroViewPool, heroes);
  SetTeaserObjects(itemTeaserView, "item", itemViewPool, items);
  if (caption) caption->SetActive(heroes + items > 0);
}

void IslandTeaserView::SetTeaserObjects(const Template<Button>& iconTemplate, const std::string& rewardKey,
                                        std::vector<Ref<Button>>& list, int visibleCount) {
  // With three icons in the pool and two wanted, the third is hidden; with five wanted, all three
  // show and two more are made below.
  const int shown = std::min(visibleCount, static_cast<int>(list.size()));
  for (int i = 0; i < std::ssize(list); ++i) list[i]->Host().SetActive(i < shown);
  if (std::ssize(list) >= visibleCount) return;
  while (std::ssize(list) < visibleCount) {
    const Ref<Button> icon = iconTemplate.Instantiate(Host());
    // Each icon gets its handler once, when it is made, so reuse adds no second one. The key is
    // copied because the handler outlives this call.
    icon->OnClick.Listen(this, [this, rewardKey] { FloatingMessage(rewardKey); });
    list.push_back(icon);
  }
  RebuildLayout(Host());
}

void IslandTeaserView::FloatingMessage(const std::string& rewardKey) {
  const std::string reward = StringExtensions::LocalizedString(rewardKey);
  GameManager::FloatingLabelManager()->ShowMessage(StringExtensions::LocalizedFormat("island_tease_reward", reward));
}

}  // namespace game
