/*
 * Boots the game with given settings, consents and ages, starts the plugins and reads from the
 * local services' records which of them were started and with what. Consents are set between Boot
 * and StartPlugins, because the start acts on the player as it finds him; later changes take
 * effect through ApplyChanges. Further tests cover failures during the start, a push message that
 * opens the store, and the size of the service log.
 */
#include "engine/core/clock.h"
#include "platform/services/local/local_ad_mediation.h"
#include "platform/services/local/local_app_services.h"
#include "platform/services/local/local_offer_service.h"
#include "platform/services/local/local_social_network.h"
#include "services/appservices/app_services_manager.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services_fixture.h"

namespace game {
namespace {

using namespace platform;
using PluginsTest = ServicesTest;

const auto& Remote() { return quenmark::remoteconfig::RemoteConfigManager::Instance(); }

TEST_F(PluginsTest, AnAdultsConsentsStartEverything) {
  Boot(R"({"tracking": {"allowed": true, "advertisingId": "abc"}})");
  // Boot accepts each consent, so this one is refused afterwards. It is the last of the three
  // values in DeviceIdLog and turns the offer service non-personalised, while ads keep their
  // consent.
  player->GdprConsentOutsideAds = Consent::Refused;
  StartPlugins();
  EXPECT_THAT(LocalOfferService::Records(),
              IsSupersetOf({"initialize for local, non-personalised True", "push True", "token from fcm"}));
  EXPECT_THAT(LocalAdMediation::Records(), IsSupersetOf({"child False", "consent True"}));
  EXPECT_THAT(LocalAppServices::Records(), IsSupersetOf({R"(event DeviceIdLog {"Consent":"true;true;false"})",
                                                         "non-fatal CrashReports initialized"}));
  EXPECT_EQ(PluginManager::UserId(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_FALSE(Remote().TryGetString("example_key"));
}

TEST_F(PluginsTest, ASecondStartWhileTheFirstWaitsDoesNothing) {
  Boot();
  // StartPlugins calls Init again with no frame in between, so the second call meets a start that
  // is still waiting. A second run would log DeviceIdLog twice.
  PluginManager::Init();
  StartPlugins();
  EXPECT_THAT(LocalAppServices::Records(), Contains(HasSubstr("event DeviceIdLog")).Times(1));
}

TEST_F(PluginsTest, AChildGetsNeitherPushNorOffers) {
  Boot(R"({"tracking": {"allowed": false, "advertisingId": "abc"}})");
  // Nine years is below the fixture's legal age of 13, and this outweighs the consents that Boot
  // has accepted: the three tracking consents all read false.
  player->Birthdate = engine::Clock::UtcNow().AddYears(-9);
  StartPlugins();
  // Applying the settings again must not open what the start kept shut.
  PluginManager::ApplyChanges();
  EXPECT_FALSE(AppServicesManager::Instance().IsReady());
  EXPECT_THAT(LocalOfferService::Records(), IsEmpty());
  EXPECT_THAT(LocalAdMediation::Records(), IsSupersetOf({"child True", "consent False"}));
  EXPECT_THAT(LocalSocialNetwork::Records(), Contains("activate"));
  EXPECT_EQ(PluginManager::TrackingConsents(), "false;false;false");
  EXPECT_EQ(PluginManager::UserId(), std::string(64, '0'));
}

TEST_F(PluginsTest, TheOfferServiceFollowsItsConsent) {
  Boot();
  player->GdprConsentOffers = Consent::Refused;
  StartPlugins();
  EXPECT_THAT(LocalOfferService::Records(), IsEmpty());
  // The first acceptance does the whole start: initialize, register, push and token. The refusal
  // just turns push off, and the second acceptance just turns it on again, which is why
  // "initialize" appears once in the list.
  for (const Consent consent : {Consent::Accepted, Consent::Refused, Consent::Accepted}) {
    player->GdprConsentOffers = consent;
    PluginManager::ApplyChanges();
  }
  EXPECT_THAT(LocalOfferService::Records(), ElementsAre(HasSubstr("initialize"), "register for push", "push True",
                                                        "token from fcm", "push False", "push True"));
}

TEST_F(PluginsTest, AFailedDependencyCheckKeepsTheAppServicesShut) {
  const test::LogCapture log;
  Start(R"({"appServices": {"status": "UnavailableDisabled"}})");
  EXPECT_EQ(log.Count("Failed to initialize AppServices. DependencyStatus = UnavailableDisabled"), 1);
  EXPECT_THAT(LocalAppServices::Records(), IsEmpty());
  EXPECT_FALSE(AppServicesManager::Instance().IsReady() || Remote().IsInitialized());
  // The plugin start still counts as finished, so whatever waits for it is not held up by the app
  // services.
  EXPECT_TRUE(PluginManager::IsInitialized());
}

TEST_F(PluginsTest, AFailedFetchLeavesTheRemoteValuesMissing) {
  const test::LogCapture log;
  Start(R"({"remoteConfig": {"fetchFails": true, "values": {"lives": 3}}})");
  EXPECT_GT(log.Count("Failed to initialize: step 'Fetch'; AppServices error code: 1"), 0);
  // Being initialized means that the attempt is over, not that values arrived. A caller has to
  // cope with an empty result, as "lives" gives here although the settings define it.
  EXPECT_TRUE(Remote().IsInitialized());
  EXPECT_FALSE(Remote().TryGetInt("lives"));
}

TEST_F(PluginsTest, OnlyTheFirstPushLeadsToTheStore) {
  Start(R"({"appServices": {"pushMessage": "A gift"}})");
  // The exchange reads the tab that the first message chose and puts the map back, so that the
  // next check can tell whether the second message changes it.
  EXPECT_EQ(std::exchange(GameManager::StartupMenu, GameManager::MapTab), GameManager::StoreTab);
  AppServices::Get().OnMessageReceived.Raise(nullptr);
  EXPECT_EQ(GameManager::StartupMenu, GameManager::MapTab);
}

// Writes two million characters and one short line. The number of entries kept times the line
// length estimates the size of the log, which must stay below three files' worth, and the newest
// entry must survive.
TEST_F(PluginsTest, TheServiceLogStaysBounded) {
  const std::string line(10'000, 'x');
  for (int i = 0; i < 200; ++i) ServiceLog::Write("test", line);
  ServiceLog::Write("test", "last");
  EXPECT_LT(ServiceLog::Read("test").size() * line.size(), 3 * ServiceLog::MaxFileBytes);
  EXPECT_EQ(ServiceLog::Read("test").back(), "last");
}

}  // namespace
}  // namespace game
