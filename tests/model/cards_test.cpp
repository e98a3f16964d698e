/*
 * Checks the rules by which teams and cards rise, on the model and without tapping through menus:
 * experience, the needs of each level, the names of rarities, the count of new cards, and what a
 * team level or a slain dragon brings. The fixture supplies the player, the manager and the saved
 * copy, and events are gathered in `heard` so that their order can be compared.
 */
#include "game_support/game_support.h"
#include "game_support/store_page.h"
#include "model/quality_ext.h"
#include "model_fixture.h"

namespace game::model {

namespace {

using CardsTest = ModelTest;
using testing::Contains;

TEST_F(CardsTest, ATeamRisesAtMostOneLevelPerGrantAndKeepsWhatIsLeft) {
  Team team("team");
  EXPECT_EQ(team.LastDamageMultiplier(), 1);
  // The first level takes 100 of the 400 points and leaves 300. A grant of 0 then still raises the
  // team, since the rest covers the next 250 and leaves 50, which is too little for a third rise.
  EXPECT_TRUE(team.GrantExperience(400));
  EXPECT_EQ(std::pair(team.Level, team.ExperiencePoints), std::pair(2, 300));
  EXPECT_TRUE(team.GrantExperience(0));
  EXPECT_EQ(std::pair(team.Level, team.ExperiencePoints), std::pair(3, 50));
  EXPECT_FALSE(team.GrantExperience(0));

  // At level 15 there is no next level. Points are still added, 50 + 1,000,000, but the team stays
  // where it is and its progress reads -1.
  team.Level = 15;
  EXPECT_FALSE(team.GrantExperience(1'000'000));
  EXPECT_EQ(std::pair(team.Level, team.ExperiencePoints), std::pair(15, 1'000'050));
  EXPECT_EQ(team.ProgressToNextLevel(), -1);
}

TEST_F(CardsTest, ACardsNeedsAndStonesFollowItsLevel) {
  Hero hero(GameManager::HeroWithID(1));
  // Each row holds what it takes to leave `level`: at level 1, two cards and 50 gold lead to level
  // 2. The stone is not a cost but the look at that level.
  const struct {
    int level, cards, gold, stones;
  } heroRows[] = {{1, 2, 50, 0},   {2, 10, 80, 0},    {4, 30, 210, 0},
                  {5, 40, 420, 1}, {10, 90, 4420, 2}, {14, 130, 32080, 2}};
  for (const auto& row : heroRows) {
    hero.Level = row.level;
    EXPECT_EQ(std::tuple(hero.RequiredCardsForNextLevel(), hero.RequiredGoldForNextLevel(), hero.GetStoneLevel()),
              std::tuple(row.cards, row.gold, row.stones))
        << row.level;
  }

  const auto rare = GameManager::ItemWithID(11);
  // The rest of the test depends on the item being rare, so a change in the item data stops it
  // here.
  ASSERT_EQ(rare->quality, Quality::Rare);
  Item item(rare);
  // 500 cards would cover every row of the hero table above. A rare item of this level asks for
  // 999999, so it still cannot rise.
  item.CollectedCards = 500;
  EXPECT_EQ(item.RequiredCardsForNextLevel(), 999999);
  EXPECT_FALSE(item.CanBeLeveledUp());
  EXPECT_EQ(item.GetRequiredCardsForLevel(2), 0);
}

TEST_F(CardsTest, RaritiesAreNamedExactly) {
  for (const auto [text, quality] : {std::pair("Common", Quality::Common),
                                     {"Legendary", Quality::Legendary},
                                     {"rare", Quality::Invalid},
                                     {"Invalid", Quality::Invalid},
                                     {"", Quality::Invalid}}) {
    EXPECT_EQ(QualityExt::FromString(text), quality) << text;
  }
  EXPECT_EQ(QualityExt::ToString(Quality::Epic), "Epic");
  // There is no word for Invalid, so the way back gives an empty optional and not a text.
  EXPECT_EQ(QualityExt::ToString(Quality::Invalid), std::nullopt);
}

TEST_F(CardsTest, NewCardsAreCountedBeforeThoseThatCanRise) {
  player->Heroes.clear();
  // Two cards are what level 1 asks for, so all seven heroes can rise. With the first five no
  // longer new, the answer is still 2: new cards hide the count of those that can rise.
  for (const int id : {1, 2, 3, 5, 6, 7, 8}) GiveHero(id, 2);
  for (int i = 0; i < 5; ++i) player->Heroes.at(i)->New = 0;
  const auto fresh = manager->GetNewHeroCount(false);
  EXPECT_EQ(std::pair(fresh.count, fresh.hasNew), std::pair(2, true));

  // The last two lose their mark and, with one card each, cannot rise either. Nothing is new any
  // more, so the other five are counted.
  for (int i = 5; i < 7; ++i) {
    player->Heroes.at(i)->New = 0;
    player->Heroes.at(i)->CollectedCards = 1;
  }
  const auto rising = manager->GetNewHeroCount(false);
  EXPECT_EQ(std::pair(rising.count, rising.hasNew), std::pair(5, false));
  player->Items.clear();
  const auto none = manager->GetNewItemCount();
  EXPECT_EQ(std::pair(none.count, none.hasNew), std::pair(0, false));
}

TEST_F(CardsTest, ATeamLevelBringsItsOffersDiamondsAndEnergy) {
  test::StorePage page;
  manager->OnDiamondAmountChanged.Listen(this,
                                         [this](Player&, int change) { heard.push_back(std::to_string(change)); });
  Hear(manager->OnTeamExperienceChanged, "experience");
  Hear(manager->OnEnergyChanged, "energy");
  const struct {
    int level;
    bool special, energyPack;
  } rows[] = {{3, true, false}, {6, true, true}, {7, false, false}, {8, false, true}};
  for (const auto& row : rows) {
    // Each row starts from the same state: no offers, one level below, no points, and energy
    // missing so that the refill can be seen.
    player->Offers.clear();
    player->Team->Level = row.level - 1;
    player->Team->ExperiencePoints = 0;
    manager->SubtractEnergy(3);
    // Cleared after the preparation, so that the energy taken above does not mix with the events
    // of the level.
    heard.clear();
    const test::AnalyticsCapture analytics;

    manager->GiveTeamExperience(player->Team->NextLevel().experience);
    EXPECT_EQ(player->Offers.contains(Config::InAppSpecial1), row.special) << row.level;
    EXPECT_EQ(player->Offers.contains(Config::InAppSpecialEnergyPack), row.energyPack) << row.level;
    EXPECT_EQ(player->CurrentEnergy(), player->CalculateMaxEnergy());
    // Ten diamonds come first, and energy is announced once before and once after the experience.
    EXPECT_THAT(heard, ElementsAre("10", "energy", "experience", "energy"));
    EXPECT_THAT(analytics.Events(), Contains("TeamLevelUpgrade {\"Level\":\"" + std::to_string(row.level) + "\"}"));
  }
}

TEST_F(CardsTest, ADragonCarriesItsWaveEnemyOnlyOnceItWasLookedUp) {
  const auto boss = GameManager::GetLevel(8);
  ASSERT_TRUE(boss);
  // The dragon is the last enemy of the last wave. Both places are found through the counters
  // num_waves and num_enemies, not through the sizes of the containers.
  const EnemyWave& lastWave = boss->waves.at(boss->num_waves - 1);
  const WaveEnemy& lastEnemy = lastWave.enemies.at(lastWave.num_enemies - 1);

  const auto dragon = manager->AwardDragonKill(*boss);
  ASSERT_TRUE(dragon);
  EXPECT_EQ(Saved()->Monsters.at(0)->waveEnemy, nullptr);

  // HealthBase looks up the wave's enemy and leaves it on the dragon. The award alone did not, so
  // the enemy reaches the saved copy only with the Save that follows.
  EXPECT_EQ(dragon->HealthBase(), dragon->Definition()->health + lastEnemy.healthOverride);
  manager->Save();
  const auto saved = Saved()->Monsters.at(0)->waveEnemy;
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, lastEnemy);
}

}  // namespace

}  // namespace game::model
