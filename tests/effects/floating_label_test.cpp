#include "effects/labels/floating_label.h"

#include "effects/labels/floating_label_manager.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "foundation/config/config.h"
#include "game_support/game_support.h"

namespace game {
namespace {

using namespace engine;
using enum StoneColor;
using Manager = FloatingLabelManager;

class Labels : public testing::Test {
 protected:
  static std::vector<std::string> Shown(const Manager& labels) {
    std::vector<std::string> texts;
    for (const auto& label : labels.Host().GetAllInChildren<FloatingLabel>()) texts.push_back(label->text->Text());
    return texts;
  }

  double SecondsUntilGone() const {
    const double start = Time::Now();
    EXPECT_TRUE(test::StepUntil([this] { return manager.Host().ChildCount() == 0; }));
    return Time::Now() - start;
  }

  Manager& manager = *Template<Manager>("FloatingLabelManager").Instantiate();
};

TEST_F(Labels, EachStoneAndColourHasItsKindWhichEndsOnTime) {
  const std::tuple<void (Manager::*)(Manager::HeroFacts), StoneColor, double> cases[] = {
      {&Manager::PlayAuraStone, Yellow, 1.3},    {&Manager::PlayAuraStone, Blue, 1.3},
      {&Manager::PlayArmorStone, Yellow, 2.85},  {&Manager::PlayArmorStone, Red, 1.3},
      {&Manager::PlayArmorStone, Blue, 2.55},    {&Manager::PlayPoisonStone, Green, 5},
      {&Manager::PlayAroundBomb, Red, 1.75},     {&Manager::PlayVerticalBomb, Blue, 2},
      {&Manager::PlayHorizontalBomb, Yellow, 2}, {&Manager::PlayConverter, Green, 2.7},
      {&Manager::PlayImmuneStone, Purple, 2},    {&Manager::PlayImmuneStone, Red, 2.75},
      {&Manager::PlayImmuneStone, Blue, 2.55},   {&Manager::PlayLeachStone, Purple, 2.05},
      {&Manager::PlaySplashStone, Blue, 1.7},    {&Manager::PlaySplashStone, Purple, 1.7},
      {&Manager::PlaySplashStone, Red, 2.55},    {&Manager::PlayStunStone, Green, 2.25}};
  for (const char* text : {"¡Árbol va!", "x", ""}) {
    for (const auto& [play, color, seconds] : cases) {
      (manager.*play)({color, text});
      EXPECT_NEAR(SecondsUntilGone(), seconds, 0.03) << text;
    }
  }
}

TEST_F(Labels, TheQueuePlaysOneAtATimeAndSurvivesALostLabel) {
  manager.PlayComboAnimation("first");
  manager.PlayBlockAnimation("second");
  manager.PlayHealthRestoreAnimation("third");
  manager.PlayBonusWave();
  manager.PlayShuffleAnimation("ignored");
  EXPECT_THAT(Shown(manager), testing::ElementsAre("first"));
  test::Wait(1.6f);
  EXPECT_THAT(Shown(manager), testing::ElementsAre("second"));

  manager.Host().DestroyChildren();
  test::Step(3);
  EXPECT_THAT(Shown(manager), testing::ElementsAre("third"));
  EXPECT_NEAR(SecondsUntilGone(), 1.8 + 3.15 + 1.25, 0.08);
}

TEST_F(Labels, ANoticeReplacesTheLastAndIgnoresTheQueue) {
  manager.ShowMessage("one");
  test::Wait(4);
  manager.PlayComboAnimation("combo");
  manager.ShowMessage("two");
  test::Wait(1);
  EXPECT_THAT(Shown(manager), testing::ElementsAre("two", "combo"));
  test::Wait(3.6f);
  EXPECT_TRUE(Shown(manager).empty());
  EXPECT_EQ(manager.Host().ChildCount(), 1);
}

TEST_F(Labels, TwoLabelsOnOneEffectKeepTheirOwnColours) {
  int calls = 0;
  const auto cleared = manager.NewLabel();
  const Tween sequence = cleared->PlayWaveClearAnimation({manager, [&calls] { ++calls; }});
  const auto crit = manager.NewLabel();
  crit->PlayCritAnimation(Color::Hex(0xff0000), "A much longer text\nof two lines");
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.05f);

  test::Wait(1.05f);
  EXPECT_EQ(crit->text->GetColor(), Color::Hex(0xff0000));
  EXPECT_GT(cleared->text->GetColor().g, 0.5f);
  test::Wait(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cleared->text->Alpha(), 0);
}

TEST(LabelsInGame, TheQueueOutlivesTheLevel) {
  test::StartGame();
  GameManager::StartLevel(Config::TutorialMinLevel, false);
  ASSERT_TRUE(GameManager::LevelState()->background);
  const auto manager = GameManager::FloatingLabelManager();
  manager->PlayComboAnimation("chain_nice");
  manager->PlayComboAnimation("chain_epic");
  GameManager::StopLevel(false, true);
  test::Wait(2);
  EXPECT_FALSE(GameManager::LevelState());
  EXPECT_EQ(manager->Host().GetInChildren<FloatingLabel>()->text->Text(), "Epic!");
}

}  // namespace
}  // namespace game
