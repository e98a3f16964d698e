/*
 * Puts the game into start-up, debug and failed-save states to be pictured. The table is built at
 * program start but holds only functions, so the game is not touched until one is called. Each
 * starts the game, sets up its state and waits before it returns.
 */
#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/boot.h"
#include "flow/debug/debug_log.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "meta/main_menu.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "platform/folders.h"
#include "platform/services/local/local_games_service.h"

namespace {

using game::GameManager;

void SaveToCloud(const game::model::Player& player) {
  const platform::Path file = platform::LocalGamesService::Instance().DataFile("player");
  platform::CreateFolder(file.parent_path());
  platform::WriteBytes(file, *game::model::Model::BytesFromPlayer(player));
}

void OpenConsole() {
  game::ContentManager::GetItem<game::DebugLog>("DebugLog")->SetIsOpen(true);
  engine::LogWarning("A warning");
  engine::LogError("An error");
  // The tap looks for the text logged above, so the warning must be logged first.
  driver::Tap("A warning");
}

/// A save that fails: a folder stands where the record would be renamed to.
void SpoilSaving() {
  const platform::Path record = platform::DataFolder() / "player.sav";
  // A folder cannot be made where a file stands, so the old record goes first.
  platform::DeleteFile(record);
  // Making the inner folder leaves player.sav a folder with something in it, which a renamed file
  // cannot replace.
  platform::CreateFolder(record / "in-the-way");
  GameManager::PlayerManager()->AddGold(1);
}

const drive::Pictures pictures{
    {"save-fault",
     [] {
       drive::StartGame();
       SpoilSaving();
       driver::Wait(1);
     }},
    {"loading",
     [] {
       // Set before the start, so that loading already meets the hanging sign-in.
       platform::LocalGamesService::Instance().settings.signInHangs = true;
       drive::StartGame({}, game::SceneNames::Preload);
       driver::Wait(1);
     }},
    {"loading-start-over",
     [] {
       drive::StartGame(&SaveToCloud, game::SceneNames::Preload);
       driver::Tap("NoButton");
       driver::Wait(1);
     }},
    {"debug-console",
     [] {
       drive::StartGame();
       OpenConsole();
       driver::Wait(0.5f);
     }},
    {"debug-menu",
     [] {
       drive::StartGame();
       GameManager::MainMenu()->PresentDebugMenuPopup();
       driver::Wait(1);
     }},
};

}  // namespace
