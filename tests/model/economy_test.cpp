/*
 * Checks the player manager's accounts: gold, energy, cards, offers, chests, boosters and daily
 * gifts. A test prepares the player through the fixture, calls the manager, and then compares the
 * player, the saved copy, the events in `heard` or the popups asked for. Time is moved with Pass
 * and not waited for. Many tables pick values on both sides of a step, so a changed rule shows in
 * the row it touches.
 */
#include "game_support/store_page.h"
#include "model_fixture.h"
#include "store/store_deal.h"

namespace game::model {

namespace {

using EconomyTest = ModelTest;

TEST_F(EconomyTest, GoldStopsAtItsCapAndIsSavedBeforeTheEvent) {
  player->Gold = Config::MaxGold - 9;
  std::vector<std::pair<int, int>> changes;
  // Reads the saved copy inside the listener. It already holds the new gold, which shows that
  // saving comes before the event.
  manager->OnGoldAmountChanged.Listen(this, [&](Player&, int change) { changes.emplace_back(change, Saved()->Gold); });
  // A negative amount raises no event, as the list ends with one entry. The largest int would
  // overflow if it were simply added to the balance; the grant is cut to the 9 that still fit, and
  // the event and the total earned both say 9.
  manager->AddGold(-5);
  manager->AddGold(std::numeric_limits<int>::max());
  EXPECT_THAT(changes, ElementsAre(std::pair(9, Config::MaxGold)));
  EXPECT_EQ(player->Analytics->TotalGoldEarned, 9);
}

TEST_F(EconomyTest, ANewHeroJoinsTheTeamOnlyWithANewColour) {
  Hear(manager->OnTeamMembersChanged, "team");
  Hear(manager->OnHeroListChanged, "list");
  Hear(manager->OnCardsAmountChanged, "cards");
  EXPECT_EQ(GiveHero(1, 3)->CollectedCards, 3);
  const auto reserve = GiveHero(2);
  GiveHero(2);
  // Hero 1 brings a new colour and gives the first three events. Hero 2 joins the list but not the
  // team, which gives two, and its second copy changes only the cards.
  EXPECT_THAT(heard, ElementsAre("team", "list", "cards", "list", "cards", "cards"));
  EXPECT_THAT(player->UnusedHeroes(), ElementsAre(reserve));

  const auto slot = player->Team->MemberHeroes.at(1);
  manager->EquipItemOnHeroEquip(GiveItem(1), slot);
  // Leaves the slot as it is. Had hero 4 been put in with false, item 1 would be gone, yet the
  // next check still finds it.
  manager->UseHeroOnHeroEquip(manager->HeroWithID(4), slot, false);
  // The last argument decides about the item in the slot: with true, hero 2 takes it over; with
  // false, hero 1 below ends up with none, shown as 0.
  manager->UseHeroOnHeroEquip(reserve, slot, true);
  EXPECT_EQ(std::pair(slot->HeroIdentifier, slot->EquippedItemIdentifier), std::pair(2, 1));
  manager->UseHeroOnHeroEquip(manager->HeroWithID(1), slot, false);
  EXPECT_EQ(std::pair(slot->HeroIdentifier, slot->EquippedItemIdentifier), std::pair(1, 0));
}

TEST_F(EconomyTest, UpgradesCostAndYieldByLevel) {
  const auto hero = GiveHero(4, 999);
  const struct {
    int level, cards, gold, experience;
  } rows[] = {{1, 2, 50, 20}, {2, 10, 80, 30}, {14, 130, 32080, 1900}};
  // A team at level 15 rises no further, so its points show exactly what each upgrade yields and
  // none are spent on a team level.
  player->Team->Level = 15;
  for (const auto& row : rows) {
    hero->Level = row.level;
    hero->CollectedCards = row.cards;
    player->Team->ExperiencePoints = 0;
    EXPECT_TRUE(hero->CanBeLeveledUp());
    EXPECT_EQ(hero->RequiredGoldForNextLevel(), row.gold);
    // Of the three upgrades only the first passes false, and a single popup is listed at the end:
    // true keeps the popup away.
    manager->LevelUpHero(hero, row.level > 1);
    EXPECT_EQ(std::tuple(hero->Level, hero->CollectedCards, player->Team->ExperiencePoints),
              std::tuple(row.level + 1, 0, row.experience));
  }
  EXPECT_FALSE(hero->HasNextLevel());
  EXPECT_THAT(popups.shown, ElementsAre("hero level"));
}

TEST_F(EconomyTest, AttackIsScaledInSinglePrecisionAndRaisedToEven) {
  // An odd 25 comes out as 26, the next even number. The team's level scales the value before that
  // step: 30 becomes 32 at level 2, and 100 becomes 114 at level 15.
  for (const auto [power, teamLevel, attack] : {std::array{25, 1, 26}, {30, 2, 32}, {100, 15, 114}}) {
    player->Team->Level = teamLevel;
    EXPECT_EQ(Hero(Make<HeroDefinition>(HeroDefinition{.levels = {{.attackPower = power}}})).AttackPowerBase(), attack);
  }
}

TEST_F(EconomyTest, ATeamRisesOneLevelAtATimeAndIsRewarded) {
  manager->SubtractEnergy(4);
  // Only one level is taken from the 400 points, for 100, and the other 300 wait for the next
  // grant. The rise also fills up the energy, to 12.
  manager->GiveTeamExperience(400);
  EXPECT_EQ(std::tuple(player->Team->Level, player->Team->ExperiencePoints, player->Diamonds, player->CurrentEnergy()),
            std::tuple(2, 300, 60, 12));
  EXPECT_TRUE(player->Offers.empty());

  manager->GiveSpecialOffer(100'000, StoreOfferReason::OfferService, 1.5f);
  EXPECT_EQ(player->Offers.at(Config::InAppSpecial1)->ReducedBy, "+50<size=60%>%</size>");
  // A grant of 0 is enough to set off the next rise, as 300 points are waiting. Level 3 brings the
  // offer that is already running: its time of 100,000 seconds stays, and the new reason is joined
  // to the old one.
  manager->GiveTeamExperience(0);
  const auto offer = Saved()->Offers.at(Config::InAppSpecial1);
  EXPECT_NEAR(offer->SecondsActive(), 100'000, 3);
  EXPECT_EQ(offer->Reason, StoreOfferReason::OfferService | StoreOfferReason::TeamExperience);
  EXPECT_EQ(std::pair(offer->RewardGems, offer->RewardChestID), std::pair(500, 8001));
}

TEST_F(EconomyTest, DealsReachTheStorePage) {
  test::StorePage page;
  manager->GiveGoldDeal(60, StoreOfferReason::OfferService, 1, 0.875f, PlayerManager::AllSlots);
  manager->GiveGemDeal(1, 60, StoreOfferReason::OfferService, 1.15f);
  // The gold deal goes to slots 0, 1 and 2, and the gem deal then takes slot 1. Slots 0 and 2 keep
  // sharing one deal.
  EXPECT_THAT(page.applied, ElementsAre(0, 1, 2, 1));
  EXPECT_EQ(page.deals[0], page.deals[2]);
  EXPECT_EQ(page.deals[0]->rewardFactor + page.deals[0]->priceFactor, "-12<size=60%>%</size>");
  EXPECT_EQ(page.deals[1]->rewardFactor + page.deals[1]->priceFactor, "+15<size=60%>%</size>");

  for (const auto [extraEnergy, gems] : {std::array{8, 600}, {16, 1000}}) {
    player->ExtraMaxEnergy = extraEnergy;
    manager->GiveSpecialOfferEnergyPack(60, StoreOfferReason::TeamExperience, 1);
    EXPECT_EQ(player->Offers.at(Config::InAppSpecialEnergyPack)->RewardGems, gems);
  }
}

TEST_F(EconomyTest, FusingCarriesHalfOfAllCardsOver) {
  const auto item = GiveItem(1);
  const auto sacrifice = GiveItem(2);
  // Cards spent on earlier levels count as well: at level 3 with 4 cards, the item passes on 7. At
  // level 1, 2 cards give nothing and 5 give 2, which fits one card held back and half of the
  // rest, rounded down.
  for (const auto [level, cards, carried] : {std::array{1, 2, 0}, {1, 5, 2}, {3, 4, 7}}) {
    sacrifice->Level = level;
    sacrifice->CollectedCards = cards;
    item->CollectedCards = 0;
    EXPECT_TRUE(sacrifice->IsFusable());
    manager->FuseItem(item, sacrifice);
    EXPECT_EQ(item->CollectedCards, carried);
    EXPECT_FALSE(sacrifice->IsFusable());
  }
}

TEST_F(EconomyTest, LevelsCostMoreOnLaterIslands) {
  // The cost does not follow the ID evenly: 16 and 19 both cost 3 while 24 costs 4, and from 41 to
  // 97 it grows by one only.
  for (const auto [id, cost] : {std::array{1, 1},
                                {3, 1},
                                {8, 2},
                                {16, 3},
                                {19, 3},
                                {24, 4},
                                {33, 5},
                                {41, 6},
                                {96, 7},
                                {97, 7},
                                {137, 8},
                                {144, 9}}) {
    EXPECT_EQ(PlayerManager::EnergyRequired(LevelWithID(id)), cost) << id;
  }
}

TEST_F(EconomyTest, EnergyComesBackOverTimeEvenWhenTheClockIsSetBack) {
  // This level costs nothing and the next one 4, so the table starts with 6 of 10 energy.
  manager->StartLevel(LevelWithID(10000));
  manager->StartLevel(LevelWithID(24));
  const struct {
    double passed;
    // One energy comes back every 600 seconds, so 1200 seconds bring two. Setting the clock back
    // by a day takes nothing away and starts a full wait of 600. At 10 the energy is full and the
    // wait is 0.
    int energy, wait;
  } rows[] = {{0.5, 6, 599}, {1200, 8, 599}, {-86400, 8, 600}, {600, 9, 600}, {600, 10, 0}};
  for (const auto& row : rows) {
    Pass(row.passed);
    EXPECT_NEAR(manager->GetTimeTillNextEnergy(), row.wait, 1);
    EXPECT_EQ(Saved()->CurrentEnergy(), row.energy);
  }
}

TEST_F(EconomyTest, EnergyPrizesAndInfiniteEnergy) {
  manager->SubtractEnergy(5);
  manager->AddEnergyDelayed(2, 7);
  Pass(7.5);
  // The wait has run since the energy was taken: 600 - 7.5, cut to 592. The delayed prize does not
  // restart it, and 5 + 2 gives the 7 below.
  EXPECT_EQ(manager->GetTimeTillNextEnergy(), 592);
  EXPECT_EQ(player->CurrentEnergy(), 7);

  manager->StartInfiniteEnergy(100);
  manager->StartLevel(LevelWithID(8));
  // While infinite energy runs, the energy reads full and a level takes nothing. After 100 seconds
  // the same level costs its 2 again.
  EXPECT_EQ(player->CurrentEnergy(), 10);
  Pass(100);
  manager->StartLevel(LevelWithID(8));
  EXPECT_EQ(player->CurrentEnergy(), 8);
}

TEST_F(EconomyTest, BattlesMoveTheDamageModifier) {
  const struct {
    float before;
    bool won;
    int lostHearts;
    // One lost heart in a win adds 0.05. With two lost hearts the result is 0.95 from 1.1 as well
    // as from 1, won or not, so it is set and not stepped. A defeat with one lost heart leaves 1
    // as it is.
    float after;
  } rows[] = {{1.05f, true, 1, 1.1f}, {1.1f, true, 2, 0.95f}, {1, false, 2, 0.95f}, {1, false, 1, 1}};
  for (const auto& row : rows) {
    player->DamageModifier = row.before;
    manager->BattlePlayed(row.won, row.lostHearts);
    EXPECT_EQ(player->DamageModifier, row.after);
  }
}

TEST_F(EconomyTest, ProgressOpensLevelsAndAwardsEachDragonOnce) {
  for (const int id : {5, 7, 10002}) Win(id);
  // Level 10002 does not count as progress, and the gap at 6 does no harm: the highest of the
  // ordinary levels is the last.
  EXPECT_EQ(manager->LastLevel()->ID, 7);
  EXPECT_TRUE(manager->IsLevelUnlocked(8));
  // Here unlocked means next in line: a level already won is not, and neither is one beyond the
  // next.
  EXPECT_FALSE(manager->IsLevelUnlocked(7));
  EXPECT_FALSE(manager->IsLevelUnlocked(9));

  EXPECT_FALSE(manager->AwardDragonKill(LevelWithID(7)));
  EXPECT_TRUE(manager->AwardDragonKill(LevelWithID(8))->WasDefeated());
  Win(8);
  EXPECT_FALSE(manager->AwardDragonKill(LevelWithID(8)));
  EXPECT_EQ(player->Monsters.size(), 1);
}

TEST_F(EconomyTest, TheKeyChestIsThatOfTheKeysAverageIsland) {
  // The average sum per key picks the chest, with halves going to the even number: 2.5 gives
  // island 2 and chest 5001, 3.5 gives island 4 and chest 5003. An average of 900 fits no island
  // and falls back to 5000. Of 13 keys, three stay and keep a sum of 6.
  for (const auto [keys, sum, chest, sumLeft] :
       {std::array{10, 10, 5000, 0}, {13, 30, 5001, 6}, {10, 25, 5001, 0}, {10, 35, 5003, 0}, {10, 9000, 5000, 0}}) {
    player->KeyChest->Keys = keys;
    player->KeyChest->Sum = sum;
    manager->OpenKeyChest();
    EXPECT_EQ(popups.shown.back(), "chest " + std::to_string(chest));
    EXPECT_EQ(std::pair(player->KeyChest->Keys, player->KeyChest->Sum), std::pair(keys - 10, sumLeft));
  }
  EXPECT_FALSE(manager->OpenKeyChest());
}

TEST_F(EconomyTest, AChestGrantsAllItsCardsAmongThoseOwned) {
  GiveHero(1);
  GiveItem(1);
  const auto chest = Make<ChestDefinition>(ChestDefinition{.gold = {101, 102},
                                                           .diamonds = {2, 3},
                                                           .commonCards = {10, 10},
                                                           .rareCards = {0, 5},
                                                           .diamondsPerc = 1,
                                                           .numCommonCards = 4,
                                                           .numRareCards = 1});
  for (int roll = 0; roll < 20; ++roll) {
    const auto result = *manager->OpenChestNow(chest, 1.5f, {0, 50});
    // 101 gold times 1.5 is 151.5, rounded to 152. As 102 would give 153, the upper end of the
    // gold range is never drawn. The 2 diamonds times 1.5, with a further 50 percent, are 4.5 and
    // become 5.
    EXPECT_EQ(std::pair(result.gold, result.gems), std::pair(152, 5));
    // Four common cards are asked for, but the player owns just two heroes and an item, so the ten
    // cards are shared among three picks. The rare range adds no pick.
    ASSERT_EQ(result.picks.size(), 3);
    for (const CardPick& pick : result.picks) EXPECT_GE(pick.amount, 2);
  }
  // Three cards were there before, and each of the 20 rolls hands out its ten in full: 203.
  EXPECT_EQ(player->Heroes[0]->CollectedCards + player->Heroes[1]->CollectedCards + player->Items[0]->CollectedCards,
            3 + 20 * 10);
  // A factor below 1 does not shrink the gold: half of 101 would be about 50, yet 111 is paid.
  EXPECT_EQ(manager->OpenChestNow(chest, 0.5f, {10, 10})->gold, 111);
}

TEST_F(EconomyTest, TheTutorialsChestAlwaysHoldsTheFirstHero) {
  for (const int id : {1, 7, 10, 13}) GiveHero(id);
  const auto chest =
      Make<ChestDefinition>(ChestDefinition{.identifier = 1, .commonCards = {4, 4}, .numCommonCards = 2});
  // The chest draws two kinds out of five heroes, so a fair draw would often miss hero 4. Twenty
  // rolls make such a miss all but certain to show.
  for (int roll = 0; roll < 20; ++roll) {
    const int before = manager->HeroWithID(4)->CollectedCards;
    manager->OpenChestNow(chest);
    EXPECT_GT(manager->HeroWithID(4)->CollectedCards, before);
  }
}

TEST_F(EconomyTest, AChestsEventsFollowItsPopup) {
  Hear(manager->OnChestOpening, "opening");
  Hear(manager->OnChestOpeningDone, "done");
  // Without a chest there is no popup and no event: the list of events below holds nothing from
  // this call.
  EXPECT_FALSE(manager->OpenChest(nullptr));
  EXPECT_FALSE(popups.willOpenPopup);
  manager->OpenChest(GameManager::ChestWithID(1000), {this, [this] { heard.push_back("dismissed"); }});
  // Plays the player closing the popup. The manager announces the end first, and the caller's own
  // callback runs last.
  popups.dismiss();
  EXPECT_THAT(heard, ElementsAre("opening", "done", "dismissed"));
}

TEST_F(EconomyTest, EveryFifthRenewalOfTheCardPacksBringsGold) {
  for (const int id : {1, 7}) GiveHero(id);
  for (int renewal = 2; renewal <= 13; ++renewal) {
    manager->ResetCardPacks();
    // An ID of -1 in the first place stands for gold instead of a card. It is expected at renewals
    // 3, 8 and 13.
    EXPECT_EQ(player->DailyCardIDs.at(0) == -1, renewal % 5 == 3) << renewal;
  }
  // The packs hold until the end of the day and have expired at midnight.
  EXPECT_FALSE(manager->CardPacksExpired(engine::DateTime(2026, 3, 2, 23, 59)));
  EXPECT_TRUE(manager->CardPacksExpired(engine::DateTime(2026, 3, 3)));
}

TEST_F(EconomyTest, TheLastBoosterServesEveryUseOfOneCall) {
  Hear(manager->OnConsumeBooster, "used");
  manager->OfferBooster({1, 1, 2});
  // The player owns two of booster 1 and one of booster 2. Booster 2 is used twice in this call
  // and both uses are served by the last one; booster 3 is not owned and raises no event, which
  // leaves three.
  manager->ConsumeBoosters({1, 2, 2, 3});
  EXPECT_THAT(Saved()->Boosters, ElementsAre(std::pair(1, 1)));
  EXPECT_EQ(heard.size(), 3);
  // Three counts set by the offer, one by the use, and one removal.
  EXPECT_EQ(Saved()->Boosters.Version(), 5);
}

TEST_F(EconomyTest, TheWheelGivesBoostersOnlyOnceTheyAreKnown) {
  using Prize = settings::SpinWheelReward::RewardType;
  Reward early({Prize::Booster, 2});
  // While boosters are unknown, the prize and its doubling are both paid in diamonds.
  manager->GiveReward(early);
  manager->DoubleReward(early);
  EXPECT_EQ(player->Diamonds, 70);

  // Winning level 9 makes the boosters known, so the same prize now adds two of them and no
  // diamonds.
  Win(9);
  Reward late({Prize::Booster, 2});
  manager->GiveReward(late);
  EXPECT_EQ(manager->PlayerBoosterCount(late.boosterDefinition->identifier), 2);
}

TEST_F(EconomyTest, SixDailyGiftsBringTheHeroAndThenAChest) {
  DailyLogin& login = *player->DailyLogin;
  for (const char* master : {"new hero", "chest 8000"}) {
    for (int gift = 0; gift < 6; ++gift) {
      // Read before the gift is opened: 0, 1, 1, 2, 2 and 2 over the six gifts. The minimum holds
      // back the last one, where (5 + 1) / 2 would be 3.
      EXPECT_EQ(login.TeethCollected, std::min((gift + 1) / 2, 2));
      // The gifts are opened from the last place to the first, so the order in which the player
      // picks them makes no difference.
      EXPECT_TRUE(login.OpenNextGift(5 - gift).reward);
      // The unlock time has not passed yet, so a second opening right away gives nothing.
      EXPECT_FALSE(login.OpenNextGift(0).reward);
      Pass(Config::DailyUnlockTimeInSeconds + 1);
    }
    // The sixth gift also brings the main prize, the hero in the first round and a chest in the
    // second, and the series starts again at 0.
    EXPECT_EQ(popups.shown.back(), master);
    EXPECT_EQ(login.GetNextIndex(), 0);
  }
  EXPECT_EQ(Saved()->Analytics->TotalDailyGiftClaimed, 12);
}

TEST_F(EconomyTest, ALateDailyGiftIsGrantedAndEndsTheSeries) {
  DailyLogin& login = *player->DailyLogin;
  EXPECT_FALSE(login.OpenNextGift(0).deadlineExpired);
  // One second past the deadline the gift is still paid, but the opening says that it was late and
  // the series goes back to its start.
  Pass(Config::DailyDeadlineInSeconds + 1);
  const auto opening = login.OpenNextGift(1);
  EXPECT_TRUE(opening.reward && opening.deadlineExpired);
  EXPECT_EQ(login.GetNextIndex(), 0);
  // Setting the clock far back must not lengthen the wait: it is held to one full unlock time.
  Pass(-1'000'000);
  EXPECT_NEAR(login.SecondsTillOpening(), Config::DailyUnlockTimeInSeconds, 1);
}

}  // namespace

}  // namespace game::model
