/*
 * Photographs short-lived effects, such as labels, notices, flashes, loot and transitions, partway
 * through their run. Most poses bring up a battle with `InLevel`, set off one effect and wait a
 * fraction of a second or a little more; the picture is taken as soon as the pose returns, so that
 * last wait picks the frame. `Announced` and `StoneLabel` build such poses from a pointer to the
 * label manager's method. The notices on the menus open their own screen instead of a level.
 */
#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "drive/autoplay.h"
#include "drive/gallery.h"
#include "drive/heroes_pose.h"
#include "drive/ready_game.h"
#include "drive/store_pose.h"
#include "driver/driver.h"
#include "effects/labels/floating_label_manager.h"
#include "effects/screen/fx_utils.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"

namespace {

using namespace game;
using Manager = FloatingLabelManager;
using enum StoneColor;

/// The labels of a level in progress, once its first turn is the player's.
Manager& InLevel() {
  // The level must be running before its label manager is asked for; poses that need only the
  // battle ignore what is returned.
  drive::StartGame();
  drive::StartLevel(3);
  drive::Bot::AwaitTurn();
  drive::AwaitQuestReminder();
  return *GameManager::FloatingLabelManager();
}

/// An announcement of the queue, halfway through.
drive::Pose Announced(void (Manager::*play)(std::string), std::string key, float after = 0.6f) {
  // `key` and `play` are copied into the pose, which runs long after this call has returned. A
  // label that takes longer to show itself gets a larger `after`, as "Druid_s" does with 1.2.
  return [=] {
    (InLevel().*play)(key);
    driver::Wait(after);
  };
}

/// The label of a hero's special stone, of that colour, halfway through.
drive::Pose StoneLabel(void (Manager::*play)(Manager::HeroFacts), StoneColor color, float after = 0.6f) {
  // All these labels are given the same hero key, so the pictures differ only by method, colour
  // and time.
  return [=] {
    (InLevel().*play)({color, "hero_iska_s"});
    driver::Wait(after);
  };
}

/// A notice a moment after it rose, over what it landed on.
void Risen(const char* key) {
  // Starts no game itself: the caller must have brought up the screen that the notice is to lie
  // over.
  GameManager::FloatingLabelManager()->ShowMessage(StringExtensions::LocalizedString(key));
  driver::Wait(0.6f);
}

const drive::Pictures pictures{
    {"effects-label-combo", Announced(&Manager::PlayComboAnimation, "chain_epic")},
    {"effects-label-block", Announced(&Manager::PlayBlockAnimation, "Spiderweb")},
    {"effects-label-health", Announced(&Manager::PlayHealthRestoreAnimation, "health_restored")},
    {"effects-label-shuffle", Announced(&Manager::PlayShuffleAnimation, "shuffle")},
    {"effects-label-special", Announced(&Manager::PlaySpecialStoneAnimation, "Druid_s", 1.2f)},
    {"effects-label-bonus-wave",
     [] {
       // Takes no key, so `Announced` cannot build this pose.
       InLevel().PlayBonusWave();
       driver::Wait(0.6f);
     }},
    {"effects-label-notice",
     [] {
       InLevel();
       Risen("hunter_already_assigned");
     }},
    // Where notices land on the menus: over the map's island ribbon, a store title and the hero cards.
    {"effects-label-notice-map",
     [] {
       // `Risen` is not used here: the tap on "Play" has to bring the notice up, as it would for a
       // player.
       drive::FinishGame();
       driver::Wait(1);
       driver::Tap("Play");
       driver::Wait(0.6f);
     }},
    {"effects-label-notice-store",
     [] {
       drive::OpenStore();
       driver::Wait(1);
       drive::ScrollStoreTo("DiamondPacks");
       // Lets the store come to rest after the scroll, before the notice rises over it.
       driver::Wait(1);
       Risen("gems_w");
     }},
    {"effects-label-notice-hero-card",
     [] {
       drive::OpenHeroes();
       // The column must be in sight before it is tapped; as on the map, the tap itself brings the
       // notice.
       drive::ScrollHeroesTo("Heroes/Columns");
       driver::Wait(1);
       driver::Tap("Columns/Nerissa");
       driver::Wait(0.6f);
     }},
    {"effects-label-aura-yellow", StoneLabel(&Manager::PlayAuraStone, Yellow)},
    {"effects-label-aura-blue", StoneLabel(&Manager::PlayAuraStone, Blue)},
    {"effects-label-armor-yellow", StoneLabel(&Manager::PlayArmorStone, Yellow)},
    {"effects-label-armor-red", StoneLabel(&Manager::PlayArmorStone, Red)},
    {"effects-label-poison", StoneLabel(&Manager::PlayPoisonStone, Green, 1.5f)},
    {"effects-label-around-bomb", StoneLabel(&Manager::PlayAroundBomb, Red)},
    {"effects-label-vertical-bomb", StoneLabel(&Manager::PlayVerticalBomb, Blue)},
    {"effects-label-horizontal-bomb", StoneLabel(&Manager::PlayHorizontalBomb, Yellow)},
    {"effects-label-converter", StoneLabel(&Manager::PlayConverter, Green, 1)},
    {"effects-label-immune-purple", StoneLabel(&Manager::PlayImmuneStone, Purple)},
    {"effects-label-immune-red", StoneLabel(&Manager::PlayImmuneStone, Red)},
    {"effects-label-leach", StoneLabel(&Manager::PlayLeachStone, Purple)},
    {"effects-label-splash-blue", StoneLabel(&Manager::PlaySplashStone, Blue, 1)},
    {"effects-label-splash-red", StoneLabel(&Manager::PlaySplashStone, Red, 1.2f)},
    {"effects-label-stun", StoneLabel(&Manager::PlayStunStone, Green, 1)},
    {"effects-crit",
     [] {
       InLevel();
       // Played by the enemy and not by the label manager, so `InLevel` serves only to bring up
       // the battle.
       GameManager::Battle()->GetCurrentEnemy()->PlayCritLabelAnimation(3, "x{0}");
       driver::Wait(0.3f);
     }},
    {"effects-flash-and-shake",
     [] {
       InLevel();
       // The shake starts first and has to be still running when the flash comes, so that one
       // picture holds both.
       FXUtils::CameraShake(1);
       // The lightning's first flash comes after a fifth of a second.
       GameManager::Battle()->GetCurrentEnemy()->PlayLightningAnimation();
       // Just 0.02 seconds into the first flash; a wait under 0.2 would miss it.
       driver::Wait(0.22f);
     }},
    {"effects-loot",
     [] {
       InLevel();
       // The same kill serves the next picture too: 0.35 seconds after it the loot is pictured,
       // and 1.2 seconds after it the cleared wave.
       GameManager::Battle()->ForceKillWave();
       driver::Wait(0.35f);
     }},
    {"effects-wave-cleared",
     [] {
       InLevel();
       GameManager::Battle()->ForceKillWave();
       driver::Wait(1.2f);
     }},
    {"effects-transition",
     [] {
       drive::StartGame();
       // Calls the game directly and does not wait for the player's turn as `InLevel` does, since
       // the transition would be over by then.
       GameManager::StartLevel(3, true);
       driver::Wait(0.15f);
     }},
};

}  // namespace
