/*
 * Drives the ad managers against the local mediation, whose settings decide which ads are
 * available and how they end, and checks callbacks, records and log messages. Start takes JSON
 * with ad settings and remote values; Step and Wait then let the engine run, because an ad's
 * result arrives after the call that shows it. Settings can also be changed in the middle of a
 * test to make ads appear or vanish.
 */
#include "engine/scene/application.h"
#include "platform/services/local/local_ad_mediation.h"
#include "platform/services/local/local_app_services.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/pause_banner.h"
#include "services/ads/show_banner.h"
#include "services_fixture.h"

namespace game {
namespace {

using namespace quenmark::ads;
using platform::AdOutcome;
using platform::LocalAdMediation;

class AdsTest : public ServicesTest {
 protected:
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static LocalAdMediation::Settings& Network() { return LocalAdMediation::Instance().settings; }
};

TEST_F(AdsTest, PaysOnceAndOnlyForAnAdWatchedToItsEnd) {
  Start();
  // The answers are what the listener of PlayAd hears: an ad closed early brings no call, a failed
  // one a single false. Without a rewarded ad an interstitial takes its place, and watching that
  // to its end pays as well.
  const struct {
    bool rewardedAvailable;
    AdOutcome outcome;
    std::vector<bool> answers;
  } cases[] = {{true, AdOutcome::Finished, {true}},  {true, AdOutcome::RewardAfterClose, {true}},
               {true, AdOutcome::ClosedEarly, {}},   {true, AdOutcome::Failed, {false}},
               {false, AdOutcome::Finished, {true}}, {false, AdOutcome::Failed, {false}}};
  for (const auto& [rewardedAvailable, outcome, expected] : cases) {
    SCOPED_TRACE(engine::Format("{0} {1}", rewardedAvailable, outcome));
    Network().rewardedAvailable = rewardedAvailable;
    Network().outcome = outcome;

    int paid = 0;
    ASSERT_TRUE(Ads().ShowRewardedAd({this, [&] { ++paid; }}));
    // The reward must not be given inside the call that shows the ad.
    EXPECT_EQ(paid, 0);
    test::Step(6);
    EXPECT_EQ(paid, std::ranges::count(expected, true));

    std::vector<bool> answers;
    ASSERT_TRUE(GameManager::AdManager()->PlayAd({this, [&](bool success, bool) { answers.push_back(success); }}));
    test::Step(6);
    EXPECT_EQ(answers, expected);
    EXPECT_FALSE(Ads().IsAdBeingDisplayed());
    // The listener refers to the answers of this pass of the loop and must be gone before they
    // are.
    GameManager::AdManager()->RemoveListener();
  }
  EXPECT_THAT(LocalAdMediation::Records(), Contains("show Interstitial at Fallback"));
}

TEST_F(AdsTest, ARewardReportedTwiceIsGivenOnce) {
  Start();
  int paid = 0;
  Ads().ShowRewardedAd({this, [&] { ++paid; }});
  test::Step(6);
  // Raises the reward event again after the ad has ended; the callback has been used up and must
  // not run a second time.
  LocalAdMediation::Instance().OnReward.Raise();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ARequestWaitsForAnAdUntilTheManagerIsDisabled) {
  Start(R"({"ads": {"rewardedAvailable": false, "interstitialAvailable": false}})");
  AdManager& manager = *GameManager::AdManager();
  std::string heard;
  EXPECT_FALSE(manager.PlayAd());
  manager.RequestAd({this, [&] { heard += "dropped "; }});
  // Disabling the manager drops the waiting request for good: its text is never heard, even after
  // the manager is enabled again and an ad turns up.
  manager.SetEnabled(false);
  manager.SetEnabled(true);
  manager.RequestAd({this, [&] { heard += "waited "; }});
  test::Step(3);
  EXPECT_EQ(heard, "");

  Network().rewardedAvailable = true;
  test::Step();
  // With an ad available the callback runs inside the call, so no step is needed before the check.
  manager.RequestAd({this, [&] { heard += "at once"; }});
  EXPECT_EQ(heard, "waited at once");
}

TEST_F(AdsTest, AFailedLoadIsReportedAndTriedAgain) {
  Start(R"({"ads": {"interstitialAvailable": false}})");
  // A load that fails is reported as a failed show, with the text "null" as its placement.
  EXPECT_THAT(platform::LocalAppServices::Records(),
              Contains(HasSubstr(R"(ad_show_failed {"placement":"null","type":"interstitial")")));
  // The checks after 28 and 30 seconds enclose the moment of the second attempt.
  test::Wait(28);
  EXPECT_THAT(LocalAdMediation::Records(), Contains("load Interstitial").Times(1));
  test::Wait(2);
  EXPECT_THAT(LocalAdMediation::Records(), Contains("load Interstitial").Times(2));
}

TEST_F(AdsTest, RemoteValuesSetTheFallbackAndTheCooldowns) {
  // The three cooldowns use three notations: "10s", "00:00:05" for 5 seconds, and "0.25m" for 15
  // seconds.
  Start(R"({"remoteConfig": {"values": {"use_interstitial_as_rewarded_fallback": false,
    "interstitial_cooldown_from_session_start": "10s", "interstitial_cooldown": "00:00:05",
    "interstitial_cooldown_after_rewarded": "0.25m"}}})");
  const test::LogCapture log;
  // Tries half a second before the given time, when the ad must be refused, and half a second
  // after it, when it must be shown. A shown ad starts the next cooldown, so the order of the
  // calls below matters.
  const auto expectCooldown = [&](float seconds) {
    test::Wait(seconds - 0.5f);
    EXPECT_FALSE(Ads().ShowInterstitialAd());
    test::Wait(1);
    EXPECT_TRUE(Ads().ShowInterstitialAd());
  };
  // 9 is passed for a limit of 10 because the session clock was already running before the first
  // wait.
  expectCooldown(9);
  EXPECT_EQ(log.Count("Minimum time is 10s. Current time is 9s"), 1);
  expectCooldown(5);
  // Lets the interstitial finish before the rewarded ad is asked for.
  test::Step(6);
  Ads().ShowRewardedAd({});
  expectCooldown(15);

  Network().rewardedAvailable = false;
  // With the fallback switched off, a missing rewarded ad is refused and no interstitial replaces
  // it.
  EXPECT_FALSE(Ads().ShowRewardedAd({}));
}

TEST_F(AdsTest, CorruptRemoteValuesAreLoggedAndLeftOut) {
  // The capture comes before Start because the remote values are read, and complained about, while
  // starting.
  const test::LogCapture log;
  Start(R"({"ads": {"rewardedAvailable": false}, "remoteConfig": {"values": {
    "use_interstitial_as_rewarded_fallback": "perhaps", "AnalyticsEventComboRules": "{\"Combo\": 3"}}})");
  EXPECT_GT(log.Count("JsonError"), 0);
  int paid = 0;
  // "perhaps" is no boolean, so the fallback stays on: the interstitial is shown and pays although
  // no rewarded ad is available.
  EXPECT_TRUE(Ads().ShowRewardedAd({this, [&] { ++paid; }}));
  test::Step(6);
  EXPECT_EQ(paid, 1);
  EXPECT_GT(log.Count("is not a boolean"), 0);
}

TEST_F(AdsTest, TheBannerShowsWhileMoreAskForItThanPauseIt) {
  Start();
  engine::Object& screen = engine::Object::Create("Screen");
  ShowBanner& first = screen.Add<ShowBanner>();
  screen.Add<ShowBanner>();
  // Both kinds count from the moment they are added: two requests against one pause show the
  // banner. After Hide it is one against one, which is not more, so the banner goes; after Resume
  // it is one against none.
  PauseBanner& pause = screen.Add<PauseBanner>();
  EXPECT_TRUE(Ads().IsBannerAdBeingDisplayed());
  first.Hide();
  EXPECT_FALSE(Ads().IsBannerAdBeingDisplayed());
  pause.Resume();
  EXPECT_TRUE(Ads().IsBannerAdBeingDisplayed());
  // Low memory takes the banner away although one request still stands.
  engine::Application::LowMemory().Raise();
  EXPECT_FALSE(Ads().IsBannerAdBeingDisplayed());
}

}  // namespace
}  // namespace game
