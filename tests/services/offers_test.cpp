/*
 * Follows offers from the local offer service through ZoVOziviva to the store page, where they
 * show up as deals on numbered packs. The tests announce an offer, move the clock and ask for an
 * update, since offers start and end when they are updated and not by themselves. They then look
 * at which packs were applied and which deals remain. The last test goes the other way and reads
 * what the game reports to the service.
 */
#include "engine/core/clock.h"
#include "game_support/store_page.h"
#include "platform/services/local/local_offer_service.h"
#include "services/offers/zovoziviva.h"
#include "services_fixture.h"
#include "store/products/card_pack.h"

namespace game {
namespace {

using model::StoreOfferReason;
using platform::LocalOfferService;
using Resource = OfferServiceResource;

class OffersTest : public ServicesTest {
 protected:
  static ZoVOziviva& Offers() { return ZoVOziviva::Instance(); }

  // The clock moves first, so that the frames and the update both see the new time. Zero seconds
  // is a useful value: it lets a fresh announcement through without ageing the offers.
  static void UpdateAfter(double seconds) {
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds));
    test::Step(2);
    Offers().UpdateInAppSpecialOffer();
  }

  static void Announce(const LocalOfferService::Offer& offer) {
    LocalOfferService::Instance().Announce(offer);
    UpdateAfter(0);
  }

  // The applied list grows until a test clears it, so it also shows that an announcement caused no
  // further call.
  test::StorePage page;
};

TEST_F(OffersTest, AnOfferBecomesADealAndEndsOnTime) {
  Start(R"({"offers": {"list": [{"id": "a", "product": "Gold Pack 2", "countFactor": 1.5, "priceFactor": 1.2}]}})");
  UpdateAfter(0);
  ASSERT_THAT(page.applied, ElementsAre(1));
  // A countFactor of 1.5 is shown as 50 percent more. The priceFactor of 1.2 gives no label at
  // all.
  EXPECT_THAT(page.deals[1]->rewardFactor, HasSubstr("+50"));
  EXPECT_EQ(page.deals[1]->priceFactor, "");
  EXPECT_EQ(page.deals[1]->Reason, StoreOfferReason::OfferService);

  // The offer names no duration. It still holds after 3597 seconds and is gone 3 seconds later, so
  // it lasts about an hour.
  UpdateAfter(3597);
  EXPECT_TRUE(page.deals[1]);
  UpdateAfter(3);
  EXPECT_FALSE(page.deals[1]);

  // The pack must be free for a new deal once the old one has ended.
  Announce({.id = "b", .product = "Gold Pack 2"});
  UpdateAfter(1);
  EXPECT_TRUE(page.deals[1]);
}

TEST_F(OffersTest, OnlyALongerOfferReplacesTheOneInForce) {
  Start();
  Announce({.id = "first", .product = "Gold", .lasts = 600});
  Announce({.id = "shorter", .product = "Gold", .lasts = 500});
  // "Gold" covers the three packs 0 to 2. The list still holds a single round, so the shorter
  // offer was not applied over the first.
  EXPECT_THAT(page.applied, ElementsAre(0, 1, 2));
  Announce({.id = "longer", .product = "Gold", .lasts = 700});
  ASSERT_EQ(Offers().GetActiveOffers(Resource::Gold).size(), 1);
  EXPECT_EQ(Offers().GetActiveOffers(Resource::Gold)[0].SpecialOffer.id, "longer");

  // 650 seconds is past the first offer's 600 but within the longer one's 700, so a deal that
  // still stands must be the replacement's.
  UpdateAfter(650);
  EXPECT_TRUE(page.deals[0]);
  page.applied.clear();
  Offers().RefreshOffers();
  EXPECT_THAT(page.applied, ElementsAre(0, 1, 2));
}

// Nothing is cleared between the announcements, so the one check at the end covers all five. Gold
// Pack 4 would come after the three packs that "Gold" reaches, one offer carries a price factor
// alone, and the last has no time to run.
TEST_F(OffersTest, SomeOffersChangeNothing) {
  Start();
  Announce({.product = "Gold Pack 4", .countFactor = 2, .lasts = 60});
  Announce({.product = Config::InAppItem2, .priceFactor = 0.5f});
  Announce({.product = "Heroes", .countFactor = 2});
  Announce({.product = "Moonbeams", .countFactor = 2});
  Announce({.product = "Gold Pack 1", .countFactor = 2, .lasts = 0});
  UpdateAfter(100);
  EXPECT_THAT(page.applied, IsEmpty());
}

// The two offers belong to different packs, at positions 0 and 1. When the first runs out after 60
// seconds, the deal beside it must stay.
TEST_F(OffersTest, AWithdrawnDiamondOfferEndsOnlyItsOwnPacksDeal) {
  Start();
  Announce({.id = "short", .product = Config::InAppItem2, .countFactor = 2, .lasts = 60});
  Announce({.id = "long", .product = Config::InAppItem3, .countFactor = 2});
  ASSERT_THAT(page.applied, ElementsAre(0, 1));
  UpdateAfter(61);
  EXPECT_FALSE(page.deals[0]);
  EXPECT_TRUE(page.deals[1]);
}

TEST_F(OffersTest, ASpecialOfferOutlastsTheServicesShareOnlyForTheTeamsSake) {
  Start();
  const LocalOfferService::Offer special{.product = Config::InAppSpecial1, .countFactor = 2, .lasts = 60};
  Announce(special);
  EXPECT_EQ(player->Offers.at(Config::InAppSpecial1)->RewardGems, 2 * Config::SpecialOfferGems);
  UpdateAfter(61);
  EXPECT_TRUE(player->Offers.empty());

  // Now the team's offer is in place before the service's. When the service's 60 seconds are over,
  // the offer stays for the rest of its 3600 with the team's reason, and its gems fall back from
  // the doubled amount to the plain one.
  GameManager::PlayerManager()->GiveSpecialOffer(3600, StoreOfferReason::TeamExperience, 1);
  Announce(special);
  UpdateAfter(61);
  const auto kept = player->Offers.at(Config::InAppSpecial1);
  EXPECT_EQ(kept->Reason, StoreOfferReason::TeamExperience);
  EXPECT_EQ(kept->RewardGems, Config::SpecialOfferGems);
}

TEST_F(OffersTest, ReportsExchangesAndTheProfileWhileThePlayerConsents) {
  Start();
  // Returns the records that one round of calls adds, by noting the length of the list first and
  // copying what lies beyond it. The same round can so be compared with and without consent.
  const auto report = [this] {
    const auto before = std::ssize(LocalOfferService::Records());
    const model::ChestOpenResult chest{.picks = {{.amount = 2}, {.amount = 3}}, .gems = 20};
    Offers().OpenChest(chest, OfferServicePlace::Shop);
    Offers().PurchaseChest(100, chest, OfferServicePlace::Map);
    // A card at price 0 leaves no record: the round makes five steps, but the expected list has
    // three entries.
    Offers().PurchaseDailyCard(StoreCurrency::Gold, 0, 0, OfferServicePlace::Shop);
    player->Diamonds = 42;
    Offers().CreateProfile();
    const std::vector<std::string> all = LocalOfferService::Records();
    return std::vector(all.begin() + before, all.end());
  };
  // The chest's picks add up to 2 + 3 = 5 cards. Buying it for 100 gems with 20 inside is reported
  // as one net change of -80.
  EXPECT_THAT(report(), ElementsAre(R"(conversion at shop {"Cards":5,"Chests":-1})",
                                    R"(conversion at map {"Cards":5,"Gems":-80,"Chests":1})",
                                    HasSubstr(R"(completed":0,"Enough energy to progress":true,"Owned gems":42,)")));

  Offers().SetGdprConsent(false, false);
  Announce({.product = "Gold"});
  EXPECT_THAT(report(), IsEmpty());
  EXPECT_THAT(page.applied, IsEmpty());
}

}  // namespace
}  // namespace game
