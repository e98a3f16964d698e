/*
 * Builds the map's islands and towers once, in Start, and from then on redraws them from the
 * player's progress. SetupIslands fills `islands`, whose order gives the island index and whose
 * tower lists give the slot, and UpdateIsland reads the player manager to colour, lock and star
 * those towers. One cross-hair and one teaser serve the whole map and are hung on whichever island
 * needs them. On later showings OnEnable either fades the cross-hair in or starts the after-level
 * routine, and OnDisable cleans up if that routine was cut short. Island and level numbers count
 * from 1, indices and slots from 0.
 */
#include "meta/map/map_view.h"

#include <algorithm>

#include "effects/anim/anim_util.h"
#include "engine/anim/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/level_info.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "meta/map/island_teaser_view.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/stargate_view.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

/// The map is drawn larger than its content, which is authored at the size of a page divided by this.
constexpr float MapScale = 1.3f;
constexpr float ZoomedOutScale = 0.625f;
/// Between the island column's middle and its islands.
constexpr float IslandShift = 10;
constexpr Color ClosedTint{175 / 255.f, 175 / 255.f, 175 / 255.f, 1};
constexpr float CrossHairPulse = 0.25f;
constexpr float CrossHairPulseDelay = 0.25f;
constexpr float CrossHairTurn = 5;

int SlotCount() { return Config::NumLevelPerIsland; }

// With eight levels to an island, slot 2 of island index 1 is level 2 + 1 + 8 = 11.
int LevelID(int islandIndex, int slot) { return slot + 1 + Config::NumLevelPerIsland * islandIndex; }

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

}  // namespace

ENGINE_COMPONENT(MapView);

void MapView::Bind(Fields& fields) {
  fields("bridgeDestroyedSprite", bridgeDestroyedSprite);
  fields("bridgeBuiltSprite", bridgeBuiltSprite);
  fields("scrollRect", scrollRect);
  fields("viewport", viewport);
  fields("clickableArea", clickableArea);
  fields.Optional("stargateView", stargateView);
  fields("islandTeaserView", islandTeaserView);
  fields("crosshair", crosshair);
  fields("comingSoonLabel", comingSoonLabel);
  fields("islandNames", islandNames);
  fields.Optional("nameRoom", nameRoom);
  fields("particleSmoke", particleSmoke);
  fields("particleNewLevel", particleNewLevel);
  fields("comingSoonSprite", comingSoonSprite);
  fields("normalTemplates", normalTemplates);
  fields("mediumTemplates", mediumTemplates);
  fields("hardTemplates", hardTemplates);
  fields("lockSprite", lockSprite);
  fields("starSprite", starSprite);
  fields("starOffSprite", starOffSprite);
  fields("firstIslandCageSprite", firstIslandCageSprite);
  fields("cageSprite", cageSprite);
}

void MapView::Awake() {
  Sequence(crosshair).AppendInterval(CrossHairPulseDelay).Append(AnimUtil::Pulsate(crosshair, CrossHairPulse, Endless));
  AnimUtil::Rotate(crosshair, CrossHairTurn);
}

// The order matters: SetupIslands fills `islands` and moves the ribbons that FitNames measures,
// and UpdateAllIslands needs the towers. `started` is set last, so an OnEnable that comes before
// this does nothing and the first showing is left to this method.
void MapView::Start() {
  Host().SetLocalScale(Config::ZoomEnabled ? ZoomedOutScale : MapScale);
  scrollRect->SetMaxPage(Manager().LastUnlockedIsland());
  const int lastUnlocked = SetupIslands();
  FitNames();
  UpdateAllIslands();
  if (stargateView) stargateView->button->OnClick.Listen(this, &MapView::StargateUnlockClick);
  // `Player()->Island` counts from 1 while pages count from 0, so this page is the island after
  // the current one, where the gate stands.
  if (stargateView && stargateView->Visible()) {
    scrollRect->ScrollTo(GameManager::Player()->Island, false);
  } else if (lastUnlocked != -1) {
    scrollRect->ScrollTo(lastUnlocked, false);
  }
  touchDown = false;
  touchEnabled = true;
  started = true;
}

// Ribbons are only ever shrunk: in a room 4 wide, one 5 wide is scaled by 0.8, and one 3 wide
// keeps its scale. Each is then centred across the room at its own height. Without a room the
// ribbons stay as they were placed.
void MapView::FitNames() const {
  if (!nameRoom || !nameRoom->TryRect()) return;
  const Box room = nameRoom->Rect().WorldBox();
  for (const Ref<IslandView>& island : islands) {
    const Ref<Object> ribbon = island->nameRibbon;
    const Ref<SpriteRenderer> picture = ribbon ? ribbon->Get<SpriteRenderer>() : nullptr;
    if (!picture) continue;
    // A narrow screen brings the columns closer than a ribbon's width.
    if (const float width = picture->WorldBox().Size().x; width > room.Size().x)
      ribbon->SetLocalScale(ribbon->LocalScale() * (room.Size().x / width));
    ribbon->SetPosition({(room.min.x + room.max.x) / 2, ribbon->Position().y});
  }
}

void MapView::OnEnable() {
  if (!started) return;
  animationsEnabled = false;
  AnimationUpdate(2);
  touchDown = false;
  touchEnabled = true;

  const model::Player& player = *GameManager::Player();
  // -1 in a field means that the session holds no such result.
  const bool nothingHappened = player.LastNewLevelWonInSession == -1 && player.LastRewardedLevelInSession == -1 &&
                               player.LastQuestLevelEarned == -1;
  // A rewarded level from `TutorialMinLevel` up does not start the routine here, so the three
  // session fields keep their values; UpdateLevel is what clears them.
  if (player.LastRewardedLevelInSession >= Config::TutorialMinLevel || nothingHappened) {
    crossHairTween.Kill();
    // Alpha is put to 0 first so that the half-second fade starts from nothing, whatever an
    // earlier fade had reached.
    SetCrossHairVisibility(false, 0);
    SetCrossHairVisibility(true, 0.5f);
  } else {
    // Set before the routine starts: should UpdateLevel return at once, PlayOutLastLevel clears
    // the flag within StartRoutine, and setting it afterwards would leave it on for good.
    sequenceRunning = true;
    updateLevelRoutine = StartRoutine(PlayOutLastLevel());
  }
  PresentStargateView();
  AnimationUpdate(Time::Delta());
}

void MapView::OnDisable() {
  // Only a routine cut short leaves work behind: what it held is given back, and its island shown as it is. After a
  // routine that ended, the last level played may lie on an island the player has left behind, all won, whose refresh
  // would take the cross-hair off the next level to play.
  if (!std::exchange(sequenceRunning, false)) return;
  updateLevelRoutine.Stop();
  // A stopped routine never reaches its own lines that turn the event system back on, so the input
  // it held would stay off.
  ReleaseEventSystem();
  const int played = GameManager::Player()->LastLevelPlayedInSession;
  if (played == -1) return;
  if (const auto level = GameManager::GetLevel(played)) UpdateIsland(level->GetIsland(), 0);
}

// The flag is cleared only if UpdateLevel runs to its end; a routine stopped midway leaves it set,
// which is how OnDisable knows that there is something to tidy up.
Routine MapView::PlayOutLastLevel() {
  co_await UpdateLevel();
  sequenceRunning = false;
}

void MapView::Update() {
  AnimationUpdate(Time::Delta());
  HandleTouch();
}

// Islands are numbered by their order among the children that carry an IslandView, so other
// children don't shift the count. With five such islands and a last island of 3, indices 0 to 2
// are kept, 3 and 4 are switched off, and index 2 becomes the coming-soon island. With a last
// island of 5, all five get towers.
int MapView::SetupIslands() {
  std::vector<Ref<IslandView>> authored;
  for (int i = 0; i < Host().ChildCount(); ++i) {
    if (const Ref<IslandView> island = Host().Child(i).Get<IslandView>()) authored.push_back(island);
  }
  const int lastIsland = GameManager::GetLastIsland();
  const int children = static_cast<int>(authored.size());
  const int slots = std::min(lastIsland, children);
  islands.clear();

  RectTransform& map = Rect();
  // Dividing by the scale that Start sets without zoom makes the scaled map as wide as its parent:
  // 1300 / 1.3 = 1000 units, drawn as 1300.
  map.SetWidth(Host().Parent()->Rect().Width() / MapScale);
  int lastUnlocked = -1;
  for (int i = 0; i < children; ++i) {
    const Ref<IslandView> island = authored[i];
    Object& child = island->Host();
    // Must come before the ribbon is moved out below: the ribbon keeps its world position there
    // and would no longer follow the island.
    child.SetLocalPosition({map.Width() / 2 + IslandShift, child.LocalPosition().y});
    if (i >= slots) {
      child.SetActive(false);
      continue;
    }
    islands.push_back(island);
    if (island->nameRibbon) island->nameRibbon->SetParent(islandNames, Keep::World);
    if (const Ref<LocalTextMesh> label = island->areaLabel) {
      const int number = i + 1;
      // The number is captured by value, because the formatter outlives this pass of the loop.
      label->textFormatter = [number](const std::string& name) {
        return Format("<size=60%>{0}</size>\n{1}", StringExtensions::LocalizedFormat("area", number), name);
      };
      label->UpdateText();
    }
    // Skipping the rest keeps the coming-soon island from being returned as the last unlocked one,
    // and leaves it without towers.
    if (lastIsland < children && i == slots - 1) {
      SetupComingSoon(*island);
      continue;
    }
    SetupTowers(*island, i);
    if (Manager().IsIslandUnlocked(i + 1)) lastUnlocked = i;
    // `i + 2` is the number of the following island: the bridge on index 0 is drawn as built once
    // island 2 is unlocked.
    if (Manager().IsIslandUnlocked(i + 2)) island->bridgeSpriteRenderer->SetSprite(bridgeBuiltSprite);
  }
  return lastUnlocked;
}

void MapView::SetupComingSoon(IslandView& island) {
  island.levelsObject->SetActive(false);
  comingSoonLabel->SetParent(island.Host(), Keep::Local);
  comingSoonLabel->SetActive(true);
  island.sprite->SetSprite(comingSoonSprite);
  // The empty tower list is the mark by which UpdateIsland recognises this island.
  island.level.clear();
}

// A tower's place in `island.level` equals its slot, which the other methods rely on when they
// index the list. Despite its name, the tower's `index` holds the level number, counted from 1.
void MapView::SetupTowers(IslandView& island, int islandIndex) {
  island.level.clear();
  for (int slot = 0; slot < island.levelsObject->ChildCount(); ++slot) {
    Object& place = island.levelsObject->Child(slot);
    const Ref<LevelView> tower = TowerTemplate(islandIndex, slot).Instantiate(place);
    island.level.push_back(tower);
    tower->index = LevelID(islandIndex, slot);
    tower->level->SetSortingLayer(island.sprite->GetSortingLayer());
    // One above the island's picture in the same layer, so that the tower is drawn in front of it.
    tower->level->SetSortingOrder(island.sprite->SortingOrder() + 1);
    const auto info = GameManager::GetLevel(tower->index);
    const bool caged = info && info->heroRewardID > 0;
    tower->heroCage->Host().SetActive(caged);
    if (caged) tower->heroCage->SetSprite(islandIndex == 0 ? firstIslandCageSprite : cageSprite);
  }
}

Template<LevelView> MapView::TowerTemplate(int islandIndex, int slot) const {
  // Slots 3 and 6 hold the middle towers, though the hard levels are 3 and 6 counted from 1.
  constexpr int FirstMedium = 3;
  constexpr int SecondMedium = 6;
  const int lair = SlotCount() - 1;
  if (slot == FirstMedium || slot == SecondMedium) return mediumTemplates[islandIndex % mediumTemplates.size()];
  if (slot == lair) return hardTemplates[0];
  // Adding the island index starts each island one template further on: with three templates,
  // island 0 begins with template 0 and island 1 with template 1. The lists must not be empty, as
  // their size is the divisor.
  return normalTemplates[(islandIndex + slot) % normalTemplates.size()];
}

void MapView::UpdateAllIslands() {
  for (int n = 1; n <= std::ssize(islands); ++n) UpdateIsland(n, 0);
  UpdateStargate();
  UpdateIslandTeaser();
  const int current = GameManager::Player()->Island;
  // With the current island 4 of five and its boss, level 32, won, the fifth island loses its
  // clouds even while locked. This has to follow the loop, where UpdateIsland puts clouds over
  // locked islands.
  if (std::ssize(islands) == current + 1 && Manager().IsLevelCompleted(current * Config::NumLevelPerIsland)) {
    islands.back()->clouds->SetActive(false);
  }
}

void MapView::UpdateIsland(int islandId, int levelIndexStart) {
  if (levelIndexStart >= SlotCount() || islandId < 1 || islandId > std::ssize(islands)) return;
  IslandView& island = *islands[islandId - 1];
  if (!Manager().IsIslandUnlocked(islandId)) {
    island.clouds->SetActive(true);
    // The coming-soon island has no towers, so there is nothing to show as locked.
    if (std::ssize(island.level) == SlotCount()) ShowLockedIsland(island);
    return;
  }
  island.clouds->SetActive(false);
  if (island.level.empty()) {
    crosshair->Host().SetActive(false);
    return;
  }

  // The first level not yet won takes the cross-hair, and `open` keeps later ones from taking it
  // too. The loop covers slots before `levelIndexStart` as well, since the next level may be among
  // them; only their redrawing is skipped.
  bool open = false;
  for (int slot = 0; slot < std::ssize(island.level); ++slot) {
    LevelView& tower = *island.level[slot];
    const int id = LevelID(islandId - 1, slot);
    const bool next = !open && !Manager().IsLevelCompleted(id);
    if (next) {
      open = true;
      PlaceCrossHair(tower);
    }
    if (slot >= levelIndexStart) ShowTower(tower, id, true);
  }
  // The cross-hair is shared, so an unlocked island with every level won hides it even if it hung
  // on another island. UpdateAllIslands goes upwards, which lets the furthest unlocked island
  // decide.
  crosshair->Host().SetActive(open);
  UpdateStargateVisibility();
  UpdateIslandTeaser();
}

// A tower is open when the level before it is won: level 5 needs level 4. On a locked island every
// tower gets the tint, the lock and the standing picture, whatever the progress says.
void MapView::ShowTower(LevelView& tower, int id, bool unlocked) const {
  tower.check->SetSprite({});
  tower.check->Host().SetActive(true);
  // There is no level 0: it counts as won, so that the first level is open.
  const bool previousWon = unlocked && (id == 1 || Manager().IsLevelCompleted(id - 1));
  tower.level->SetColor(previousWon ? Color::White() : ClosedTint);
  if (!previousWon) tower.check->SetSprite(lockSprite);
  tower.stars->SetActive(previousWon);
  if (unlocked) ShowStars(tower, id);

  const bool won = unlocked && Manager().IsLevelCompleted(id);
  tower.level->SetSprite(won ? tower.levelSprites.defeated : tower.levelSprites.normal);
  if (unlocked) tower.heroCage->SetEnabled(!won);
  tower.SetAdditionalSpriteVisibility(won && Manager().IsLevelRewardClaimed(id));
}

// Stars light by count, not by which quest was met: with only the first and third quests
// completed, the first two stars are lit. A level with fewer than three quests leaves its stars
// untouched.
void MapView::ShowStars(LevelView& tower, int id) const {
  const auto record = Manager().GetProgressLevel(id);
  if (!record || record->Quests.size() <= 2) return;
  const int completed = record->CompletedQuests();
  for (int n = 0; n < 3; ++n) tower.StarForQuest(n)->SetSprite(completed > n ? starSprite : starOffSprite);
}

void MapView::ShowLockedIsland(IslandView& island) const {
  for (const auto& tower : island.level) ShowTower(*tower, tower->index, false);
}

void MapView::PlaceCrossHair(const LevelView& tower) const {
  crosshair->Host().SetParent(tower.level->Host(), Keep::Local);
  crosshair->Host().SetLocalPosition({});
}

// The running fade is stopped first so that two fades don't pull at the same alpha.
void MapView::SetCrossHairVisibility(bool visible, float time) {
  crossHairTween.Kill();
  const float alpha = visible ? 1 : 0;
  if (time == 0) {
    crosshair->SetColor(Color::White().WithAlpha(alpha));
  } else {
    crossHairTween = Fade(crosshair, alpha, time);
  }
}

// The current island's number, used as an index, points to the island after it. With six islands
// and the current one 3, the teaser goes to index 3, the fourth island; once level 24 is won it
// moves on to index 4. The last island in the list never carries it, which the two early returns
// see to.
void MapView::UpdateIslandTeaser() {
  const int current = GameManager::Player()->Island;
  const int slots = static_cast<int>(islands.size());
  if (current >= slots - 1) {
    islandTeaserView->Show(false);
    return;
  }
  int slot = current;
  if (Manager().IsLevelCompleted(current * Config::NumLevelPerIsland)) {
    if (current >= slots - 2) {
      islandTeaserView->Show(false);
      return;
    }
    slot = current + 1;
  }
  islandTeaserView->Host().SetParent(islands[slot]->island, Keep::Local);
  islandTeaserView->UpdateTeaserView(slot + 1);
  islandTeaserView->Show(true);
}

}  // namespace game
