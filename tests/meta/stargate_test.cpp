#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/config/colors.h"
#include "foundation/content/content_manager.h"
#include "game_support/game_support.h"
#include "meta/map/stargate_view.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Find;
using driver::Tap;
using driver::Wait;

class Stargate : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    gate = ContentManager::GetItem<StargateView>("Stargate", GameManager::MainCanvas());
  }

  engine::Object& Part(std::string_view path) const { return *gate->Host().Find(path); }
  float Alpha() const { return gate->Host().Get<engine::CanvasGroup>()->Alpha(); }

  engine::Ref<StargateView> gate;
};

TEST_F(Stargate, CountsTheStarsUntilThereAreEnough) {
  gate->Present(20, 24);
  EXPECT_EQ(Part("Counter/Text").Get<engine::Label>()->Text(), "20/24");
  EXPECT_EQ(Part("Counter").Get<engine::CanvasGroup>()->Alpha(), 1);
  gate->Present(24, 24);
  EXPECT_EQ(Part("Counter").Get<engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(Stargate, FadesInAndOpensIntoItsRestingPoseForTheNextIsland) {
  EXPECT_FALSE(gate->Show(true, false).IsAlive());
  EXPECT_EQ(Alpha(), 1);
  gate->Show(false, false);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(gate->Host().Get<engine::CanvasGroup>()->BlocksRaycasts());

  gate->Show(true, true);
  Wait(0.3f);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_TRUE(gate->Visible());

  gate->Show(false, true);
  Wait(1.5f);
  EXPECT_NE(Part("Gate").LocalRotation(), 0) << "the gate turns as it opens";
  Wait(2);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Part("Gate").LocalRotation(), 0);
  EXPECT_EQ(Part("Door").LocalScale(), engine::Vec2(1));
  EXPECT_EQ(Part("Star").Get<engine::Image>()->Alpha(), 0);
  EXPECT_EQ(Part("Gate/Frame").Get<engine::Image>()->Alpha(), 1);
}

TEST_F(Stargate, ThePurchasePopupAnswersOnceAfterItHasGone) {
  std::vector<bool> answers;
  const auto answer = [&answers](bool accepted) { answers.push_back(accepted); };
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
