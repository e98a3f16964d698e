#include "meta/map/content_snapper.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game_support/game_support.h"
#include "model/player.h"
#include "ui/scroll/mobile_scroll_rect.h"

namespace game {
namespace {

using engine::Vec2;

/// A column of three pages, 300 apart, whose middle point the snapper aims at.
class Snapper : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame([](model::Player& player) { player.Island = 1; });
    test::AddContent("templates/test", R"(
Column:
  rect: {size: [400, 400]}
  MobileScrollRect: {content: Content, horizontal: false, movementType: Unrestricted}
  ContentSnapper: {scrollRect: ., parent: Content, center: Center}
  children:
    Center: {}
    Content:
      rect: {size: [400, 900]}
      children:
        Page1: {position: [0, 40]}
        Page2: {position: [0, 340]}
        Page3: {position: [0, 640]}
)");
    snapper = engine::Template<ContentSnapper>("Column").Instantiate(GameManager::MainCanvas());
    column = &snapper->Host();
  }

  engine::Object& Content() const { return *column->Find("Content"); }
  engine::Object& Page(int n) const { return *column->Find("Content/Page" + std::to_string(n)); }
  Vec2 Centre() const { return column->Find("Center")->Position(); }

  /// Lets go of a drag with this speed, in world units.
  void Release(Vec2 velocity) const {
    snapper->OnBeginDrag({});
    snapper->OnEndDrag({});
    column->Get<MobileScrollRect>()->SetVelocity(velocity);
  }

  engine::Ref<ContentSnapper> snapper;
  engine::Object* column = nullptr;
};

TEST_F(Snapper, GlidesTheNearestPageOntoTheCentreOnceTheFlingHasSlowed) {
  Release({0, 10});
  test::Wait(2);
  EXPECT_LT(engine::Distance(Page(1).Position(), Centre()), ContentSnapper::DistanceThreshold);
}

TEST_F(Snapper, NeverSnapsPastTheIslandAfterTheLastOneReached) {
  // The third page lies nearest, but only the first two are within reach.
  Content().SetPosition(Content().Position() + Centre() - Page(3).Position());
  Release({});
  test::Wait(2);
  EXPECT_LT(engine::Distance(Page(2).Position(), Centre()), ContentSnapper::DistanceThreshold);
}

}  // namespace
}  // namespace game
