/*
 * Opens the level-selection, quest-list and quit popups in a running game, taps through them and
 * checks what they show, answer and leave behind. Each test puts the player, the streak or a
 * copied LevelInfo into the wanted state before it presents the popup, because what the popup
 * offers depends on that state at opening. Answers reach the fixture's vector through Record(), so
 * its content gives both the value and the number of calls. A popup handle that has turned false
 * means that the popup is gone.
 */
#include "battle/boosters/booster_manager.h"
#include "engine/core/clock.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/monster_wave_presenter.h"
#include "model/booster.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "popup_test.h"
#include "store/popups/energy_shop_popup_content_view.h"
#include "ui/buttons/title_popup_button.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelPopups : public PopupTest {
 protected:
  static const LevelInfo& Level(int id) { return *GameManager::GetLevel(id); }
  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

  // The returned handle tests false when the level is locked and nothing was opened, and turns
  // false later once the popup has closed, so tests use it for both questions.
  PopupManager::Popup Select(int id) { return Popups().PresentSelectLevelPopup(Level(id), nullptr, Record()); }
};

TEST_F(LevelPopups, ALockedLevelOpensNothing) {
  EXPECT_FALSE(Select(8));
  Step();
  EXPECT_FALSE(Popups().IsPopupOpen());
  EXPECT_TRUE(driver::Find("Not open yet! Clear the way to it first."));
}

TEST_F(LevelPopups, OnlyTheCloseButtonAnswersAndDropsTheChosenBoosters) {
  BoosterManager& boosters = *GameManager::BoosterManager();
  // One booster is made active by hand so that a kept choice can be told from a dropped one: the
  // touch outside must leave the size at 1, the close button must empty the list.
  boosters.ActiveBoosters = {std::make_shared<model::Booster>(GameManager::BoosterWithID(1))};
  Select(1);
  CloseBy("outside");
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(Popups().IsPopupOpen());
  EXPECT_EQ(boosters.ActiveBoosters.size(), 1u);

  Select(1);
  CloseBy("CloseButton");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(boosters.ActiveBoosters, IsEmpty());
}

TEST_F(LevelPopups, PlayGoesByTheEnergyThatWasThereAtOpening) {
  Select(1);
  // The energy is drained only after the popup is open. A true answer therefore shows that the
  // button goes by the amount at opening and not by the current one.
  Manager().SubtractEnergy(Player().CurrentEnergy());
  CloseBy("PlayButton");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(Popups().IsPopupOpen());
}

TEST_F(LevelPopups, WithoutEnergyPlayPointsToTheEnergyShop) {
  Manager().SubtractEnergy(Player().CurrentEnergy());
  const auto popup = Select(1);
  // With no energy at opening, this tap records no answer and puts a question on top. The level
  // popup has to live on below it until the way to the shop is chosen, and then both go.
  CloseBy("PlayButton");
  EXPECT_TRUE(popup) << "it waits under the question";
  CloseBy("ShopGoButton");
  EXPECT_FALSE(popup);
  EXPECT_TRUE(Popups().Host().GetInChildren<EnergyShopPopupContentView>());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(LevelPopups, AWinStreakPlaysFromTheButtonOfItsLevel) {
  for (const auto& [level, button] : std::vector<std::pair<int, std::string>>{
           {0, "PlayPopupButton"}, {2, "WinStreakPopupButton2"}, {3, "WinStreakPopupButton3"}}) {
    Player().WinStreakLevel = level;
    // A start one minute ago and an expiry one full duration after it place the present inside the
    // streak, as long as that duration is longer than 60 seconds.
    Player().WinStreakStartTime = Clock::UtcNow().AddSeconds(-60);
    Player().WinStreakExpireTime = Player().WinStreakStartTime.AddSeconds(Config::WinStreakDurationSeconds);
    const auto popup = Select(1);
    Step();
    const auto play = popup->Host().GetInChildren<NewTitlePopupButton>();
    EXPECT_EQ(play->Host().Find("Flame") != nullptr, level > 0) << level;
    // The sprite is compared with that of the template named in the table, so new artwork in the
    // template does not break the test.
    EXPECT_EQ(play->button->TargetImage()->GetSprite(), engine::Templates::Get(button).Get<Image>()->GetSprite())
        << level;
    popup->Dismiss();
    Step();
  }
}

TEST_F(LevelPopups, AWonRewardGivesWayToTheIslandsPouch) {
  Manager().GetLevelOrNew(Level(1), false)->ClaimedReward = true;
  const auto popup = Select(1);
  Step();
  EXPECT_EQ(popup->ContentView->Find("Reward/Chest/Name")->Get<Label>()->Text(),
            StringExtensions::LocalizedString(GameManager::ChestWithID(Config::FirstPouchChestID)->name));
}

TEST_F(LevelPopups, APreviewShowsTheWavesThatCanBeSeen) {
  const auto count = [](int waves) {
    // Works on a copy, since Level returns a const reference to the game's own record.
    LevelInfo level = Level(1);
    level.num_waves = waves;
    level.waves.resize(waves, level.waves[0]);
    // This follows the resize, so only the first wave gets monster 30 and the copies keep the
    // original one. The expected cards are one fewer than the waves: 2 for 3, and 3 for 4.
    level.waves[0].enemies[0].monsterID = 30;
    const auto popup = Popups().PresentSelectLevelPopup(level, nullptr, {});
    Step();
    const auto content = popup->ContentView;
    const auto cards = content->Find("Waves/Cards")->ChildCount();
    const bool arrows = content->Find("Waves/Left")->IsActive() && content->Find("Waves/Right")->IsActive();
    popup->Dismiss();
    return std::pair(cards, arrows);
  };
  EXPECT_EQ(count(3), std::pair(2, false));
  EXPECT_EQ(count(4), std::pair(3, true));
}

TEST_F(LevelPopups, AWaveNameLiesBelowTheFacesOfItsMonsters) {
  LevelInfo level = Level(1);
  level.num_waves = 2;
  level.waves.resize(2, level.waves[0]);
  level.waves[1].enemies.resize(2, level.waves[1].enemies[0]);
  // The count is stored apart from the vector, so it has to be raised together with it, as
  // num_waves is above.
  level.waves[1].num_enemies = 2;
  level.waves[1].enemies[1].monsterID = 5;
  const auto popup = Popups().PresentSelectLevelPopup(level, nullptr, {});
  Wait(1);
  const auto cards = popup->ContentView->GetAllInChildren<MonsterWavePresenter>();
  ASSERT_EQ(cards.size(), 2u);
  // A card for each wave, with a bust for each of its monsters.
  const std::vector<std::vector<std::string>> busts = {{"Portrait"}, {"Back", "Portrait"}};
  for (std::size_t wave = 0; wave < cards.size(); ++wave) {
    const Box name = driver::ScreenBoxOf(cards[wave]->nameLabel->Host());
    for (const std::string& bust : busts[wave]) {
      const auto icon = cards[wave]->Host().Find(bust);
      ASSERT_TRUE(icon && driver::IsVisible(*icon)) << "wave " << wave << " shows no " << bust;
      // Screen points run upwards; what lies in the lowest eighth of a bust is its chest, not its face.
      const Box face = driver::ScreenBoxOf(*icon);
      // For a bust reaching from 400 to 480, an eighth of its height is 10, so the name may reach
      // up to 410.
      EXPECT_LE(name.max.y, face.min.y + face.Size().y / 8) << "wave " << wave << ": " << bust;
    }
  }
}

TEST_F(LevelPopups, AQuestListThatMustBeAcceptedHasAnOkButtonAndStaysOnATouchOutside) {
  const auto level = Manager().GetLevelOrNew(Level(1), false);
  for (const bool forced : {true, false}) {
    const auto popup = Popups().PresentQuestsPopup(level->Quests, false, forced);
    CloseBy("outside");
    EXPECT_EQ(static_cast<bool>(popup), forced);
    // Only the forced list is still open here. The other one has already closed at the touch
    // outside, so there is no button left to tap.
    if (forced) CloseBy("OkButton");
    EXPECT_FALSE(popup);
  }
}

TEST_F(LevelPopups, TheQuitQuestionAnswersOnce) {
  for (const auto& [way, expected] :
       std::vector<std::pair<std::string, bool>>{{"YesButton", true}, {"NoButton", false}, {"CloseButton", false}}) {
    // Emptied in each round, so that the single expected element also proves that the touch
    // outside gave no answer of its own.
    answers.clear();
    Popups().PresentQuitGameplayPopup(Record());
    EXPECT_FALSE(driver::Find("QuitLevelContent/Level")) << "outside a level";
    CloseBy("outside");
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
  }
}

}  // namespace
}  // namespace test
