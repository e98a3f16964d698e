/*
 * Checks how long the manager's labels last, how they wait for one another and how they look.
 * Stone, bomb, combo and similar labels are children of the manager that leave when they end; the
 * queued kinds show one at a time. A notice from ShowMessage takes no turn in that queue, replaces
 * the notice before it and stays as a switched off child when done. The tests therefore read the
 * hierarchy, through Shown and SecondsUntilGone, while stepping time.
 */
#include "effects/labels/floating_label.h"

#include "effects/labels/floating_label_manager.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "foundation/config/config.h"
#include "foundation/text/localization_data.h"
#include "game_support/game_support.h"

namespace game {
namespace {

using namespace engine;
using enum StoneColor;
using Manager = FloatingLabelManager;

class Labels : public testing::Test {
 protected:
  // Lists what is on show now, in the order of the children: texts still waiting in the queue and
  // a finished notice do not appear.
  static std::vector<std::string> Shown(const Manager& labels) {
    std::vector<std::string> texts;
    for (const auto& label : labels.Host().GetAllInChildren<FloatingLabel>()) texts.push_back(label->text->Text());
    return texts;
  }

  // Steps until the manager has no children, and so returns whole frames, which callers compare
  // with a tolerance. It does not suit a test that has shown a notice, since the finished notice
  // remains as a child and the count stays at one.
  double SecondsUntilGone() const {
    const double start = Time::Now();
    EXPECT_TRUE(test::StepUntil([this] { return manager.Host().ChildCount() == 0; }));
    return Time::Now() - start;
  }

  Manager& manager = *Template<Manager>("FloatingLabelManager").Instantiate();
};

TEST_F(Labels, EachStoneAndColourHasItsKindWhichEndsOnTime) {
  // Colour matters as well as method: the armour stone lasts 2.85 seconds in yellow, 1.3 in red
  // and 2.55 in blue.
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
  // The length of the text must not change the time, even with none at all. Waiting for each label
  // to go leaves the manager empty for the next.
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

  // The second label is destroyed before its end, so a queue that waited for it to finish would
  // stand still; the third must follow within three frames.
  manager.Host().DestroyChildren();
  test::Step(3);
  EXPECT_THAT(Shown(manager), testing::ElementsAre("third"));
  // Three labels are left, 6.2 seconds in all. The three frames just stepped may already have used
  // 0.05 of that, which the tolerance of 0.08 allows for.
  EXPECT_NEAR(SecondsUntilGone(), 1.8 + 3.15 + 1.25, 0.08);
}

TEST_F(Labels, ANoticeReplacesTheLastAndIgnoresTheQueue) {
  manager.ShowMessage("one");
  test::Wait(4);
  manager.PlayComboAnimation("combo");
  // A notice is still active at 4.4 seconds, so this call, at 4, has to cut the first one short.
  manager.ShowMessage("two");
  test::Wait(1);
  EXPECT_THAT(Shown(manager), testing::ElementsAre("two", "combo"));
  test::Wait(3.6f);
  EXPECT_TRUE(Shown(manager).empty());
  EXPECT_EQ(manager.Host().ChildCount(), 1);
}

TEST_F(Labels, ANoticeStandsOnAPlateThatCoversItsTextAndFadesWithIt) {
  const auto notice = [this] { return manager.Host().GetInChildren<FloatingLabel>(); };
  for (const int width : {540, 440, 720}) {
    Screen::SetSize(width, 960);
    manager.ShowMessage("Every tower is free! More islands are coming soon, and this one runs long.");
    const Ref<FloatingLabel> shown = notice();
    // At 0.1, 0.5, 2.5, 3.75 and 4.4 seconds: fading in, risen, rising, fading out and nearly gone.
    for (const float step : {0.1f, 0.4f, 2.f, 1.25f, 0.65f}) {
      test::Wait(step);
      const FloatingLabel& label = *shown;
      // The text's bounds are in its own space and the plate's box is in world space, so the
      // bounds go through the label's matrix first. For upright boxes, holding both corners means
      // holding the whole.
      const Box text = label.text->Host().WorldMatrix().Bounds(label.text->TextBounds());
      const Box plate = label.plate->WorldBox();
      ASSERT_TRUE(label.plate->Host().IsActiveInHierarchy()) << width;
      EXPECT_TRUE(plate.Contains(text.min) && plate.Contains(text.max)) << width << " at " << step;
      const Box screen = Camera::MainView().WorldBox();
      EXPECT_TRUE(screen.Contains(plate.min) && screen.Contains(plate.max)) << width;
      EXPECT_EQ(label.plate->GetSortingLayer(), label.text->GetSortingLayer());
      EXPECT_LT(label.plate->SortingOrder(), label.text->SortingOrder());
      // The plate is as opaque as the letters all through the fades, so that nothing below shows through it.
      EXPECT_NEAR(label.plate->Alpha(), label.text->Alpha(), 1e-3f) << width << " at " << step;
    }
    test::Wait(0.2f);
    EXPECT_FALSE(shown->plate->Host().IsActiveInHierarchy());
  }
  // The size is static and would otherwise stay at 720 for what follows.
  Screen::Reset();

  // A shorter notice that cuts a longer one short gets a plate of its own size.
  manager.ShowMessage("A notice long enough to take two lines on the screen, or even more than that");
  test::Wait(1);
  const float longWidth = notice()->plate->WorldBox().Size().x;
  manager.ShowMessage("Fused!");
  test::Wait(1);
  EXPECT_LT(notice()->plate->WorldBox().Size().x, longWidth / 2);
  EXPECT_GT(notice()->plate->Alpha(), 0.5f);
}

TEST_F(Labels, EveryNoticeOfOursReadsInTheLinesItIsGiven) {
  struct Notice {
    const char* key;
    // Keys too, looked up in the same language: hero_aldric is measured as the name that players
    // of that language see.
    std::vector<std::string> arguments = {};
    bool wrap = true;
  };
  // With the longest texts that the game fills in.
  const Notice notices[] = {{"no_heroes_label", {}, false},
                            {"no_heroes_label"},
                            {"no_items_label"},
                            {"next_dragons_label"},
                            {"locked"},
                            {"level_locked"},
                            {"campaign_done"},
                            {"spinning_w"},
                            {"energy_full"},
                            {"already_purchased"},
                            {"already_claimed"},
                            {"gems_w"},
                            {"player_id_copied"},
                            {"daily_gift_wait", {"23h 59m 59s"}},
                            {"island_tease_reward", {"hero"}},
                            {"island_tease_reward", {"item"}},
                            {"item_auto_unequipped", {"hero_aldric", "item_heart"}},
                            {"item_auto_unequipped", {"hero_burl", "item_notes"}},
                            {"hunter_not_found"},
                            {"hunter_already_assigned"},
                            {"fuse_item_required_e"},
                            {"fuse_item_lacking_e"},
                            {"fuse_item_equiped_e"},
                            {"fuse_select"},
                            {"fuse_item_done"},
                            {"upgrade_card_e", {"1"}},
                            {"upgrade_cards_e", {"9999"}}};
  const auto data = LocalizationData::Load();
  for (const Language& language : data->languages) {
    for (const Notice& notice : notices) {
      std::vector<FormatArg> arguments;
      for (const std::string& argument : notice.arguments) arguments.emplace_back(language[argument]);
      const std::string text = Format(language[notice.key], arguments);
      // No frame is stepped before the checks, so the label has to be laid out as soon as
      // ShowMessage returns. Each call replaces the notice before, which keeps one label to look
      // at.
      manager.ShowMessage(text, notice.wrap);
      const Label& label = *manager.Host().GetInChildren<FloatingLabel>()->text;
      const std::string what = language.name + ": " + text;
      EXPECT_FALSE(label.Overflows()) << what;
      EXPECT_LE(label.LineCount(), notice.wrap ? 2 : 1) << what;
      // A notice on one line keeps its full size.
      if (!notice.wrap) EXPECT_EQ(label.FittedSize(), label.FontSize()) << what;
    }
  }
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
  // At 3.05 seconds, past its 2.05, the label is clear but still exists: the end of this animation
  // does not remove it.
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
  // The first combo has ended by then, so the second, still waiting when the level stopped, must
  // be on show.
  test::Wait(2);
  EXPECT_FALSE(GameManager::LevelState());
  EXPECT_EQ(manager->Host().GetInChildren<FloatingLabel>()->text->Text(), "Epic!");
}

}  // namespace
}  // namespace game
