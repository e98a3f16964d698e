/*
 * Moves the map's single gate from island to island and runs the step that opens the next one. A
 * tap unlocks free or through a purchase popup, and both ways meet in UnlockNextIsland, which
 * blocks input, plays the gate, scroll and cloud tweens and then has OpenIsland change and save
 * the player's record. ThePlayer().Island counts from 1 while islands counts from 0, so
 * islands.at(Island) is the island after the current one.
 */
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "flow/story_mode.h"
#include "foundation/config/config.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/map_view.h"
#include "meta/map/stargate_view.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/page/store_view.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"
#include "ui/tab_bar/tab.h"

namespace game {

using namespace engine;

namespace {

constexpr float BridgeWait = 2;
constexpr float BridgeFade = 0.5f;
constexpr float MoveOnSeconds = 0.5f;
constexpr float CloudsFade = 1;
constexpr float CrossHairFadeIn = 0.5f;

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
model::Player& ThePlayer() { return *GameManager::Player(); }

// Levels are numbered through the whole map: with 10 levels per island, the boss of island 3 is
// level 30.
bool CurrentBossWon() { return Manager().IsLevelCompleted(ThePlayer().Island * Config::NumLevelPerIsland); }

}  // namespace

void MapView::PresentStargateView() {
  if (!stargateView) return;
  stargateView->Present(Manager().GetCollectedStars(), ThePlayer().Island * Config::IslandStarRequirement);
}

// With 10 entries this turns true at Island 9, so the entry at index 9 never gets the gate.
// std::ssize is signed, so an empty list gives -1 and counts as reached too.
bool MapView::IsLastIslandReached() const { return ThePlayer().Island >= std::ssize(islands) - 1; }

void MapView::UpdateStargate() {
  if (!stargateView) return;
  if (IsLastIslandReached()) {
    stargateView->Show(false, false);
    return;
  }
  stargateView->Host().SetParent(islands.at(ThePlayer().Island)->island, Keep::Local);
  stargateView->Host().SetLocalPosition({});
  PresentStargateView();
  UpdateStargateVisibility();
}

void MapView::UpdateStargateVisibility() {
  if (!stargateView) return;
  // Past the last island with levels there is nothing to open
  const bool shown = !IsLastIslandReached() && CurrentBossWon();
  // One flag serves both arguments: a gate that appears fades in, but one that must go is hidden
  // at once, because an animated hide would play the opening.
  stargateView->Show(shown, shown);
}

void MapView::StargateUnlockClick() {
  if (Manager().CanUnlockIsland()) return UnlockNextIsland(0);
  // A gate whose boss still stands is not for sale: the boss is the way there.
  if (!CurrentBossWon()) return;

  // With a base of 100, a multiplier of 10 and 3 stars missing, the price is 100 + 3 * 10 = 130.
  const int price = Config::DiamondsUnlockIsland + Manager().StarsNeeded() * Config::DiamondsUnlockIslandMultiplier;
  const auto answered = [this, price](bool pressed) {
    if (!pressed) return;
    // The balance is read again at the press, since it may have changed while the popup was open.
    if (ThePlayer().Diamonds >= price) return UnlockNextIsland(price);
    StoreView::PresentToFewDiamondsPopup({this, [] {
                                            const auto menu = GameManager::MainMenu();
                                            menu->TabBar()->SetSelectedIndex(Tab::Store);
                                            if (const auto store = StoreView::Find()) store->ScrollToDiamondStore();
                                          }});
  };
  GameManager::PopupManager()->PresentStargatePurchasePopup(price, ThePlayer().Diamonds >= price, {this, answered});
}

void MapView::StargateUnlockForce() {
  // Nothing calls it; it still keeps to what the player can pay
  if (CurrentBossWon() && ThePlayer().Diamonds >= Config::DiamondsUnlockIsland)
    UnlockNextIsland(Config::DiamondsUnlockIsland);
}

void MapView::UnlockNextIsland(int diamonds) {
  // At the end of the map there is no island to open, and none to take the player's diamonds for.
  if (IsLastIslandReached()) return;
  const Ref<EventSystem> events = GameManager::EventSystem();
  touchDown = false;
  touchEnabled = false;
  if (events) {
    heldEventSystem = events;
    events->SetEnabled(false);
  }

  // Read before the record changes, so it is both the number of the island being left and the
  // index of the one being opened.
  const int current = ThePlayer().Island;
  const Ref<IslandView> next = islands.at(current);
  scrollRect->SetMaxPage(current + 1);
  UpdateIsland(current, 0);

  // The bridge runs beside the main sequence: 2 seconds of waiting, 0.5 out and 0.5 in, 3 in all.
  // The sprite is swapped at alpha 0, where the change can't be seen.
  if (const auto bridge = islands.at(current - 1)->bridgeSpriteRenderer) {
    tween::Sequence(bridge)
        .AppendInterval(BridgeWait)
        .Append(tween::Fade(bridge, 0, BridgeFade))
        .AppendCallback([this, bridge] { bridge->SetSprite(bridgeBuiltSprite); })
        .Append(tween::Fade(bridge, 1, BridgeFade));
  }

  const Ref<SpriteRenderer> clouds = next->clouds->Get<SpriteRenderer>();
  // The scroll runs along with the gate's opening, then the clouds fade. Without a cloud renderer
  // an interval of the same length keeps the timing, and OpenIsland comes after either.
  const Tween sequence =
      tween::Sequence(this)
          .Append(stargateView->Show(false, true))
          .Join(MoveToIslandTween(current, MoveOnSeconds))
          .Append(clouds ? tween::Fade(clouds, 0, CloudsFade) : tween::Sequence(this).AppendInterval(CloudsFade))
          .AppendCallback([this, next, diamonds] { OpenIsland(next, diamonds); });

  const auto release = [this] {
    SetTouchEnabled(true);
    ReleaseEventSystem();
  };
  // With a story, release is handed to the dialog's dismissal and is also the last step of the
  // sequence, after the dialog's wait, so it must bear running twice.
  if (const auto story = GameManager::StoryMode()->FindStoryUnlockIsland(next->index)) {
    ShowCharacter(story->sprite, story->text, static_cast<CharacterDialogContentView::Side>(story->side), sequence,
                  {this, release});
  }
  sequence.AppendCallback(release);
}

// The record changes here and not at the tap, so diamonds are taken only once the animations have
// got this far.
void MapView::OpenIsland(const Ref<IslandView>& next, int diamonds) {
  next->clouds->SetActive(false);
  // Hidden without a fade first, so that the fade-in starts from nothing.
  SetCrossHairVisibility(false, 0);
  SetCrossHairVisibility(true, CrossHairFadeIn);
  crosshair->Host().SetActive(true);
  if (!next->level.empty()) {
    PlaceCrossHair(*next->level.front());
  }
  if (diamonds > 0) PlayInterfaceSound(Sound::UI_GemsPurchased);
  Manager().UnlockNextIsland(diamonds);
  Manager().Save();
  AddVisibleIsland(next);
  UpdateIsland(ThePlayer().Island, 0);
  // The record holds the new island by now, so the gate goes on to the one after it
  if (!IsLastIslandReached()) {
    stargateView->Host().SetParent(islands.at(ThePlayer().Island)->island, Keep::Local);
    stargateView->Host().SetLocalPosition({});
    PresentStargateView();
  }
  stargateView->Show(false, false);
}

void MapView::ShowCharacter(const std::string& characterSprite, const std::string& localizedKey,
                            CharacterDialogContentView::Side side, const Tween& sequence, Callback<> callback) {
  // The popup exists only once the first callback has run, so the callbacks share a slot that is
  // filled then.
  const auto popup = std::make_shared<Ref<PopupView>>();
  sequence
      .AppendCallback([popup, characterSprite, localizedKey, side, callback] {
        const auto dismiss = [popup, callback] {
          if (*popup) (*popup)->Dismiss(true, callback);
        };
        *popup = GameManager::PopupManager()->PresentCharacterPopup(characterSprite, localizedKey, side,
                                                                    {Owner::Program(), dismiss});
      })
      .AppendInterval(Config::CharacterDialogWait)
      .AppendCallback([popup] {
        if (*popup && (*popup)->ContentView)
          if (const auto dialog = (*popup)->ContentView->Get<CharacterDialogContentView>()) dialog->EnableTouch();
      });
}

}  // namespace game
