/*
 * Carries the player from a tapped tower into its level and, back on the map, plays out what that
 * level changed. A tap goes from TouchLevelRoutine through the popup's answer to PlayLevel.
 * UpdateLevel takes the session's results from the player, clears them, and either lights stars or
 * runs the longer sequence of falling tower, stars, next tower and next island, awaiting each step
 * in turn. During a boss's sequence the event system may be off; it is remembered in
 * `heldEventSystem` so that it can be given back if the routine is stopped.
 */
#include <charconv>
#include <string_view>

#include "effects/anim/anim_util.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/map_view.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {

using namespace engine;
using namespace engine::tween;
using model::Shared;
using StringExtensions::LocalizedString;

namespace {

constexpr float TouchDelay = 0.1f;
constexpr float Breather = 0.4f;
constexpr float CrossHairFade = 0.5f;
constexpr float TowerPause = 0.5f;
constexpr float CageFade = 1;
constexpr float LongShake = 1;
constexpr float ShortShake = 0.25f;
constexpr float ShakeStrength = 0.075f;
constexpr int ShakeVibrato = 25;
constexpr float ShakeRandomness = 90;
constexpr int NewLevelParticles = 75;
constexpr float AfterUnlock = 0.2f;
constexpr float StarPause = 0.4f;
constexpr float StarPunch = 0.5f;
constexpr float StarPunchTime = 0.3f;
constexpr float MoveTime = 1;
constexpr float CloudsFade = 0.25f;
/// Quests beyond this many light no further star.
constexpr int StarCount = 3;

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

/// The number after `prefix` in `name`, if the name is made so.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  // "Level12" after "Level" gives 12, while "Level" and "Level12b" give nothing, as does a number
  // too large for an int. A minus sign is accepted, so "Level-1" gives -1 and callers must check
  // the lower bound.
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

Routine MapView::TouchLevelRoutine(Ref<Object> obj) {
  // The wait gives a drag time to show itself; a touch that has moved by then is not taken as a
  // tap.
  co_await Seconds(TouchDelay);
  // A slot lies two levels below its island, with the object that holds the levels between them.
  const Ref<Object> islandObject = obj && obj->Parent() ? obj->Parent()->Parent() : nullptr;
  // A level started meanwhile, from Play, leaves the map: its popup would open over the battle.
  if (!MovedSinceTouchDown() && islandObject && !GameManager::LevelUnderWay()) {
    const auto slot = NumberAfter(obj->Name(), "Level");
    const auto island = NumberAfter(islandObject->Name(), "Island");
    // A name that counts past the islands or towers built would reach beyond them.
    if (slot && island && *island >= 1 && *island <= std::ssize(islands) && *slot >= 1 &&
        *slot <= std::ssize(islands[*island - 1]->level)) {
      // "Level3" under "Island2" is level 3 + 8 * 1 = 11 with eight levels to an island.
      const int id = *slot + Config::NumLevelPerIsland * (*island - 1);
      const auto level = GameManager::GetLevel(id);
      if (!level) {
        Log::w("Level %d does not exist!", id);
      } else if (Manager().LastUnlockedIsland() >= *island) {
        const auto popup = GameManager::PopupManager()->PresentSelectLevelPopup(
            *level, islands[*island - 1]->level[*slot - 1],
            {this, [this, level](bool play) { AnswerSelectLevel(level, play); }});
        // The popup gives touch back when it goes.
        if (popup) co_return;
      }
    }
  }
  // Reached by every path that leaves no popup open: a drag, an unreadable name, a missing level
  // or a locked island. Without it the map could stay deaf to touches.
  SetTouchEnabled(true);
}

void MapView::AnswerSelectLevel(Shared<const LevelInfo> levelInfo, bool play) {
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  if (play) PlayLevel(std::move(levelInfo));
}

void MapView::PlayLevel(Shared<const LevelInfo> levelInfo) {
  const int id = levelInfo->levelID;
  const auto chest = GameManager::ChestWithID(levelInfo->chestRewardID);
  const bool slotsFull = std::ssize(GameManager::Player()->TimeChests) >= Config::MaxNumberOfTimeChests;
  // The warning needs all four: no free slot, a reward not yet claimed, a chest to give, and one
  // that takes time to unlock. A chest with `secondsToUnlock` of -1 doesn't count against the
  // slots.
  if (slotsFull && !Manager().IsLevelRewardClaimed(id) && chest && chest->secondsToUnlock != -1) {
    GameManager::PopupManager()->PresentMessagePopup(LocalizedString("chest_slot_full"),
                                                     LocalizedString("chest_slot_full_d"),
                                                     {this, [this, id](bool play) {
                                                        // Touch comes back for either answer, since
                                                        // declining leaves the player on the map.
                                                        SetTouchEnabled(true);
                                                        if (play) {
                                                          GameManager::StartLevel(id, true);
                                                          GameManager::LogAnalyticsEvent("SlotsFullPlay");
                                                        } else {
                                                          GameManager::LogAnalyticsEvent("SlotsFullAbort");
                                                        }
                                                      }});
    return;
  }
  SetTouchEnabled(true);
  GameManager::StartLevel(id, true);
}

Routine MapView::UpdateLevel() {
  model::Player& player = *GameManager::Player();
  const int won = player.LastNewLevelWonInSession;
  const int rewarded = player.LastRewardedLevelInSession;
  const int quests = player.LastQuestLevelEarned;
  // Done before the early return, so the page limit is brought up to date even when there is no
  // result to play.
  scrollRect->SetMaxPage(Manager().LastUnlockedIsland());
  if (won == -1 && rewarded == -1 && quests == -1) co_return;
  // Cleared before the first wait, so a routine that is cut short, or a second call, can't play
  // the same result again. The copies above serve the rest of the routine.
  player.LastNewLevelWonInSession = player.LastRewardedLevelInSession = player.LastQuestLevelEarned = -1;

  // A newly won level takes precedence over a rewarded one, and that over one that only earned
  // quests.
  const int id = won != -1 ? won : rewarded != -1 ? rewarded : quests;
  const auto levelInfo = GameManager::GetLevel(id);
  const int islandIndex = levelInfo ? levelInfo->GetIsland() - 1 : -1;
  // Level 16 gives 15 % 8 = 7, the boss's slot, and level 17 gives 0, the first slot of the next
  // island.
  const int slot = (id - 1) % Config::NumLevelPerIsland;
  // A level the map has no tower for, such as one past the coming-soon island, has nothing to play out.
  if (islandIndex < 0 || islandIndex >= std::ssize(islands) || slot >= std::ssize(islands[islandIndex]->level)) {
    co_return;
  }
  const Ref<IslandView> island = islands[islandIndex];
  const Ref<LevelView> tower = island->level[slot];
  if (won == -1 && rewarded == -1) {
    co_await UpdateQuests(levelInfo, tower);
    co_return;
  }

  SetCrossHairVisibility(false, 0);
  const Ref<EventSystem> events = GameManager::EventSystem();
  if (levelInfo->IsBossLevel() && GameManager::Tutorial()->Island2Introduced()) {
    SetTouchEnabled(false);
    if (events) events->SetEnabled(false);
    // Kept where OnDisable can reach it, in case the routine never gets to its last lines.
    heldEventSystem = events;
    SetCrossHairVisibility(true, CrossHairFade);
  }
  if (rewarded == -1) {
    // A win without a reward shows the tower standing for a moment; UpdateIsland below then draws
    // it from the saved progress.
    tower->level->SetSprite(tower->levelSprites.normal);
    tower->SetAdditionalSpriteVisibility(false);
    co_await Seconds(TowerPause);
  } else {
    co_await CrumbleTower(tower);
  }
  // Has to come before UpdateIsland, which lights the earned stars at once: AnimateStar passes
  // over lit stars, so none would be punched.
  co_await ShowInitialQuests(levelInfo, tower);
  // Starting at `slot` leaves the earlier towers alone and also redraws the next one, whose lock
  // is gone before UnlockNextTower plays over it.
  UpdateIsland(islandIndex + 1, slot);
  // Only a new win opens a tower, and a boss has no next slot on its own island.
  if (won != -1 && slot + 1 < Config::NumLevelPerIsland) co_await UnlockNextTower(island->level[slot + 1]);
  if (levelInfo->IsBossLevel() && islandIndex + 1 < std::ssize(islands)) {
    co_await ArriveOnNextIsland(levelInfo, islandIndex + 1);
  }
  SetTouchEnabled(true);
  // Forgotten here so that a later ReleaseEventSystem has nothing to turn on.
  heldEventSystem = nullptr;
  if (events) events->SetEnabled(true);
  SetCrossHairVisibility(true, CrossHairFade);
}

void MapView::ReleaseEventSystem() {
  if (const Ref<EventSystem> events = std::exchange(heldEventSystem, nullptr)) events->SetEnabled(true);
}

// The cage fades while the tower shakes, each for one second, and only the shake is awaited.
Routine MapView::CrumbleTower(Ref<LevelView> tower) {
  const Ref<SpriteRenderer> cage = tower->heroCage;
  Fade(cage, 0, CageFade).OnComplete(this, [cage] {
    // The cage may be gone by the time the fade ends.
    if (!cage) return;
    cage->SetEnabled(false);
    // The fade left alpha at 0, and ShowTower only switches the cage on or off, so the colour is
    // restored for the next time it is shown. It is disabled first and doesn't flash up.
    cage->SetColor(Color::White());
  });
  GameManager::Sound()->Play(Sound::UI_Tower_Crumble);
  particleSmoke->Host().SetParent(tower->Host(), Keep::Local);
  particleSmoke->Play();
  const Vec2 strength{ShakeStrength, ShakeStrength};
  const Tween shake = ShakePosition(tower, LongShake, strength, ShakeVibrato, ShakeRandomness);
  // Jumping to the end and playing backwards runs the shake in reverse, which finishes at the
  // position where the tower stood before it.
  shake.GoTo(LongShake);
  shake.PlayBackwards();
  co_await shake;
  // Not awaited: the picture changes as this short shake begins, and the half-second pause below
  // outlasts its quarter second.
  ShakePosition(tower, ShortShake, strength, ShakeVibrato, ShakeRandomness);
  tower->level->SetSprite(tower->levelSprites.defeated);
  tower->SetAdditionalSpriteVisibility(true);
  co_await Seconds(TowerPause);
}

Routine MapView::UnlockNextTower(Ref<LevelView> next) {
  const Ref<SpriteRenderer> icon = next->check;
  particleNewLevel->Host().SetParent(icon->Host().Parent(), Keep::Local);
  particleNewLevel->Emit(NewLevelParticles);
  GameManager::Sound()->PlaySequence(Sound::UI_Tower_Unlock, 0);
  AnimUtil::PlayGenericSpriteAnimation(unlockSprites, icon);
  // Waits only this long, whether or not the burst of sprites has finished.
  co_await Seconds(AfterUnlock);
}

Routine MapView::ArriveOnNextIsland(Shared<const LevelInfo> levelInfo, int islandIndex) {
  const Ref<IslandView> next = islands[islandIndex];
  UpdateIsland(islandIndex + 1, 0);
  // UpdateIsland takes the clouds off an unlocked island; they are put back so that the map
  // arrives at a covered one.
  next->clouds->SetActive(true);
  co_await Seconds(Breather);
  co_await MoveToIsland(islandIndex);
  // While a further level exists the clouds stay and the routine ends here. Past the last level,
  // such as a boss 24 with no level 25, they fade and a character speaks instead.
  if (GameManager::GetLevel(levelInfo->levelID + 1)) co_return;
  if (const auto clouds = next->clouds->Get<SpriteRenderer>()) Fade(clouds, 0, CloudsFade);
  co_await WaitForCharacterDialog("tutorial-knight", "tutorial_hero5");
}

// The strings are taken by value because the routine outlives the call: references to a caller's
// temporaries would dangle after the first wait.
Routine MapView::WaitForCharacterDialog(std::string sprite, std::string key) {
  const auto popup =
      GameManager::PopupManager()->PresentCharacterPopup(sprite, key, CharacterDialogContentView::Side::Right);
  co_await Seconds(Config::CharacterDialogWait);
  const Ref<CharacterDialogContentView> dialog =
      popup && popup->ContentView ? popup->ContentView->Get<CharacterDialogContentView>() : nullptr;
  // The popup may have been closed during the wait; the loop below checks again on each frame for
  // the same reason.
  if (!dialog) co_return;
  dialog->EnableTouch();
  while (dialog && !dialog->tapped) co_await NextFrame();
  if (popup) popup->Dismiss(true);
}

Routine MapView::ShowHealerIntroduction() { co_await WaitForCharacterDialog("tutorial-healer", "tutorial_hero2"); }

Routine MapView::UpdateQuests(Shared<const LevelInfo> levelInfo, Ref<LevelView> levelView) {
  const auto record = Manager().GetProgressLevel(levelInfo->levelID);
  // A level with fewer than three quests gets no star animation, as in ShowStars.
  if (!record || std::ssize(record->Quests) < StarCount) co_return;
  const int completed = record->CompletedQuests();
  co_await Seconds(StarPause);
  co_await Seconds(StarPause);
  // The stars that were lit before are left alone, so each quest earned now lights its own star, in order.
  for (int n = 0; n < std::min(completed, StarCount); ++n) co_await AnimateStar(levelView->StarForQuest(n));
}

// Like UpdateQuests but without the two opening pauses, since UpdateLevel has already held the
// tower for a moment.
Routine MapView::ShowInitialQuests(Shared<const LevelInfo> levelInfo, Ref<LevelView> levelView) {
  const auto record = Manager().GetProgressLevel(levelInfo->levelID);
  if (!record || std::ssize(record->Quests) < StarCount) co_return;
  const int completed = record->CompletedQuests();
  for (int n = 0; n < std::min(completed, StarCount); ++n) co_await AnimateStar(levelView->StarForQuest(n));
}

Tween MapView::AnimateStar(const Ref<SpriteRenderer>& star) {
  // Any picture other than the unlit star counts as lit. The empty sequence gives callers
  // something to await, so they needn't tell the cases apart.
  if (!star || star->GetSprite() != starOffSprite) return Sequence(this);
  // Changed at once rather than when the punch ends, so a second call finds the star lit.
  star->SetSprite(starSprite);
  return PunchScale(star, {StarPunch, StarPunch}, StarPunchTime, 1, 1);
}

Routine MapView::MoveToIsland(int islandIndex) {
  GameManager::Sound()->Play(Sound::Game_Wave_Next);
  co_await MoveToIslandTween(islandIndex, MoveTime);
}

Tween MapView::MoveToIslandTween(int islandIndex, float time) {
  const Vec2 anchor = PagingScrollRect::GetAnchorOf(islandIndex);
  // The page index changes as soon as the tween is made, not when the movement ends.
  scrollRect->SetIdx(islandIndex);
  // The content moves against the page's direction, hence the minus: an anchor of (0, 800) takes
  // it to (0, -800).
  return MoveAnchored(scrollRect->Content(), {anchor.x, -anchor.y}, time).SetEase(Ease::InOutSine);
}

void MapView::ForceCompleteIslandQuests(int island) const {
  // The last island in the list is refused: with six islands, indices 0 to 4 are accepted.
  if (island < 0 || island >= std::ssize(islands) - 1) return;
  // Island index 2 covers levels 17 to 24 with eight to an island. Levels without a progress
  // record are passed over, and quests already completed are not forced again.
  const int first = Config::NumLevelPerIsland * island + 1;
  for (int id = first; id < first + Config::NumLevelPerIsland; ++id) {
    const auto record = Manager().GetProgressLevel(id);
    if (!record) continue;
    for (const auto& quest : record->Quests) {
      if (!quest->Completed()) quest->ForceComplete();
    }
  }
}

}  // namespace game
