/*
 * Tests the gate to the next island twice over: first the view alone on the main canvas, then the
 * gate on the map of a running game. The view tests call Present and Show directly and read alpha,
 * rotation and scale. The map tests prepare a player with Begin, tap the gate and look at the
 * island and the diamonds once it has opened. The waits follow the length of the animations, so a
 * change in their timing reaches these tests too.
 */
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/config/colors.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/level_info.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "meta/map/stargate_view.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {
namespace {

using driver::Find;
using driver::Tap;
using driver::Wait;

class Stargate : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    // Follows StartGame because the view is placed on the canvas of the running game.
    gate = ContentManager::GetItem<StargateView>("Stargate", GameManager::MainCanvas());
  }

  // The path has to name an object below the gate, for the result is dereferenced at once.
  engine::Object& Part(std::string_view path) const { return *gate->Host().Find(path); }
  float Alpha() const { return gate->Host().Get<engine::CanvasGroup>()->Alpha(); }

  engine::Ref<StargateView> gate;
};

TEST_F(Stargate, CountsTheStarsUntilThereAreEnough) {
  gate->Present(20, 24);
  EXPECT_EQ(Part("Counter/Text").Get<engine::Label>()->Text(), "20/24");
  EXPECT_EQ(Part("Counter").Get<engine::CanvasGroup>()->Alpha(), 1);
  // Equality is enough: with 24 of 24 the counter goes. It is hidden through its alpha, so the
  // part can still be found and read.
  gate->Present(24, 24);
  EXPECT_EQ(Part("Counter").Get<engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(Stargate, FadesInAndOpensIntoItsRestingPoseForTheNextIsland) {
  // Without animation the returned handle is not alive and the change is complete on return, which
  // is why the alpha is read with no wait.
  EXPECT_FALSE(gate->Show(true, false).IsAlive());
  EXPECT_EQ(Alpha(), 1);
  gate->Show(false, false);
  EXPECT_EQ(Alpha(), 0);
  // An unseen gate must also let touches through to what lies beneath it, so this is checked apart
  // from the alpha.
  EXPECT_FALSE(gate->Host().Get<engine::CanvasGroup>()->BlocksRaycasts());

  gate->Show(true, true);
  Wait(0.3f);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_TRUE(gate->Visible());

  gate->Show(false, true);
  // A moment in the middle of the opening, when the gate is turned. Two seconds later the
  // animation is over.
  Wait(1.5f);
  EXPECT_NE(Part("Gate").LocalRotation(), 0) << "the gate turns as it opens";
  Wait(2);
  EXPECT_EQ(Alpha(), 0);
  // The parts are back in their first pose although the gate is unseen. A leftover angle or scale
  // would show the next time this same object fades in.
  EXPECT_EQ(Part("Gate").LocalRotation(), 0);
  EXPECT_EQ(Part("Door").LocalScale(), engine::Vec2(1));
  EXPECT_EQ(Part("Star").Get<engine::Image>()->Alpha(), 0);
  EXPECT_EQ(Part("Gate/Frame").Get<engine::Image>()->Alpha(), 1);
}

TEST_F(Stargate, ThePurchasePopupAnswersOnceAfterItHasGone) {
  std::vector<bool> answers;
  // Both popups answer into one list, so its order and length show that each of them answered, and
  // no more than once.
  const auto answer = [&answers](bool accepted) { answers.push_back(accepted); };
  // With false as the second argument the price is drawn in red, yet the unlock button still
  // answers true: the popup leaves it to the caller to deal with a lack of diamonds.
  GameManager::PopupManager()->PresentStargatePurchasePopup(30, false, {engine::Owner::Program(), answer});
  Wait(0.5f);
  EXPECT_EQ(Find("30")->Get<engine::Label>()->GetColor(), style::Colors::AmountRed);
  Tap("UnlockGateButton");
  Wait(0.5f);
  GameManager::PopupManager()->PresentStargatePurchasePopup(30, true, {engine::Owner::Program(), answer});
  Wait(0.5f);
  Tap("CloseButton");
  Wait(0.5f);
  EXPECT_EQ(answers, (std::vector{true, false}));
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The map with the first island won, and its quests too when `stars`.
class StargateOnTheMap : public testing::Test {
 protected:
  void Begin(bool stars, int diamonds) {
    test::StartGame([diamonds](model::Player& player) { player.Diamonds = diamonds; });
    model::PlayerManager& manager = *GameManager::PlayerManager();
    for (int id = 1; id <= Config::NumLevelPerIsland; ++id)
      manager.GetLevelOrNew(*GameManager::GetLevel(id), false)->Won = true;
    if (stars) Map().ForceCompleteIslandQuests(0);
    manager.Save();
    // The model was changed without the map's knowledge, so the islands are updated after the last
    // change and before the map scrolls to the gate.
    Map().UpdateAllIslands();
    // The map opens on the gate's island only when the gate stood there as it started.
    Map().ScrollRect().ScrollTo(Player().Island, false);
    Wait(1);
  }

  static MapView& Map() { return *GameManager::MainMenu()->MapMenu()->mapView; }
  static model::Player& Player() { return *GameManager::Player(); }
  static engine::Object& Gate() { return *driver::Find("Stargate/Button"); }
};

TEST_F(StargateOnTheMap, EnoughStarsOpenTheNextIslandForFree) {
  Begin(true, 100);
  EXPECT_FALSE(driver::Find("Stargate/Counter")) << "the stars suffice";
  driver::TapOver(Gate());
  Wait(1);
  // The map takes no touches while the gate opens. They come back only after the message that
  // follows has been tapped away, as the end of this test checks.
  EXPECT_FALSE(Map().TouchEnabled());
  Wait(4);
  EXPECT_EQ(Player().Island, 2);
  EXPECT_EQ(Player().Diamonds, 100);
  driver::Until("TapToContinue", 3);
  Wait(0.5f);
  driver::TapAt({270, 480});
  Wait(1);
  EXPECT_TRUE(Map().TouchEnabled());
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_FALSE(driver::Find("Stargate/Button")) << "it waits, hidden, for the second island's boss";
}

TEST_F(StargateOnTheMap, MissingStarsCostDiamondsOrLeadToTheStore) {
  Begin(false, 50);
  EXPECT_EQ(driver::Find("Stargate/Counter/Text")->Get<engine::Label>()->Text(), "0/12");
  driver::TapOver(Gate());
  Tap("UnlockGateButton");
  driver::Until("Not enough diamonds", 3);
  EXPECT_EQ(Player().Island, 1);

  // The popups that the refusal left open would cover the gate, so they are closed before it is
  // tapped again.
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);
  Player().Diamonds = 100;
  driver::TapOver(Gate());
  // A base price plus a rate for each of the 12 missing stars. It comes to 70: too much for the 50
  // diamonds above, and leaving 30 of the 100 here.
  driver::Until(std::to_string(Config::DiamondsUnlockIsland + 12 * Config::DiamondsUnlockIslandMultiplier), 3);
  Tap("UnlockGateButton");
  Wait(5);
  EXPECT_EQ(Player().Island, 2);
  EXPECT_EQ(Player().Diamonds, 30);
}

}  // namespace
}  // namespace game
