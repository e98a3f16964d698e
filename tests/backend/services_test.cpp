#include "backend/auth/zarvo_auth.h"
#include "backend/auth/zarvo_auth_request_extensions.h"
#include "backend/cloud/cloud_server.h"
#include "backend/events/event_logger.h"
#include "backend/push/notification_subscription_server.h"
#include "backend/services/installation_info.h"
#include "backend/services/zarvo_web_client.h"
#include "engine/core/clock.h"
#include "engine/scene/application.h"
#include "loopback.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class Service : public testing::Test {
 protected:
  Service() {
    test::InitBackend();
    server.Trust();
  }

  test::Loopback server{test::Loopback::Scheme::Https};
};

TEST(Installation, KeepsItsIdForTheRestOfTheRun) {
  using platform::Preferences;
  constexpr auto key = InstallationInfo::PLAYERPREFS_KEY_INSTALLATION_ID;
  Preferences::DeleteKey(key);
  const std::string made = InstallationInfo::Id();
  EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Preferences::GetString(key), made);
  Preferences::SetString(key, "changed");
  EXPECT_EQ(InstallationInfo::Id(), made);
  Preferences::DeleteKey(key);
  EXPECT_EQ(InstallationInfo::Id(), made);
  EXPECT_FALSE(Preferences::HasKey(key));

  // The next run reads what is stored, and keeps that in the same way.
  Preferences::SetString(key, "stored");
  InstallationInfo::ResetForTests();
  EXPECT_EQ(InstallationInfo::Id(), "stored");
  Preferences::DeleteKey(key);
  EXPECT_EQ(InstallationInfo::Id(), "stored");
}

struct FakePlatform : IZarvoAuthPlatform {
  std::string Name() const override { return "Fake"; }
  std::string Key() const override { return ZarvoAuth::PLATFORM_KEY_GOOGLE; }
  Json Value() const override { return account; }
  std::string Signature() const override { return account; }
  RoutineHandle UpdateAsync() override { return {}; }

  std::string account = "ann";
};

class Login : public Service {
 protected:
  static constexpr char Granted[] = R"({"accessToken":"sesame","zarvoId":"u1","expiresUtc":"2030-01-01T01:00:00Z"})";

  std::shared_ptr<ZarvoAuth> NewRun() { return std::make_shared<ZarvoAuth>(server.Address(), file, true); }

  /// "ok", or the error.
  std::string Authenticate() {
    std::string outcome;
    test::Await(auth->AuthenticateAsync({*auth, [&](bool success, const std::optional<Error>& error) {
                                           outcome = success ? "ok" : error.value().ToString();
                                         }}));
    return outcome;
  }

  void GrantLoginsAndAnswer(int status, const std::string& body = {}) {
    server.Answer([=](const httplib::Request& request, httplib::Response& response) {
      const bool isLogin = request.path == "/api/v2/user/login";
      response.status = isLogin ? 200 : status;
      response.body = isLogin ? Granted : body;
    });
  }

  Path file = platform::DataFolder() / "auth";
  std::shared_ptr<ZarvoAuth> auth = NewRun();
};

TEST_F(Login, LastsAcrossRunsUntilItExpiresByTheServersClock) {
  server.Answer(200, Granted, {{"Date", "Tue, 01 Jan 2030 00:00:00 GMT"}});
  auth->AuthenticateAsync();
  EXPECT_EQ(Authenticate(), "ok");
  EXPECT_THAT(platform::ReadText(file), testing::Not(HasSubstr("sesame")));

  auth = NewRun();
  EXPECT_EQ(auth->AccessToken(), "sesame");
  Clock::Advance(TimeSpan::FromMinutes(58));
  EXPECT_EQ(Authenticate(), "ok");
  Clock::Advance(TimeSpan::FromSeconds(61));
  EXPECT_EQ(auth->State(), ZarvoAuthState::Expired);
  auth->allowAnonymous = false;
  EXPECT_THAT(Authenticate(), HasSubstr("ZarvoAuth error 1: "));
  EXPECT_THAT(platform::ReadText(file), HasSubstr("\"Expired\""));
  auth->allowAnonymous = true;
  EXPECT_EQ(Authenticate(), "ok");
  EXPECT_THAT(server.TakeBodies(), ElementsAre(Json::Parse("{}"), Json::Parse(R"({"zarvoId":"u1"})")));

  platform::DeleteFile(platform::DataFolder() / "keystore.key");
  EXPECT_EQ(NewRun()->State(), ZarvoAuthState::None);
}

TEST_F(Login, FollowsThePlatformsAndKeepsTheUserThroughARefusal) {
  auth->allowAnonymous = false;
  EXPECT_THAT(Authenticate(), HasSubstr("ZarvoAuth error 1: "));
  auth->allowAnonymous = true;
  const auto platform = std::make_shared<FakePlatform>();
  auth->AddPlatform(platform);
  server.Answer(200, Granted);
  EXPECT_EQ(Authenticate(), "ok");

  platform->account = "bob";
  server.Answer(200, R"({"error":{"category":"ZarvoAuth","code":1000,"message":"who?"}})");
  EXPECT_EQ(Authenticate(), "ZarvoAuth error 1000: who?");
  server.Answer(502);
  EXPECT_EQ(Authenticate(), "HTTP error 502: Authenticate request failed: 502: Bad Gateway");
  EXPECT_EQ(server.TakeBodies().back().ToString(), R"({"zarvoId":"u1","googleAuth":"bob"})");

  test::Await(auth->DetachPlatform({"unknown", platform->Key()}));
  EXPECT_EQ(server.Take().at(0).path, "/api/v2/user/detachgoogleplay");
  EXPECT_FALSE(auth->GetSignature(platform->Key()));
}

TEST_F(Login, ARefusedTokenIsRenewedOnceAndNeverSentInTheClear) {
  GrantLoginsAndAnswer(401);
  std::vector<std::string> outcomes;
  const auto note = [&](const http::RequestPtr& request, bool) { outcomes.push_back(request->StatusMessage()); };
  test::Await(SendAuthenticatedAsync(ZarvoWebClient::CreateGet(server.Address()), auth, {*auth, note}));
  const auto seen = server.Take();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].get_header_value("Authorization"), "ZarvoAuth AccessToken=\"sesame\"");
  EXPECT_EQ(auth->State(), ZarvoAuthState::AccessDenied);

  test::Await(SendAuthenticatedAsync(ZarvoWebClient::CreateGet(Uri("http://localhost/")), auth, {*auth, note}));
  EXPECT_THAT(outcomes, ElementsAre("401: Unauthorized", HasSubstr("only allowed when using https")));
}

TEST_F(Login, TheCloudClientSpeaksTheServicesRecords) {
  CloudServer cloud(server.Address(), auth);
  EXPECT_EQ(cloud.ListItems().result, CloudServerResult::Error);
  EXPECT_TRUE(server.Take().empty());

  GrantLoginsAndAnswer(200, R"({"result":"OutOfDate","items":[{"name":"a","revision":"r2","data":"aGk="}]})");
  CloudItem item{.name = "a", .sourceDescription = "desk", .dataVersion = 3};
  item.SetBytes(Bytes{1, 2, 3});
  CloudServerAnswer answer;
  test::Await(cloud.CommitItemsAsync({item}, {*auth, [&](const CloudServerAnswer& given) { answer = given; }}));
  EXPECT_EQ(server.TakeBodies().back().ToString(),
            R"({"items":[{"name":"a","metaData":{"sourceDescription":"desk","dataVersion":3},"data":"AQID"}]})");
  EXPECT_EQ(answer.result, CloudServerResult::OutOfDate);
  EXPECT_EQ(answer.items.value().at(0).GetBytes(), (Bytes{'h', 'i'}));

  server.Answer(200, "<html>");
  EXPECT_EQ(cloud.UpdateItems(*answer.items).result, CloudServerResult::Error);
  EXPECT_EQ(server.TakeBodies().back().ToString(), R"({"items":[{"name":"a","revision":"r2"}]})");
}

class Push : public Service {
 protected:
  Push() { NotificationSubscription::Init(std::make_shared<NotificationSubscriptionServer>(server.Address())); }

  std::string Commit(const std::string& token) {
    test::Await(NotificationSubscription::SetSubscriptionAndCommit(NotificationSubscription::Subscription(), token));
    std::string sent;
    for (const Json& body : server.TakeBodies())
      sent += body["token"].Text() + ":" + body["notificationTypes"].Text() + ";";
    return sent;
  }
};

TEST_F(Push, SendsOnlyWhatTheServiceDoesNotKnow) {
  EXPECT_EQ(Commit("A"), "A:Announcements, Personal;");
  EXPECT_EQ(Commit("A"), "");
  NotificationSubscription::RemoveSubscription(NotificationTypes::Personal);
  EXPECT_EQ(Commit("A"), "A:Announcements;");
  Clock::Advance(TimeSpan::FromSeconds(86401));
  EXPECT_EQ(Commit("A"), "A:Announcements;");

  server.Answer(500);
  EXPECT_EQ(Commit("B"), "A:None;B:Announcements;");
  server.Answer(200);
  EXPECT_EQ(Commit("C"), "A:None;C:Announcements;");
  EXPECT_FALSE(NotificationSubscription::NeedsCommit());

  // Stored names are read in their exact case only.
  platform::Preferences::SetString("notification_subscription", "announcements");
  EXPECT_EQ(NotificationSubscription::Subscription(), NotificationTypes::Announcements | NotificationTypes::Personal);
  platform::Preferences::SetString("notification_subscription", "Personal");
  EXPECT_EQ(NotificationSubscription::Subscription(), NotificationTypes::Personal);
}

TEST_F(Push, AFailedCommitDoesNotBlockTheNext) {
  const test::LogCapture log;
  Commit("A");
  platform::Preferences::SetString("notification_subscription_subscribed_timestamp", "soon");
  EXPECT_EQ(Commit("A"), "");
  EXPECT_EQ(log.Count("FormatError"), 1);
  EXPECT_EQ(Commit(""), "A:None;");
}

class Events : public Service {
 protected:
  Events() {
    events.Init(server.Address(), folder, "device");
    events.StartOrResumeSession();
  }

  void Flush() { test::Await(events.SendAsync()); }
  std::size_t Queued() const { return platform::ListFiles(folder).size(); }
  static void PauseFor(double seconds) {
    engine::Application::SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    engine::Application::SetPaused(false);
  }
  std::string TakeEvents() {
    std::string sent;
    for (const Json& body : server.TakeBodies()) {
      for (const Json& event : body["events"].Items()) sent += event["eventId"].ToString() + event["name"].Text() + " ";
    }
    return sent;
  }

  Path folder = platform::DataFolder() / "events";
  EventLogger events;
};

TEST_F(Events, ASessionSurvivesOnlyAShortPause) {
  PauseFor(299);
  events.LogEvent("Won", Json::Object{{"level", 3}});
  PauseFor(301);
  Flush();
  EXPECT_EQ(TakeEvents(), "1SessionStarted 2SessionStopped 3Won 4SessionStopped 1SessionStarted ");
  EXPECT_EQ(Queued(), 0u);

  events.SendOnPause(true, 30);
  engine::Application::SetPaused(true);
  EXPECT_EQ(TakeEvents(), "2SessionStopped ");
}

TEST_F(Events, FilesWaitOutTemporaryFailuresAndARefusalEndsSendingAfterItsPass) {
  server.Answer(500);
  for (int i = 0; i < 3; ++i) PauseFor(1);
  const auto postsInAPass = [&] {
    events.Send(0, 0);
    return server.Take().size();
  };
  EXPECT_EQ(postsInAPass(), 1u);
  server.Answer(503, "", {{"Retry-After", "9"}});
  EXPECT_EQ(postsInAPass(), 3u);
  EXPECT_EQ(Queued(), 3u);

  server.Answer(404);
  bool sendingAtItsEnd = true;
  test::Await(events.SendAsync({engine::Owner::Program(), [&] { sendingAtItsEnd = events.IsSending(); }}));
  EXPECT_FALSE(sendingAtItsEnd);
  EXPECT_TRUE(events.SendDisabled());
  EXPECT_EQ(server.Take().size(), 3u);
  EXPECT_EQ(Queued(), 0u);

  PauseFor(1);
  Flush();
  EXPECT_EQ(server.Take().size(), 0u);
  EXPECT_EQ(Queued(), 1u);
}

TEST_F(Events, AnExpiredSessionIsDroppedWhole) {
  PauseFor(1);
  Clock::Advance(TimeSpan::FromDays(29));
  PauseFor(301);
  Flush();
  EXPECT_EQ(TakeEvents(), "1SessionStarted ");
}

}  // namespace
}  // namespace zarvo::common::backend
