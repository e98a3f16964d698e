/*
 * Checks what the quest banner, the quests popup and a hold-to-open quest panel put on screen
 * during a battle: texts, order, place and timing. The fixture starts one level with three quests,
 * and the tests reach them by slot through the current level. Most banner tests first set a
 * quest's state by hand and then tell the notifier, since a quest that is still open gets no
 * banner. Time moves through the driver's waits and steps, so each check on a banner belongs to
 * the moment its preceding wait has reached.
 */
#include <set>

#include "arena.h"
#include "battle/actors/enemy.h"
#include "battle/actors/enemy_base.h"
#include "battle/battle.h"
#include "battle/quests/quest_notifier.h"
#include "battle/quests/quest_presenter.h"
#include "battle/quests/quests_presenter.h"
#include "board/tile_generator.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/core/utils_input.h"
#include "model/level.h"
#include "model/monster.h"
#include "model/quest.h"
#include "model/quest_states.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace test {
namespace {

using namespace game;

// The order fixes the slots the tests rely on: 0 is the win, 1 the red stones, 2 the blue ban.
// Code that asks slot 1 or 2 for its typed state depends on it. The 1000 health outlasts a short
// chain, so the battle goes on behind the banner.
constexpr char Quests[] =
    "waves: [[{monster: 1, health: 1000}]]\n"
    "quests: [CompleteLevelQuest, {DestroyStoneColorQuest: {Color: Red, Amount: 30}},"
    " {NeverUseStoneColorQuest: {Color: Blue}}]";

class QuestScreens : public Arena {
 protected:
  void SetUp() override { Start("r r r r r", Quests); }

  static model::Quest& TheQuest(int slot) { return *GameManager::CurrentLevel()->Quests.at(slot); }
  static model::Shared<model::Quest> Shared(int slot) { return GameManager::CurrentLevel()->Quests.at(slot); }
  static QuestNotifier& Notifier() { return *GameManager::PopupManager()->questNotifier; }
  static std::string BannerText() { return Notifier().Host().GetInChildren<engine::Label>()->Text(); }
  // Writes the loss straight into the state, which announces nothing, so a test that wants a
  // banner must call QuestFailed afterwards. It suits slot 2, the one quest here whose state is of
  // this type.
  static void Fail(int slot) { TheQuest(slot).StateAs<model::NeverUseStoneColorQuestState>()->lost = true; }

  /// The texts of the lines of a popup's quests, in order.
  static std::vector<std::string> Lines(const PopupView& popup) {
    std::vector<std::string> texts;
    for (const auto& line : popup.Host().GetAllInChildren<QuestPresenter>())
      texts.push_back(line->Host().GetInChildren<engine::Label>()->Text());
    return texts;
  }
};

// Slot 0 is complete and told first, yet the first text expected is slot 1's, because the win
// itself is passed over. The states are set before the notifier is told.
TEST_F(QuestScreens, TheBannerShowsEachInTheOrderToldAndLeavesTheWinToTheWinPopup) {
  TheQuest(0).ForceComplete();
  TheQuest(1).ForceComplete();
  Fail(2);
  Notifier().QuestCompleted(Shared(0));
  Notifier().QuestCompleted(Shared(1));
  Notifier().QuestFailed(Shared(2));
  ASSERT_TRUE(Notifier().IsPlaying());
  EXPECT_EQ(BannerText(), TheQuest(1).GetDescription(false));

  driver::Wait(1.75f);
  ASSERT_TRUE(Notifier().IsPlaying());
  EXPECT_EQ(BannerText(), TheQuest(2).GetDescription(false));
  // At 3.7 seconds in all, both banners have had their time and nothing is left waiting.
  driver::Wait(1.95f);
  EXPECT_FALSE(Notifier().IsPlaying());
}

TEST_F(QuestScreens, ATapOnTheBannerShowsTheNextAtOnceAndAnOpenQuestGetsNone) {
  TheQuest(1).ForceComplete();
  Fail(2);
  Notifier().QuestCompleted(Shared(1));
  // Slot 0 is still open here, told between two finished quests to show that it neither gets a
  // banner nor holds up the one after it.
  Notifier().QuestCompleted(Shared(0));
  Notifier().QuestFailed(Shared(2));
  // Long enough for the banner to be there to tap, and well short of the 1.75 seconds after which
  // the first test looks for the second text, so the change is owed to the tap.
  driver::Wait(0.6f);
  driver::TapAt(driver::CenterOf(Notifier().Host()));
  driver::Step();
  // The open one was passed over, with an error in the log.
  ASSERT_TRUE(Notifier().IsPlaying());
  EXPECT_EQ(BannerText(), TheQuest(2).GetDescription(false));
}

TEST_F(QuestScreens, TheBannerHidesNoneOfTheEnemysNameHealthAndTurnsNorThePauseButton) {
  const auto pause = driver::Find("Bar/Pause");
  ASSERT_NE(pause, nullptr);
  TheQuest(1).ForceComplete();
  Notifier().QuestCompleted(Shared(1));
  driver::Wait(0.6f);
  ASSERT_TRUE(Notifier().IsPlaying());
  const engine::Box banner = driver::ScreenBoxOf(Notifier().Host());
  const EnemyBase& enemy = *GameManager::Battle()->GetCurrentEnemy()->Host().GetInChildren<EnemyBase>();
  for (const engine::Object* shown :
       {&enemy.nameLabel->Host(), &enemy.healthBarCG->Host(), &enemy.textTurnBG->Host(), &enemy.textTurn->Host()}) {
    // A hidden piece would pass the overlap check without proving anything, so it must be visible
    // first.
    ASSERT_TRUE(driver::IsVisible(*shown)) << shown->Name();
    EXPECT_TRUE(driver::ScreenBoxOf(*shown).Intersection(banner).IsEmpty())
        << shown->Name() << " lies under the banner";
  }
  EXPECT_TRUE(driver::IsReachable(*pause));
}

// A short quest's banner is not a long strip of paper around a few words: it holds its star and text with a margin.
TEST_F(QuestScreens, TheBannerIsAsWideAsItsTextNeeds) {
  for (const int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    if (slot == 1) {
      TheQuest(1).ForceComplete();
      Notifier().QuestCompleted(Shared(1));
    } else {
      Fail(2);
      Notifier().QuestFailed(Shared(2));
    }
    driver::Wait(0.6f);
    ASSERT_TRUE(Notifier().IsPlaying());
    const engine::Label& text = *Notifier().Host().GetInChildren<engine::Label>();
    const engine::Box banner = driver::ScreenBoxOf(Notifier().Host());
    // The ink is measured in the label's own units and the banner in screen units, so it is scaled
    // by the label's width on screen over its own width. Ink of 200 in a label 400 wide that
    // covers 300 on screen gives 200 * 300 / 400 = 150.
    const float textWidth =
        text.InkBounds().Size().x * driver::ScreenBoxOf(text.Host()).Size().x / text.Rect().Size().x;
    EXPECT_GT(textWidth, 0);
    // Beside the text, room for the star and the margins: less than two of the banner's heights.
    EXPECT_LT(banner.Size().x - textWidth, 2 * banner.Size().y) << "the banner runs on past its text";
    EXPECT_GE(banner.Size().x, textWidth) << "the text is wider than its banner";
    // The first banner must be gone before the next slot is told, or the second round would
    // measure the wrong text.
    driver::Wait(2);
    ASSERT_FALSE(Notifier().IsPlaying());
  }
}

// The boss's win shows the dragon's card while the last quests are still told
TEST_F(QuestScreens, OverTheCardOfAWinTheBannerHidesNeitherTheHeadingNorTheCard) {
  for (const int width : {440, 540, 720}) {
    SCOPED_TRACE(width);
    engine::Screen::SetSize(width, 960);
    // Monster 500 is the dragon of island 1, by the rule of 499 plus the island's number that the
    // authored quests follow.
    const auto monster = std::make_shared<model::Monster>(GameManager::MonsterWithID(500));
    const engine::Ref<PopupView> popup =
        GameManager::PopupManager()->PresentCardDiscoveredPopup(monster, *GameManager::GetLevel(8), {});
    TheQuest(1).ForceComplete();
    Notifier().QuestCompleted(Shared(1));
    driver::Wait(0.6f);
    ASSERT_TRUE(Notifier().IsPlaying());
    EXPECT_TRUE(driver::IsReachable(Notifier().Host())) << "the banner still takes its tap";
    // Frame by frame until the banner has gone up: the heading comes in once the card has turned
    std::set<std::string> covered;
    int frames = 0;
    // The limit of 600 frames keeps a banner that stays up from hanging the test; the check after
    // the dismissal then reports it.
    while (Notifier().IsPlaying() && ++frames < 600) {
      const engine::Box banner = driver::ScreenBoxOf(Notifier().Host());
      for (const char* shown : {"Head/Headline", "Monster"}) {
        // Looked up anew each frame, as a piece may be missing or hidden at first and must count
        // from the frame it shows.
        const engine::Ref<engine::Object> piece = popup->ContentView->Find(shown);
        if (piece && driver::IsVisible(*piece) && !driver::ScreenBoxOf(*piece).Intersection(banner).IsEmpty())
          covered.insert(shown);
      }
      driver::Step();
    }
    EXPECT_THAT(covered, testing::IsEmpty());
    GameManager::PopupManager()->DismissAllPopups();
    driver::Wait(2);
    ASSERT_FALSE(Notifier().IsPlaying());
  }
}

TEST_F(QuestScreens, TheBattleAnnouncesAQuestAsItFails) {
  for (int x = 0; x < 3; ++x) {
    Tile& tile = *GameManager::Board()->GetTile(x, 0);
    // The old stone goes at once, so that the tile is free when the blue one is made. Three blues
    // in the bottom row then give a chain that breaks slot 2's ban, and the battle itself has to
    // tell the notifier.
    tile.stone->Host().DestroyImmediately();
    TileGenerator::NewStone(tile, StoneType::Normal, StoneColor::Blue, StoneColor::Blue);
  }
  Release(3);
  ASSERT_TRUE(driver::StepUntil([] { return Notifier().IsPlaying(); }, 3));
  EXPECT_EQ(BannerText(), TheQuest(2).GetDescription(false));
}

TEST_F(QuestScreens, TheQuestsPopupFollowsTheProgressEverySecond) {
  TheQuest(0).ForceComplete();
  Fail(2);
  const auto popup = GameManager::PopupManager()->PresentQuestsPopup(GameManager::CurrentLevel()->Quests, true, false);
  driver::Step();
  const auto lines = popup->Host().GetAllInChildren<QuestPresenter>();
  ASSERT_EQ(lines.size(), 3u);
  // One line for each state: a completed quest shows its text without progress, an open one with
  // it, and a failed one is struck through.
  EXPECT_EQ(Lines(*popup), (std::vector<std::string>{TheQuest(0).GetDescription(false), TheQuest(1).Description(),
                                                     "<s>" + TheQuest(2).GetDescription(false) + "</s>"}));
  const auto star = [&](int line) { return lines[line]->Host().GetInChildren<engine::Image>()->GetSprite().Name(); };
  EXPECT_EQ(star(0), "icon-star");
  EXPECT_EQ(star(1), "icon-star-empty");
  EXPECT_EQ(lines[2]->Host().GetInChildren<engine::Label>()->GetColor(), QuestPresenter::failedTextColor);

  TheQuest(1).StateAs<model::DestroyStoneColorQuestState>()->currentAmount = 7;
  // Read after the amount is set but before time passes, so it still holds the old text. Setting
  // the state sends no announcement; the line can change just by the popup reading the quest
  // again, which 1.1 seconds allow for.
  const std::string before = Lines(*popup)[1];
  driver::Wait(1.1f);
  EXPECT_NE(Lines(*popup)[1], before);
  EXPECT_EQ(Lines(*popup)[1], TheQuest(1).Description());
}

TEST_F(QuestScreens, PresentingAgainAddsLinesAfterThoseShownBefore) {
  const auto popup = GameManager::PopupManager()->PresentQuestsPopup(GameManager::CurrentLevel()->Quests, false, false);
  const auto before = Lines(*popup);
  popup->Host().GetInChildren<QuestsPresenter>()->PresentQuests({Shared(1)}, false);
  driver::Step(2);
  auto expected = before;
  // Slot 1 now stands twice in the list: presenting adds lines and neither replaces nor merges
  // them.
  expected.push_back(TheQuest(1).GetDescription(false));
  EXPECT_EQ(Lines(*popup), expected);
}

TEST_F(QuestScreens, APanelHeldOpenShowsTheQuestsAndKeepsTheBoardStill) {
  AddContent("templates/test/held_quests", R"(
HeldQuests:
  extends: _Canvas
  children:
    Panel:
      rect: fill
      QuestsPresenter: {lineTemplate: QuestLine, questSeparatorTemplate: QuestSeparator, contentView: Scroll/Lines,
                        container: Scroll, scroll: Scroll, holdButton: Hold}
      children:
        Hold: {rect: {anchor: top-left, size: [120, 80]}, Image: {sprite: paper}, HoldButton: {}}
        Scroll:
          rect: {anchor: top, at: [0, -100], size: [360, 300]}
          CanvasGroup: {}
          Image: {sprite: paper}
          children: {Lines: {rect: fill, ColumnLayout: {}}}
)");
  engine::Object& held = engine::Templates::Get("HeldQuests").Instantiate(nullptr);
  const auto panel = held.GetInChildren<QuestsPresenter>();
  panel->PresentQuests(GameManager::CurrentLevel()->Quests, false);
  driver::Step();
  const auto fade = held.GetInChildren<engine::CanvasGroup>();
  engine::Object& scroll = fade->Host();
  EXPECT_EQ(fade->Alpha(), 0);

  // Pressed without a release, so the button stays held through the wait while the panel opens.
  driver::Press(driver::CenterOf(*driver::Find("Hold")));
  driver::Wait(0.3f);
  EXPECT_FALSE(Utils::InputEnabled());
  EXPECT_EQ(fade->Alpha(), 1);
  EXPECT_EQ(scroll.Rect().SizeDelta(), engine::Vec2(360, 300));

  driver::Release();
  driver::Wait(0.3f);
  EXPECT_TRUE(Utils::InputEnabled());
  EXPECT_EQ(fade->Alpha(), 0);
  // Closed, the panel keeps its width and shrinks to a height of 100, from the 300 that the
  // template gives it and that it has while held.
  EXPECT_EQ(scroll.Rect().SizeDelta(), engine::Vec2(360, 100));
}

}  // namespace
}  // namespace test
