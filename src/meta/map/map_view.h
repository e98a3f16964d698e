#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"
#include "ui/popups/notices/character_dialog_content_view.h"

namespace engine {
class EventSystem;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AnimationComponent;
class IslandTeaserView;
class IslandView;
class LevelView;
class PagingScrollRect;
class StargateView;
struct LevelInfo;

/// The world map: a column of islands with eight level towers each, paged up and down, on which the player picks the
/// next level. It builds the towers once, shows each island's progress, and after a level plays what changed: the
/// tower falls, its stars light, the next tower opens and, after a boss, the map moves on to the next island.
class MapView : public engine::Component {
 public:
  /// Islands whose decorations a call reaches, and the call.
  using DecorationCall = std::function<void(AnimationComponent&, int index)>;

  void Bind(engine::Fields& fields) override;

  // Islands and towers
  /// Returns the index, from 0, of the last island that is unlocked, or -1.
  int SetupIslands();
  void UpdateAllIslands();
  /// For the island of that number, from 1; the towers before slot `levelIndexStart` keep their look.
  void UpdateIsland(int islandId, int levelIndexStart);
  /// At once for a time of 0.
  void SetCrossHairVisibility(bool visible, float time);
  void UpdateIslandTeaser();
  const std::vector<engine::Ref<IslandView>>& Islands() const { return islands; }
  PagingScrollRect& ScrollRect() const { return *scrollRect; }

  // Touch
  /// Every popup turns it off while it is shown; it also forgets a touch that is down.
  void SetTouchEnabled(bool enabled);
  bool TouchEnabled() const { return touchEnabled; }
  /// Centres and zooms onto the island of those clouds, where zooming is on.
  engine::Routine TouchIslandRoutine(engine::Ref<engine::Object> obj);
  /// The content's anchored position that centres the object in the viewport, within the content's ends.
  engine::Vec2 CenterOfItem(const engine::Object& obj) const;

  // Decorations: they play while the map is still and stop while it is dragged
  void AnimationUpdate(float delta);
  void AnimationsEnabled();
  void AnimationsDisabled();
  void AddVisibleIsland(const engine::Ref<IslandView>& island);
  /// Reaches the decorations of the first `num` islands and of their towers.
  static void IterateIslands(const std::vector<engine::Ref<IslandView>>& islands, int num, const DecorationCall& call);

  // Around a level
  /// On the slot of a tapped tower: offers its level.
  engine::Routine TouchLevelRoutine(engine::Ref<engine::Object> obj);
  /// Starts the level, unless the chest that it gives would find no free slot.
  void PlayLevel(model::Shared<const LevelInfo> levelInfo);
  /// What the last level changed, played out; it runs once for each result.
  engine::Routine UpdateLevel();
  engine::Routine UpdateQuests(model::Shared<const LevelInfo> levelInfo, engine::Ref<LevelView> levelView);
  engine::Routine ShowInitialQuests(model::Shared<const LevelInfo> levelInfo, engine::Ref<LevelView> levelView);
  /// Lights an unlit star with a punch; for a lit one the tween is empty.
  engine::Tween AnimateStar(const engine::Ref<engine::SpriteRenderer>& star);
  /// The island's index counts from 0.
  engine::Routine MoveToIsland(int islandIndex);
  engine::Tween MoveToIslandTween(int islandIndex, float time);
  engine::Routine ShowHealerIntroduction();
  /// Completes every quest of the island's levels; the index counts from 0.
  void ForceCompleteIslandQuests(int island) const;

  // The stargate on the next island, in map_view_stargate.cpp
  void UpdateStargate();
  void UpdateStargateVisibility();
  void PresentStargateView();
  /// Free with enough stars, else for diamonds.
  void StargateUnlockClick();
  /// `diamonds` is the price paid, 0 for a free unlock. The map takes no touches until it is over.
  void UnlockNextIsland(int diamonds);
  /// Appends a story dialog that a tap closes from `Config::CharacterDialogWait` on.
  void ShowCharacter(const std::string& characterSprite, const std::string& localizedKey,
                     CharacterDialogContentView::Side side, const engine::Tween& sequence, engine::Callback<> callback);
  /// Opens the next island for the gate's least price once its boss is won.
  void StargateUnlockForce();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Building
  void SetupComingSoon(IslandView& island);
  void SetupTowers(IslandView& island, int islandIndex);
  engine::Template<LevelView> TowerTemplate(int islandIndex, int slot) const;
  void ShowTower(LevelView& tower, int id, bool unlocked) const;
  void ShowStars(LevelView& tower, int id) const;
  void ShowLockedIsland(IslandView& island) const;
  /// Hangs the cross-hair on the tower's picture, at its foot.
  void PlaceCrossHair(const LevelView& tower) const;

  // Touch
  void HandleTouch();
  void PickAt(engine::Vec2 screenPoint);
  bool MovedSinceTouchDown() const;
  engine::Vec2 AnchoredPosition() const;

  // Around a level
  engine::Routine CrumbleTower(engine::Ref<LevelView> tower);
  engine::Routine UnlockNextTower(engine::Ref<LevelView> next);
  engine::Routine ArriveOnNextIsland(model::Shared<const LevelInfo> levelInfo, int islandIndex);
  engine::Routine WaitForCharacterDialog(std::string sprite, std::string key);
  void AnswerSelectLevel(model::Shared<const LevelInfo> levelInfo, bool play);
  /// The after-level routine, which notes its end.
  engine::Routine PlayOutLastLevel();
  /// Gives back the interface that a boss's sequence held.
  void ReleaseEventSystem();
  /// On the last island that has levels the gate stays away.
  bool IsLastIslandReached() const;
  /// Each island's ribbon in the middle of the room for names, and no wider than it.
  void FitNames() const;
  void OpenIsland(const engine::Ref<IslandView>& next, int diamonds);

  // Authored
  engine::Sprite bridgeDestroyedSprite;
  engine::Sprite bridgeBuiltSprite;
  engine::Ref<PagingScrollRect> scrollRect;
  engine::Ref<engine::Object> viewport;
  engine::Ref<engine::Object> clickableArea;
  engine::Ref<StargateView> stargateView;
  engine::Ref<IslandTeaserView> islandTeaserView;
  engine::Ref<engine::SpriteRenderer> crosshair;
  engine::Ref<engine::Object> comingSoonLabel;
  /// After every island in the scrolled column, so that a name stands in front of the clouds of the island above its
  /// own; the map moves each island's ribbon here, where it stays.
  engine::Ref<engine::Object> islandNames;
  /// The room that the names may take over the map, between the button columns; may be absent.
  engine::Ref<engine::Object> nameRoom;
  engine::Ref<engine::ParticleSystem> particleSmoke;
  engine::Ref<engine::ParticleSystem> particleNewLevel;
  engine::Sprite comingSoonSprite;
  std::vector<engine::Template<LevelView>> normalTemplates;
  std::vector<engine::Template<LevelView>> mediumTemplates;
  std::vector<engine::Template<LevelView>> hardTemplates;
  engine::Sprite lockSprite;
  engine::Sprite starSprite;
  engine::Sprite starOffSprite;
  /// On the first island, and on all others.
  engine::Sprite firstIslandCageSprite;
  engine::Sprite cageSprite;

  // Run-time
  bool started = false;
  bool touchDown = false;
  bool touchEnabled = false;
  bool animationsEnabled = false;
  /// Seconds since the map was last dragged.
  float timeElapsed = 0;
  engine::Vec2 startPosition;
  std::vector<engine::Ref<IslandView>> islands;
  std::vector<engine::Ref<IslandView>> selectedIslands;
  int numSelectedIslands = 0;
  engine::Tween crossHairTween;
  engine::RoutineHandle updateLevelRoutine;
  /// From the start of the after-level routine to its end, however that comes.
  bool sequenceRunning = false;
  engine::Ref<engine::EventSystem> heldEventSystem;
  std::vector<std::string> unlockSprites{"explosion_block-1", "explosion_block-2", "explosion_block-3",
                                         "explosion_block-4"};
};

}  // namespace game
