#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/boot.h"
#include "flow/debug/debug_log.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "platform/services/local/local_games_service.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace {

using game::GameManager;

void OpenConsole() {
  game::ContentManager::GetItem<game::DebugLog>("DebugLog")->SetIsOpen(true);
  engine::LogWarning("A warning");
  engine::LogError("An error");
  driver::Tap("A warning");
}

void OpenDebugMenu() {
  const auto popups = GameManager::PopupManager();
  const auto popup = popups->autosizedPaperPopupTemplate.Instantiate();
  popup->AddContent(engine::Template<game::DebugMenuPopoverContentView>("DebugMenuContent"))->popupView = popup;
  popup->PresentFrom(*popups);
}

const drive::Pictures pictures{
    {"loading",
     [] {
       platform::LocalGamesService::Instance().settings.signInHangs = true;
       drive::StartGame({}, game::SceneNames::Preload);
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
       OpenDebugMenu();
       driver::Wait(1);
     }},
    {"debug-viewer",
     [] {
       game::Boot(game::SceneNames::CharacterViewer);
       driver::Wait(0.5f);
     }},
};

}  // namespace
