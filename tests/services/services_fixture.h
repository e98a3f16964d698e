/*
 * Gives the service tests a booted game without screens. Boot prepares the settings and the
 * player, StartPlugins starts the services, and Start does both; a test that changes consents or
 * age calls the two apart and makes its changes in between.
 */
#pragma once

#include "flow/boot.h"
#include "game_support/game_support.h"
#include "model/player_manager.h"
#include "platform/folders.h"
#include "platform/local_settings.h"
#include "services/plugins/plugin_manager.h"

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The game manager and the services, without screens.
class ServicesTest : public testing::Test, public engine::Tracked {
 protected:
  using Consent = model::Player::GdprConsentStatus;

  void SetUp() override { engine::SetLogEcho(false); }

  /// Boots on these local settings, with a grown-up player who has given every consent.
  void Boot(std::string_view settings = "{}") {
    // Written and reloaded before the game boots, so that the services come up with these
    // settings.
    platform::WriteText(platform::DataFolder() / "local-settings.json", settings, {.sync = false});
    platform::LocalSettings::Reload();
    game::Boot(&GameManager::EnsureExists);
    player = GameManager::Player();
    player->Birthdate = engine::DateTime(1990, 5, 17);
    // Counted in days, 13 years without leap days.
    player->LegalAge = 13 * 365;
    player->GdprConsentAds = player->GdprConsentOffers = player->GdprConsentOutsideAds = Consent::Accepted;
  }

  static void StartPlugins() {
    PluginManager::Init();
    // The start runs over several frames; a second lets it finish.
    test::Wait(1);
  }

  void Start(std::string_view settings = "{}") {
    Boot(settings);
    StartPlugins();
  }

  // Empty until Boot has run.
  model::Shared<model::Player> player;
};

}  // namespace game
