#include <future>

#include "backend/http/engine_web_request.h"
#include "backend/http/hosts.h"
#include "backend/http/request_extensions.h"
#include "backend/http/sockets/sockets_request.h"
#include "backend/http/web_client.h"
#include "engine/core/clock.h"
#include "loopback.h"

namespace zarvo::common::http {
namespace {

using engine::Clock;
using test::Loopback;
using test::RawServer;
using testing::HasSubstr;

template <class Transport>
RequestPtr Make(const Uri& uri, std::string_view method = "GET") {
  return std::make_shared<Transport>(method, uri);
}

RequestPtr Fetched(RequestPtr request) {
  test::Await(WebClient::SendRequestAsync(request, {}, {.disableCache = true}));
  return request;
}

std::string BodyOf(const RequestPtr& request) {
  return request->IsSuccessful() ? request->GetResponse()->AsString() : request->StatusMessage();
}

std::string Sized(const std::string& headers, const std::string& body) {
  return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

template <class>
class Transport : public testing::Test {};
using Transports = testing::Types<EngineWebRequest, SocketsRequest>;
TYPED_TEST_SUITE(Transport, Transports);

TYPED_TEST(Transport, PostsABodyAndTakesAnErrorStatusAsAnAnswer) {
  Loopback server;
  server.Answer(404, "gone", {{"Cache-Control", "no-cache,max-age=0"}}, "text/plain");
  const RequestPtr request = WithTextContent(Make<TypeParam>(server.Address("/a?b=1"), "post"), "hello", "text/plain");
  request->headers.Add("x-tag", "a").Add("X-TAG", "b");
  request->FetchResponse();
  EXPECT_EQ(request->State(), RequestState::Done);
  EXPECT_EQ(request->StatusMessage(), "404: Not Found");
  EXPECT_EQ(request->GetResponse()->AsString(), "gone");
  EXPECT_THAT(request->GetResponse()->headers.GetAll("cache-control"), testing::ElementsAre("no-cache", "max-age=0"));
  const httplib::Request seen = server.Take().at(0);
  EXPECT_EQ(seen.method + seen.target + seen.body + seen.get_header_value("X-Tag"), "POST/a?b=1helloa, b");
}

TYPED_TEST(Transport, ReadsChunkedAndPackedBodies) {
  const std::string packed = test::Gzip("hello you");
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n";
  for (const std::string& reply : {
           chunked + "\r\n5\r\nhello\r\n4\r\n you\r\n0\r\nTrailer: yes\r\n\r\n",
           Sized("Content-Encoding: gzip\r\n", packed),
           chunked + engine::Format("Content-Encoding: gzip\r\n\r\n{0:X2}\r\n{1}\r\n0\r\n\r\n", packed.size(), packed),
       }) {
    const RawServer server(reply);
    EXPECT_EQ(BodyOf(Fetched(Make<TypeParam>(server.Address()))), "hello you");
  }
}

TYPED_TEST(Transport, EndsInErrorOnCutOversizedOrMalformedResponses) {
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"no status", "HTTP/1.1 fine\r\n\r\n"},
      {"cut head", "HTTP/1.1 200 OK\r\nETag: a\r\nContent-Le"},
      {"cut body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"},
      {"cut chunks", chunked + "5\r\nhello\r\n"},
      {"bad chunk size", chunked + "xyz\r\n"},
      {"huge chunk", chunked + "7fffffff\r\nabc"},
      {"huge length", "HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\nabc"},
      {"endless header", "HTTP/1.1 200 OK\r\nA: " + std::string(1 << 20, 'a')},
      {"not gzip", Sized("Content-Encoding: gzip\r\n", "this is plain text")},
      {"cut gzip", Sized("Content-Encoding: gzip\r\n", test::Gzip(std::string(9000, 'a')).substr(0, 30))},
      {"gzip bomb", Sized("Content-Encoding: gzip\r\n", test::Gzip(std::string(Util::MaxBodySize + 1, 0)))},
  };
  for (const auto& [name, reply] : cases) {
    const RawServer server(reply);
    const RequestPtr request = Fetched(Make<TypeParam>(server.Address()));
    EXPECT_EQ(request->State(), RequestState::Error) << name;
    EXPECT_FALSE(request->GetResponse()) << name;
  }
}

TYPED_TEST(Transport, FollowsEightRedirectsAndKeepsTheTokenFromOtherHosts) {
  Loopback server;
  server.Answer([&](const httplib::Request& request, httplib::Response& response) {
    const int left = std::stoi(request.path.substr(1));
    if (left > 0) response.set_redirect(server.Address("/" + std::to_string(left - 1), "127.0.0.1").ToString());
  });
  EXPECT_TRUE(Fetched(WithHeader(Make<TypeParam>(server.Address("/8")), "Authorization", "secret"))->IsSuccessful());
  const auto hops = server.Take();
  EXPECT_TRUE(hops.front().has_header("Authorization"));
  EXPECT_FALSE(hops.at(1).has_header("Authorization"));
  EXPECT_THAT(hops.at(1).get_header_value("Host"), testing::StartsWith("127.0.0.1"));
  EXPECT_EQ(Fetched(Make<TypeParam>(server.Address("/9")))->State(), RequestState::Error);
}

TYPED_TEST(Transport, RefusesAnUntrustedCertificateAndAWrongName) {
  Loopback server(Loopback::Scheme::Https), stranger(Loopback::Scheme::Https);
  EXPECT_THAT(BodyOf(Fetched(Make<TypeParam>(server.Address()))), HasSubstr("certificate"));
  server.Trust();
  EXPECT_THAT(BodyOf(Fetched(Make<TypeParam>(server.Address("/", "127.0.0.1")))), HasSubstr("host name"));
  EXPECT_THAT(BodyOf(Fetched(Make<TypeParam>(stranger.Address()))), HasSubstr("certificate"));
  EXPECT_TRUE(server.Take().empty());
  EXPECT_TRUE(Fetched(Make<TypeParam>(server.Address()))->IsSuccessful());

  const RequestPtr careless = Fetched(WithIgnoreCertificateErrors(Make<TypeParam>(stranger.Address()), true));
  EXPECT_EQ(careless->IsSuccessful(), (std::same_as<TypeParam, SocketsRequest>));
}

TYPED_TEST(Transport, TimesOutAndIgnoresTheLateAnswer) {
  std::promise<void> release;
  Loopback server;
  server.Answer([released = release.get_future().share()](auto&, auto&) { released.wait(); });
  WebClient::SetTimeout(100);
  const RequestPtr request = WithKeepAlive(Make<TypeParam>(server.Address()), 0);
  const RoutineHandle sending = WebClient::SendRequestAsync(request, {}, {.disableCache = true});
  test::Await([&] { return !server.Take().empty(); });
  EXPECT_THROW(request->FetchResponse(), InvalidOperationError);
  test::Wait(99);
  EXPECT_TRUE(sending.IsRunning());
  test::Wait(2);
  EXPECT_EQ(request->StatusMessage(), "TimedOut");

  server.Answer(201);
  request->FetchResponse();
  release.set_value();
  test::Await([&] { return request.use_count() == 1; });
  EXPECT_EQ(request->StatusMessage(), "201: Created");
}

TYPED_TEST(Transport, BacksOffLongerAfterEachFailure) {
  const RawServer broken("");
  const RequestPtr request = WithMaxBackOffTime(Make<TypeParam>(broken.Address()), 5);
  for (const double seconds : {1, 2, 4, 5}) {
    request->FetchResponse();
    EXPECT_THAT(BodyOf(Fetched(request)), HasSubstr("HTTPBackOffException: 127.0.0.1 is busy"));
    EXPECT_NEAR(Hosts::GetBackOffSeconds("127.0.0.1"), seconds, 0.1);
    Clock::Advance(TimeSpan::FromSeconds(seconds + 1));
  }
}

TEST(Sockets, KeepsAConnectionAliveUntilItExpires) {
  Loopback server;
  const auto clientPort = [&](float keepAlive = 5) {
    Fetched(WithKeepAlive(Make<SocketsRequest>(server.Address()), keepAlive));
    return server.Take().at(0).remote_port;
  };
  const int first = clientPort();
  EXPECT_EQ(clientPort(), first);
  Clock::Advance(TimeSpan::FromSeconds(6));
  const int second = clientPort(0);
  EXPECT_NE(second, first);
  EXPECT_NE(clientPort(), second);
}

TEST(Sockets, WritesItsOwnRequestAndReplacesAStaleConnection) {
  RawServer server(Sized("", "ok"));
  const RequestPtr request = Make<SocketsRequest>(server.Address(), "POST");
  EXPECT_EQ(BodyOf(Fetched(request)), "ok");
  EXPECT_EQ(BodyOf(Fetched(request)), "ok");
  EXPECT_EQ(server.LastRequest(),
            "POST / HTTP/1.1\r\nHost:127.0.0.1\r\nAccept-Encoding:gzip, gzip\r\nContent-Length: 0\r\n\r\n");

  // U+010A is written as a line feed.
  EXPECT_THAT(BodyOf(Fetched(WithHeader(request, "A", "1\u010aB: 2"))), HasSubstr("Invalid request header"));
}

TEST(Sockets, HonoursRetryAfterChecksDigestsAndStaysSecure) {
  const RawServer corrupt(Sized("Content-MD5: AAAA\r\n", "ok"));
  EXPECT_EQ(BodyOf(Fetched(Make<SocketsRequest>(corrupt.Address()))), "ok");
  EXPECT_THAT(BodyOf(Fetched(WithIgnoreContentMD5(Make<SocketsRequest>(corrupt.Address()), false))),
              HasSubstr("mismatch"));

  Loopback server(Loopback::Scheme::Https);
  server.Trust();
  const RequestPtr request = Make<SocketsRequest>(server.Address());
  server.Answer(302, "", {{"Location", corrupt.Address().ToString()}});
  EXPECT_THAT(BodyOf(Fetched(request)), HasSubstr("HTTPSecurityException: Redirects from secure to insecure"));
  server.Answer(303, "", {{"Location", corrupt.Address().ToString()}});
  EXPECT_EQ(BodyOf(Fetched(request)), "303: See Other");
  server.Answer(503, "", {{"Retry-After", "120"}});
  Fetched(request);
  EXPECT_NEAR(Hosts::GetBackOffSeconds("localhost"), 120, 0.1);
}

TEST(Sockets, SharesThePoolBetweenThreads) {
  Loopback server;
  server.Answer([](const httplib::Request& request, httplib::Response& response) { response.body = request.path; });
  // The server builds its tables on first use, in a way that ThreadSanitizer cannot follow.
  Fetched(Make<SocketsRequest>(server.Address()));
  for (int round = 0; round < 10; ++round) {
    std::vector<RequestPtr> requests;
    for (int i = 0; i < 4; ++i) {
      requests.push_back(Make<SocketsRequest>(server.Address(engine::Format("/{0}/{1}", round, i))));
      requests.back()->FetchResponseAsync();
    }
    if (round % 3 == 0) WebClient::CloseIdleConnectionsToHost("localhost");
    for (const RequestPtr& request : requests) {
      test::Await([&] { return request->IsFinished(); });
      EXPECT_EQ(BodyOf(request), request->uri.AbsolutePath());
    }
  }
}

}  // namespace
}  // namespace zarvo::common::http
