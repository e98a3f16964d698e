/*
 * Triggers one store or chest action after another and checks the analytics record each leaves
 * behind. A table pairs the event's name with the action and the fields expected of it; the loop
 * runs the action, finds the newest record of that name and compares field by field. The rows
 * share one player and run in order, so some build on what earlier ones did.
 */
#include "model/item.h"
#include "model/key_chest.h"
#include "services/analytics/events/match_event.h"
#include "store/products/card_pack.h"
#include "store_test.h"

namespace game {
namespace {

using engine::Json;
using Sales = StoreTest;

/// The fields of the last record that went with an event of that name.
Json FieldsOf(const test::AnalyticsCapture& analytics, const std::string& name) {
  // Searches from the newest record back, since an event of the same name may have been recorded
  // before.
  for (auto event = analytics.Records().rbegin(); event != analytics.Records().rend(); ++event) {
    // A record is the event's name, a space and a JSON object. For "FuseEvent" the text is cut
    // after 10 characters and starts at the brace; asking for the brace keeps out names that
    // merely begin alike.
    if (event->starts_with(name + " {")) return Json::Parse(std::string_view(*event).substr(name.size() + 1));
  }
  // An empty value is no object, so the caller's IsObject check reports a missing event.
  return {};
}

TEST_F(Sales, EachRecordGoesWithItsEvent) {
  const test::AnalyticsCapture analytics;
  DealDailyCards({4, 1, 11});
  const auto hero = player.OwnedHeroWithIdentifier(4);
  // Level 1 with two cards is enough for the upgrade in the first row.
  hero->Level = 1;
  hero->CollectedCards = 2;
  const auto sword = manager.AddItemCard(GameManager::ItemWithID(1), 2);
  const auto shield = manager.AddItemCard(GameManager::ItemWithID(2), 4);
  player.LastLevelPlayedInSession = 3;
  const int lastWon = manager.LastLevel()->ID;
  std::optional<model::ChestOpenResult> keyChest;

  // The expected fields are a function, not a value, because they are worked out after the action
  // and some depend on its result, such as the opened chest.
  struct Report {
    std::string event;
    std::function<void()> happen;
    std::function<Json::Object()> fields;
  };
  // The upgrade comes first because it expects the untouched 1000 gold. Its old level is written
  // as 1, since the hero has already risen when the fields are built.
  const Report reports[] = {
      {"UpgradeEvent", [&] { store.BuyHeroLevelUp(hero, {}, true); },
       [&]() -> Json::Object {
         return {{"Identifier", hero->Definition()->fileName}, {"CoinsBeforeUpgrade", 1000}, {"LevelBeforeUpgrade", 1}};
       }},
      {"FuseEvent",
       [&] {
         SetBalance({700, 0});
         store.BuyFuse(sword, shield);
       },
       [&]() -> Json::Object {
         return {{"ItemIdentifier", sword->Definition()->fileName},
                 {"ItemLevel", 1},
                 {"SacrificeIdentifier", shield->Definition()->fileName},
                 {"SacrificeLevel", 1},
                 {"CoinsBefore", 700},
                 {"FuseCost", Store::FuseCost(*sword)}};
       }},
      {"ShopPurchases",
       [&] {
         // Both balances are set to values of their own, so a record holding the amounts after the
         // purchase would not match.
         SetBalance({300, 900});
         store.BuyGoldPack(1, *products.GoldPacks[1]);
       },
       [&]() -> Json::Object {
         return {{"Product", "GoldPack " + std::to_string(products.GoldPacks[1]->EarnedGold)},
                 {"CoinsBeforePurchase", 300},
                 {"GemsBeforePurchase", 900},
                 {"MaxTowerLevelCompleted", lastWon}};
       }},
      {"EnergyPurchase",
       [&] {
         SetBalance({0, 600});
         // The record holds the energy before the refill, two below the maximum.
         manager.SubtractEnergy(2);
         store.BuyEnergyRefill();
       },
       [&]() -> Json::Object {
         return {{"CurrentEnergy", player.MaxEnergyNew() - 2}, {"ItemBought", "Refill"}, {"GemsBeforePurchase", 600}};
       }},
      {"DailyCardBought",
       [&] {
         SetBalance({100, 0});
         TapIn("DailyPacks", "DailyPack0");
         driver::Tap("BuyCardButton");
       },
       [&]() -> Json::Object { return {{"Card_id", 4}, {"Price", 10}, {"Price_type", "Gold"}, {"Amount", 1}}; }},
      {"DailyCardDiscarded",
       [&] {
         // The second pack counts as sold out, so only heroes 4 and 11 are reported as discarded.
         // One card of the first pack was bought in the row before, which leaves its amount minus
         // one.
         player.BoughtCardPacks[1] = products.CardPacks[1]->Amount;
         manager.ResetCardPacks();
       },
       [&]() -> Json::Object {
         const auto& packs = products.CardPacks;
         return {{"Card_id", "4,11"},
                 {"Price", std::to_string(packs[0]->Cost) + "," + std::to_string(packs[2]->Cost)},
                 {"Price_type", "Gold,Gems"},
                 {"Amount", std::to_string(packs[0]->Amount - 1) + "," + std::to_string(packs[2]->Amount)},
                 {"Name", ""}};
       }},
      {"StarChest",
       [&] {
         manager.AddKeys(model::KeyChest::KeysToOpen);
         // The result is kept outside the table so that the expected rewards can be calculated
         // from the very chest that was opened.
         keyChest = manager.OpenKeyChest();
       },
       [&]() -> Json::Object {
         const auto [ids, counts] = events::MatchEvent::CalculateRewards(keyChest);
         return {{"MaxLevelCompleted", lastWon},
                 {"LastLevelCompleted", 3},
                 {"RewardIDs", ids},
                 {"RewardCount", counts},
                 {"StartChestNumber", player.Analytics->KeyChestsOpened}};
       }},
  };
  for (const auto& [event, happen, fields] : reports) {
    SCOPED_TRACE(event);
    happen();
    const Json record = FieldsOf(analytics, event);
    ASSERT_TRUE(record.IsObject());
    // Only the listed fields are compared; others in the record are ignored.
    for (const auto& [name, value] : fields()) EXPECT_EQ(record[name].ToString(), value.ToString()) << name;
    // The player's name goes with the record, never to the analytics services.
    EXPECT_THAT(analytics.Events(), testing::Contains(event));
  }
  // A player without a name is recorded under the UUID.
  EXPECT_EQ(FieldsOf(analytics, "UpgradeEvent")["Name"].Text(), player.Name.empty() ? player.UUID : player.Name);
  EXPECT_FALSE(FieldsOf(analytics, "FuseEvent").Has("Item")) << "the two items are left out";
  // This event stems from the energy refill above. The level is sent as text, hence the quotes
  // around the number.
  EXPECT_THAT(analytics.Events(), testing::Contains(R"(SoftCurrencyPurchases {"MaxTowerLevelCompleted":")" +
                                                    std::to_string(lastWon) + R"(","Product":"Energy Refill"})"));
}

}  // namespace
}  // namespace game
