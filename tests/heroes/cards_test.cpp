/*
 * Checks what the cards and panels of heroes and items show for given model data. The fixture
 * starts the game, since templates are instantiated under its main canvas and heroes and items
 * come from its manager. Each test then makes presenters from templates, hands them a model object
 * through a Present method, and reads the labels, images and active flags that result. Most tests
 * present several things on one presenter, so they also check that nothing of the previous one is
 * left behind.
 */
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game_support/game_support.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "heroes/cards/labeled_image.h"
#include "model/card_interfaces.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "ui/widgets/progress_bar.h"

namespace game {
namespace {

using engine::Ref;
using test::Step;

/// Stats as a test writes them.
struct Stats : model::IAttributeContainer {
  int health = 0;
  int healthBonus = 0;
  float crit = 0;
  float critBonus = 0;
  int attack = 0;

  // Overrides just the values the tests vary. The others come from the interface's own bodies,
  // without which this type could not be created.
  int HealthBase() const override { return health; }
  int HealthBonus() const override { return healthBonus; }
  float CritBase() const override { return crit; }
  float CritBonus() const override { return critBonus; }
  int AttackPowerBase() const override { return attack; }
};

Stats Of(int health, int healthBonus, float crit, float critBonus, int attack = 0) {
  Stats stats;
  stats.health = health;
  stats.healthBonus = healthBonus;
  stats.crit = crit;
  stats.critBonus = critBonus;
  stats.attack = attack;
  return stats;
}

class Cards : public testing::Test {
 protected:
  template <class T>
  static Ref<T> Make(const char* name) {
    return engine::Templates::Get(name).Instantiate(GameManager::MainCanvas()).template Get<T>();
  }

  static std::string Text(const Ref<LabeledImage>& cell) { return cell->label->Text(); }

  // Adds a card of the hero to the player and then assigns the level directly, so no upgrade is
  // paid for or played.
  static model::Shared<model::Hero> HeroAt(int id, int level) {
    const auto hero = GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
    hero->Level = level;
    return hero;
  }

  Cards() { test::StartGame(); }
};

TEST_F(Cards, StatsReadAsValuesOrGainsWithTheirBonuses) {
  const Ref<AttributePresenter> panel = Make<AttributePresenter>("HeroStats");
  // Turns off the colour of a separate bonus. A collapsed sum that contains a bonus is coloured
  // all the same, as the third case shows.
  panel->colorizeBonusValues = false;
  struct Case {
    Stats stats;
    bool collapse;
    const char* health;
    const char* crit;
  };
  // Uncollapsed, base and bonus stand apart: 20 and 5 read "20 +5". Collapsed, they are added up
  // to 25 inside a colour tag, but a crit of 0.125 without a bonus stays plain. Crit values are
  // fractions shown as percentages with no needless decimals: 0.05 is "5%" and 0.0345 is "3.45%".
  // A stat with neither base nor bonus shows a sign instead of 0.
  for (const Case& row :
       {Case{Of(25, 0, 0.05f, 0), false, "25", "5%"}, Case{Of(20, 5, 0.05f, 0.025f), false, "20 +5", "5% +2.5%"},
        Case{Of(20, 5, 0.125f, 0), true, "<color=#6AC624FF>25</color>", "12.5%"},
        Case{Of(20, 0, 0.0345f, 0.0125f), false, "20", "3.45% +1.25%"},
        Case{Of(0, 0, 0, 0), false, "\xE2\x80\x94", "\xE2\x80\x94"}}) {
    panel->collapseValues = row.collapse;
    panel->PresentAttributeContainer(&row.stats);
    EXPECT_EQ(Text(panel->healthLabeledImage), row.health);
    // The crit value is read from energyLabeledImage, since that is the cell the panel shows it
    // in.
    EXPECT_EQ(Text(panel->energyLabeledImage), row.crit);
  }

  // An item's values are gains; without zeros its empty cells go.
  const auto item = GameManager::PlayerManager()->AddItemCard(GameManager::ItemWithID(1), 1);
  panel->collapseValues = false;
  panel->showZeros = false;
  panel->PresentAttributeContainer(item.get());
  // Which stat the item raises depends on the game's content, so the cell to read is chosen by
  // whether it gives health.
  const Ref<LabeledImage> shown = item->HealthBase() ? panel->healthLabeledImage : panel->attackPowerLabeledImage;
  EXPECT_EQ(Text(shown).front(), '+');
  // Fails only if the cell is active although the item has no healing power; an item that has some
  // may show it.
  EXPECT_FALSE(panel->healingPowerLabeledImage->Host().IsActive() && item->HealingPowerBase() == 0);

  // Without a container the whole panel goes, not just its cells.
  panel->PresentAttributeContainer(nullptr);
  EXPECT_FALSE(panel->Host().IsActive());
}

TEST_F(Cards, AnUpgradeTicksAttackAndThenHealth) {
  const Ref<AttributePresenter> panel = Make<AttributePresenter>("HeroStats");
  panel->colorizeBonusValues = false;
  const Stats stats = Of(200, 0, 0, 0, 100);
  std::vector<std::string> attack;
  std::vector<std::string> health;
  // Notes a text when it is not empty and differs from the last one, so frames between two ticks
  // add nothing.
  const auto note = [](std::vector<std::string>& seen, const std::string& text) {
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  };
  // Health starts at 200 and gains 3, attack starts at 100 and gains 25. Attack climbs by 2 nine
  // times to 118, and the tenth reading jumps to the exact 125 and adds the gain. Health needs
  // just three ticks of 1, as CalculateLoops(100, 3) confirms.
  const auto running = panel->PresentAttributeDelta(&stats, 200, 0, 100, 0, 3, 0, 25, 0, true);
  while (running.IsRunning()) {
    note(attack, Text(panel->attackPowerLabeledImage));
    note(health, Text(panel->healthLabeledImage));
    Step();
  }
  // The last text can be set in the very step that ends the run, after which the loop no longer
  // looks, so it is read once more.
  note(health, Text(panel->healthLabeledImage));
  EXPECT_THAT(attack, testing::ElementsAre("102", "104", "106", "108", "110", "112", "114", "116", "118", "125 +25"));
  EXPECT_THAT(health, testing::ElementsAre("201", "202", "203 +3"));
  EXPECT_EQ(AttributePresenter::CalculateLoops(100, 3), 3);
}

TEST_F(Cards, TheLevelTrackLeavesASlotForEachEvolution) {
  const Ref<HeroPresenter> card = engine::Templates::Get("HeroDetailsContent")
                                      .Instantiate(GameManager::MainCanvas())
                                      .Find("Card")
                                      ->Get<HeroPresenter>();
  // The track has 17 slots for 15 levels and two evolutions. Level 5 fills 5 slots, but level 6
  // fills 7, because the first evolution's slot lies between them; from level 10 on both are
  // counted, so 10 fills 12 and 15 fills all 17. Level 15 has to stay last, as the checks after
  // the loop rely on it.
  for (const auto& [level, slots, rank] :
       {std::tuple{1, 1, 0}, {4, 4, 0}, {5, 5, 1}, {6, 7, 1}, {10, 12, 2}, {14, 16, 2}, {15, 17, 2}}) {
    card->PresentHero(HeroAt(5, level), true, false);
    EXPECT_FLOAT_EQ(card->levelBar->FillAmount(), static_cast<float>(slots) / 17) << "level " << level;
    const engine::Object& figures = *card->popup->_heroFather;
    // The figure just presented is the last child, and its name ends in the evolution rank.
    EXPECT_EQ(figures.Child(figures.ChildCount() - 1).Name(), "HeroModel5_" + std::to_string(rank));
  }
  // The last level has no cards to collect and no glow.
  EXPECT_FALSE(card->levelUpBar->Host().IsActive());
  for (const auto& glow : card->popup->_glowList) EXPECT_FALSE(glow->IsActive());
}

TEST_F(Cards, ALockedCardTellsNothingOfLevelsOrCards) {
  const Ref<HeroPresenter> card = Make<HeroPresenter>("HeroCard");
  const auto hero = HeroAt(2, 3);
  card->PresentHero(hero, true, false);
  EXPECT_EQ(card->levelLabel->Text(), "3");
  EXPECT_TRUE(card->newBadge->IsActive());
  EXPECT_EQ(card->material->hsbc.w, 0.5f);

  // The same hero on the same card, now not owned: the level text, badge, bar and icon of the
  // first call all have to be taken back.
  card->PresentHero(hero, false, false);
  EXPECT_EQ(card->levelLabel->Text(), "");
  EXPECT_FALSE(card->newBadge->IsActive() || card->levelUpBar->Host().IsActive() || card->levelIcon->Host().IsActive());
  EXPECT_TRUE(card->lockImage->Enabled());
  EXPECT_EQ(card->material->hsbc.w, 0);

  // Each card greys its own avatar.
  const Ref<HeroPresenter> other = Make<HeroPresenter>("HeroCard");
  // Presenting an owned hero on a second card would raise the first card's value from 0 to 0.5 if
  // the two shared one material.
  other->PresentHero(hero, true, false);
  EXPECT_EQ(card->material->hsbc.w, 0);
}

TEST_F(Cards, AnItemNotYetFoundIsFadedUnderALockAsAHeroNotYetFoundIs) {
  const Ref<HeroPresenter> hero = Make<HeroPresenter>("HeroCard");
  // Serves as the measure: the item's faded alphas are compared with those of a locked hero card,
  // not with fixed numbers, so the two kinds of card cannot drift apart.
  hero->PresentHero(HeroAt(2, 1), false, false);
  const Ref<ItemPresenter> card = Make<ItemPresenter>("ItemCard");
  const auto item = model::Make<model::Item>(GameManager::ItemWithID(4));
  ASSERT_TRUE(card->lockImage);
  // With an empty list the loop over the images below would check nothing and still pass.
  ASSERT_FALSE(card->fadedWhileLocked.empty());
  // A card of the grid is shown owned, then not yet found, then owned again.
  for (const bool owned : {true, false, true}) {
    if (owned) {
      card->PresentItem(item);
    } else {
      card->PresentLockedItem(item);
    }
    EXPECT_EQ(card->lockImage->Enabled(), !owned);
    for (const Ref<engine::Image>& image : card->fadedWhileLocked) {
      EXPECT_FLOAT_EQ(image->GetColor().a, owned ? 1 : hero->backgroundImage->GetColor().a) << image->Host().Path();
    }
    EXPECT_FLOAT_EQ(card->icon->GetColor().a, owned ? 1 : hero->icon->GetColor().a);
  }
}

TEST_F(Cards, AnItemCardShowsTheHeroWhoWearsIt) {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const auto item = manager.AddItemCard(GameManager::ItemWithID(2), 1);
  const Ref<ItemPresenter> card = Make<ItemPresenter>("HeroEquipCard");
  const Ref<HeroPresenter> wearer = Make<HeroPresenter>("HeroCard");
  // Set before the first PresentItem, which shows or hides this card's container according to
  // whether the item is worn.
  card->parentHero = wearer;
  card->PresentItem(item);
  EXPECT_FALSE(wearer->containerSceneObject->IsActive()) << "an unequipped item";
  manager.EquipItemOnHeroEquip(item, GameManager::Player()->Team->MemberHeroes.front());
  card->PresentItem(item);
  EXPECT_TRUE(wearer->containerSceneObject->IsActive());
  // The item is still equipped here, so the lock alone hides its wearer.
  card->PresentLockedItem(item);
  EXPECT_FALSE(wearer->containerSceneObject->IsActive()) << "a locked card shows no hero";
  // Without an item the card hides its own container as well.
  card->PresentItem(nullptr);
  EXPECT_FALSE(card->containerSceneObject->IsActive());
}

}  // namespace
}  // namespace game
