/*
 * Follows the banner ad through one session: shown on the menu, hidden behind a team popup, back
 * again, hidden in a level and back once more. Visibility is read from the ads manager, load
 * requests from the local mediation's records.
 */
#include "game_support/game_support.h"
#include "model/player.h"
#include "platform/services/local/local_ad_mediation.h"
#include "services/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {
namespace {

using platform::LocalAdMediation;
using testing::Contains;

bool BannerShows() { return quenmark::ads::AdsManager::Instance()->IsBannerAdBeingDisplayed(); }

TEST(Banner, ShowsOnTheMenuAndStepsAsideForALevelAndAFullScreenPopup) {
  test::StartGame();
  driver::Wait(1);
  EXPECT_THAT(LocalAdMediation::Records(), Contains("load banner Standard at Bottom"));
  EXPECT_TRUE(BannerShows());

  const engine::Ref<PopupView> team = GameManager::PopupManager()->PresentTeamPopup(GameManager::Player()->Team);
  driver::Wait(1);
  EXPECT_FALSE(BannerShows());
  team->Dismiss(false);
  driver::Wait(1);
  EXPECT_TRUE(BannerShows());

  test::StartLevel(1);
  EXPECT_FALSE(BannerShows());
  GameManager::StopLevel(false, false);
  driver::Wait(1);
  EXPECT_TRUE(BannerShows());
  // One load must serve the whole journey: the banner is hidden and shown again, not requested
  // anew on each return.
  EXPECT_THAT(LocalAdMediation::Records(), Contains("load banner Standard at Bottom").Times(1));
}

}  // namespace
}  // namespace game
