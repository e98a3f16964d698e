/*
 * Holds the configuration values that are too large or too changeable for the header: the spin
 * wheels, the ages of consent, the deployment's addresses and the looks of the islands. The wheels
 * are worked out at compile time from a short table of amounts, so a change of balance is made
 * there and reaches every field that uses it.
 */
#include "foundation/config/config.h"

#include "platform/deployment.h"

namespace game::Config {
namespace {

using settings::SpinWheelReward;
using enum SpinWheelReward::RewardType;

/// The amounts that grow from island to island.
struct WheelAmounts {
  int smallGold;
  int energy;
  int largeGold;
};

// The first row is island 1, so island 3 reads row 2: 10 and 40 gold, and 5 energy.
constexpr std::array<WheelAmounts, 32> AmountsByIsland{{
    {10, 5, 30},  {10, 5, 35},  {10, 5, 40},  {15, 5, 40},  {15, 5, 45},  {15, 6, 50},  {15, 6, 55},  {20, 6, 60},
    {20, 6, 60},  {20, 6, 65},  {20, 6, 70},  {25, 6, 75},  {25, 7, 80},  {25, 7, 80},  {25, 7, 85},  {30, 7, 90},
    {30, 7, 95},  {30, 8, 100}, {30, 8, 100}, {35, 8, 105}, {35, 8, 110}, {35, 8, 115}, {35, 8, 120}, {40, 8, 120},
    {40, 8, 125}, {40, 8, 130}, {40, 8, 135}, {40, 8, 140}, {45, 8, 140}, {45, 8, 145}, {45, 8, 150}, {45, 8, 155},
}};

constexpr auto MakeWheels() {
  std::array<std::array<SpinWheelReward, 6>, AmountsByIsland.size()> wheels;
  for (std::size_t row = 0; row < wheels.size(); ++row) {
    const WheelAmounts amounts = AmountsByIsland[row];
    // The order of the fields is the same on every island. The gold and energy amounts vary, while
    // the diamonds, booster and chest are fixed.
    wheels[row] = {{
        {Gold, amounts.smallGold, 20, true},
        {Diamonds, 5, 16, true},
        {Energy, amounts.energy, 16, false},
        {Gold, amounts.largeGold, 16, true},
        {Booster, 1, 8, false},
        {Chest, FirstWoodChestID, 16, false},
    }};
  }
  return wheels;
}

}  // namespace

// The 32 must match the number of rows in AmountsByIsland and the declaration in the header, or
// the build fails. With constinit the table is ready before any code runs.
constinit const std::array<std::array<SpinWheelReward, 6>, 32> SpinWheelRewards = MakeWheels();

constinit const std::array<SpinWheelReward, 2> BoosterFeatureRelatedSpinWheelReward{{
    {Diamonds, 10, 16, true},
    {Booster, 1, 8, false},
}};

// The lookup needs the exact upper-case code. AgeOfConsent falls back to DefaultCoppaAge for a
// country that is not listed.
const std::map<std::string_view, int> CoppaAge{
    {"AT", 14}, {"AU", 15}, {"BE", 16}, {"BG", 16}, {"BR", 18}, {"CH", 16}, {"CY", 16}, {"CZ", 13}, {"DE", 16},
    {"DK", 13}, {"EE", 16}, {"ES", 13}, {"FI", 13}, {"FR", 16}, {"GR", 15}, {"HR", 16}, {"HU", 16}, {"IE", 13},
    {"IS", 16}, {"IT", 16}, {"LI", 16}, {"LT", 16}, {"LU", 16}, {"LV", 13}, {"MT", 16}, {"NL", 16}, {"NO", 13},
    {"PL", 13}, {"PT", 16}, {"RO", 16}, {"SE", 13}, {"SI", 16}, {"SK", 16}, {"UK", 13}, {"US", 13}, {"ZA", 18},
};

std::string ZarvoNotificationsURL() { return platform::Deployment::NotificationsUrl(); }
std::string ZarvoSettingsURL() { return platform::Deployment::SettingsUrl(); }
std::string ZarvoPrivacyPolicy() { return platform::Deployment::PrivacyPolicyUrl(); }
std::string RateURL() { return platform::Deployment::RateUrl(); }

std::string AssetStringForIsland(int island) {
  // Islands past the table, and the tutorial's island 0, wear the default look.
  constexpr std::array looks{"Desert", "Default", "Lava",    "Desert",  "Default", "Ice",  "Default", "Ice",
                             "Desert", "Forrest", "Default", "Default", "Forrest", "Lava", "Forrest"};
  // The table has 15 looks, counted from island 1: island 3 gives "IslandAssetsLava", while
  // islands 0 and 16 give "IslandAssetsDefault".
  return std::string("IslandAssets") + (island >= 1 && island <= std::ssize(looks) ? looks[island - 1] : "Default");
}

}  // namespace game::Config
