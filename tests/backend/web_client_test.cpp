/*
 * Runs the web client against a loopback server and checks what it sends, what it caches and how
 * it prints requests. In the cache tests the server's answer is set first, Get then sends a
 * request and reports the outcome as text, and Take shows which requests reached the server. Time
 * passes only by moving the engine clock, on which the expiry dates are based too. The last tests
 * cover headers and request dumps without any server.
 */
#include "backend/http/web_client.h"

#include <sys/stat.h>

#include "backend/http/request_extensions.h"
#include "backend/services/zarvo_web_client.h"
#include "backend/utility/binary_io.h"
#include "engine/core/clock.h"
#include "loopback.h"

namespace zarvo::common::http {
namespace {

using engine::Clock;

// Reads the engine clock, so Clock::Advance can make the resulting date pass without waiting.
std::string InSeconds(int seconds) { return Headers::ConvertValue(Clock::UtcNow().AddSeconds(seconds)); }

// Gives the tests a server and a shorthand for sending requests. A cache entry consists of two
// files, the content and a second one with ".metadata" added to its name.
class Cache : public testing::Test {
 protected:
  Cache() { test::InitBackend(); }

  /// The body or the status, with a star when it came from the cache.
  std::string Get(const std::string& path = "/", const SendOptions& options = {}, const TextMap& headers = {}) {
    std::string outcome;
    // Appends instead of assigning, so a callback that ran twice would show in the result.
    const auto note = [&](const RequestPtr& request, bool fromCache) {
      outcome += (request->IsSuccessful() ? request->GetResponse()->AsString() : request->StatusMessage()) +
                 (fromCache ? "*" : "");
    };
    const RequestPtr request = WithHeaders(WebClient::CreateGet(server.Address(path)), headers);
    // The callback writes to a local variable, so the request has to finish before this function
    // returns.
    test::Await(WebClient::SendRequestAsync(request, {engine::Owner::Program(), note}, options));
    return outcome;
  }
  static std::vector<Path> Files(std::string_view pattern = "*") {
    return platform::ListFiles(WebClient::CachePath(), pattern);
  }

  test::Loopback server;
};

TEST_F(Cache, AnswersWhileFreshAndThenRevalidates) {
  server.Answer(200, "one", {{"Expires", InSeconds(60)}, {"ETag", "v1"}});
  EXPECT_EQ(Get(), "one");
  EXPECT_EQ(Get(), "one*");
  // One request for two calls: the second was answered from the cache.
  EXPECT_EQ(server.Take().size(), 1u);
  EXPECT_EQ(Get("/", {.disableCache = true}), "one");

  // One second past the expiry, so the entry must be confirmed by the server before it is used.
  Clock::Advance(TimeSpan::FromSeconds(61));
  // The 304 carries no body. The cached one is delivered, and the new expiry date makes the entry
  // fresh again, which is why the call after it sends nothing.
  server.Answer(304, "", {{"Expires", InSeconds(60)}});
  EXPECT_EQ(Get(), "one*");
  // The uncached request above was recorded as well, so the last one is examined.
  EXPECT_EQ(server.Take().back().get_header_value("If-None-Match"), "v1");
  EXPECT_EQ(Get(), "one*");
  EXPECT_TRUE(server.Take().empty());
  // Nothing is stored for this path, so the 304 has no body to stand for and comes out as a
  // status.
  EXPECT_EQ(Get("/unknown"), "304: Not Modified");
}

TEST_F(Cache, StandsInForAFailureOnlyWhenAsked) {
  server.Answer(200, "one", {{"ETag", "v1"}});
  Get();
  // With neither expiry date nor ETag this answer is not stored, and it leaves the older entry in
  // place for the fallback below.
  server.Answer(200, "not storable");
  EXPECT_EQ(Get(), "not storable");
  server.Answer(500);
  EXPECT_EQ(Get(), "500: Internal Server Error");
  EXPECT_EQ(Get("/", {.useCacheOnError = true}), "one*");
  // Now the connection itself fails, where before the server answered with an error status.
  server.Stop();
  EXPECT_EQ(Get("/", {.useCacheOnError = true}), "one*");
}

TEST_F(Cache, VariesOnATokenWithoutStoringIt) {
  server.Answer(200, "mine", {{"Expires", InSeconds(60)}, {"Vary", "Accept, Authorization"}});
  Get("/", {}, {{"Authorization", "token-a"}});
  EXPECT_THAT(platform::ReadText(Files("*.metadata").at(0)), testing::Not(testing::HasSubstr("token-a")));
  EXPECT_EQ(Get("/", {}, {{"Authorization", "token-a"}}), "mine*");
  // The entry was made for another token, so the server is asked again.
  EXPECT_EQ(Get("/", {}, {{"Authorization", "token-b"}}), "mine");
}

TEST_F(Cache, ClearsWhatIsExpiredOldOrDamaged) {
  server.Answer(200, "x", {{"ETag", "v"}});
  Get("/damaged");
  // This is the only entry so far, so the first match is its metadata.
  platform::WriteText(Files("*.metadata").at(0), "\xff\xff\xff\xff\xff\xff\xff\x7f junk");
  Get("/lasting");
  server.Answer(200, "x", {{"Expires", InSeconds(10)}});
  Get("/brief");
  Clock::Advance(TimeSpan::FromSeconds(20));
  // After 20 seconds "/brief" has outlived its 10 and the damaged entry cannot be read. "/lasting"
  // has no expiry date and is younger than 30, so its two files remain; the limit of 15 below
  // removes them.
  WebClient::ClearCache(ClearCacheFlags::Expired | ClearCacheFlags::Old, 30);
  EXPECT_EQ(Files().size(), 2u);
  WebClient::ClearCache(ClearCacheFlags::Old, 15);
  EXPECT_TRUE(Files().empty());
}

TEST_F(Cache, DeliversAResponseThatItCannotStore) {
  server.Answer(200, "one", {{"ETag", "v"}});
  Get();
  const Path content = Files().at(0);
  platform::DeleteFile(content);
  // A folder that is not empty takes the content's place, so the file cannot be written there. The
  // answer is still delivered, and no metadata is left without its content.
  platform::CreateFolder(content / "in the way");
  EXPECT_EQ(Get(), "one");
  EXPECT_TRUE(Files().empty());
}

TEST_F(Cache, APipeInPlaceOfAnEntrysFileIsPassedOverAndReplaced) {
  server.Answer(200, "one", {{"ETag", "v"}});
  Get();
  const Path content = Files().at(0);
  // The second round needs the entry that the first round's Get has stored again.
  for (const Path& file : {Path(content.string() + ".metadata"), content}) {
    SCOPED_TRACE(file.filename());
    platform::DeleteFile(file);
    mkfifo(file.c_str(), 0600);
    // Opened to be read, a pipe would hold the send until another process wrote to it.
    EXPECT_EQ(Get(), "one");
    EXPECT_EQ(Files().size(), 2u);
  }
}

TEST_F(Cache, ServiceRequestsDescribeTheClient) {
  using backend::ZarvoWebClient;
  Clock::Simulate(DateTime(2024, 3, 5, 13, 7, 9, engine::DateKind::Utc), TimeSpan::FromHours(-3.5));
  ZarvoWebClient::AddTags({"vip", "beta"});
  // One bad tag rejects the whole call: "new" is missing from the header checked below.
  EXPECT_THROW(ZarvoWebClient::AddTags({"new", "not-a-word"}), std::invalid_argument);
  ZarvoWebClient::InitAutomatically("varnoth");
  // The client is already set up, so this second call leaves the identifier "varnoth" in place.
  ZarvoWebClient::InitWithClientInfo({"other", "1", "p", "m", "o", "1", "en", "US", 14.25f});

  const Uri uri = WebClient::AddQueryParametersToUri(server.Address("/?a=1"), {{"b", "x y"}});
  WebClient::SendRequest(ZarvoWebClient::WithZarvoTags(ZarvoWebClient::CreateGet(uri)));
  const httplib::Request seen = server.Take().at(0);
  EXPECT_EQ(seen.target, "/?a=1&b=x%20y");
  EXPECT_EQ(seen.get_header_value("Zarvo-App-Identifier"), "varnoth");
  EXPECT_EQ(seen.get_header_value("Zarvo-Device-Time-Zone"), "-03:30");
  // 13:07:09 UTC less three and a half hours is 09:37:09.
  EXPECT_EQ(seen.get_header_value("Zarvo-Device-Time"), "\"2024-03-05T09:37:09-03:30\"");
  EXPECT_EQ(seen.get_header_value("Zarvo-Tags"), "vip, beta");
}

TEST(Headers, SpellSplitAndSurviveTheBinaryForm) {
  Headers headers;
  headers.Set("content-TYPE", "text/plain; Charset=ISO-8859-1").Add("etag", 1).Add("ETAG", "2,3").SetAll("x", {"a,b"});
  headers.Set("expires", DateTime(2024, 3, 5, 13, 7, 9, engine::DateKind::Utc));
  utility::BinaryWriter writer;
  headers.WriteTo(writer);
  utility::MemoryStream stream(writer.Written());
  utility::BinaryReader reader(stream);
  // The object still holds its headers here, so reading must replace them; appending would double
  // the values. Names match whatever their case, and lists are split at commas while the date
  // keeps its own.
  headers.ReadFrom(reader);
  EXPECT_EQ(
      headers.ToString(),
      "Content-Type: text/plain; Charset=ISO-8859-1\nETag: 1, 2, 3\nX: a, b\nExpires: Tue, 05 Mar 2024 13:07:09 GMT");
  EXPECT_EQ(headers.GetDate("Expires"), DateTime(2024, 3, 5, 13, 7, 9));
  // The charset in Content-Type decides the decoding: 0xE9 is "é" in ISO-8859-1 but not valid
  // UTF-8 by itself.
  EXPECT_EQ(Util::ContentAsString(AsBytes("caf\xe9"), headers), "café");
  // A negative number, a word and the largest signed 64-bit number give no date.
  for (const char* unusable : {"-5", "soon", "9223372036854775807"})
    EXPECT_FALSE(headers.Set("A", unusable).GetDate("A", true));
}

TEST(RequestDump, CutsALongBodyByCharacters) {
  const RequestPtr request = WithTextContent(WebClient::CreatePost(Uri("https://a.invalid")), "ñandú", "text/plain");
  // The limit counts characters: "ñandú" has five in seven bytes, so two are kept and three
  // reported as cut.
  EXPECT_EQ(CreateDump(*request, RequestDumpOption::ALL, 2),
            "POST https://a.invalid/\n\nStatus: None\n\nRequest headers:\nContent-Type: text/plain\n\nRequest body:\nña"
            "\n--truncated 3 more chars--\n\nNo response (NULL)");
}

TEST(RequestDump, KeepsTheCredentialOut) {
  const RequestPtr request = WithHeader(WebClient::CreateGet(Uri("https://a.invalid")), "Authorization", "secret");
  // The header's name is still listed; only its value is replaced.
  EXPECT_EQ(CreateDump(*request, RequestDumpOption::REQUEST_HEADERS),
            "GET https://a.invalid/\n\nRequest headers:\nAuthorization: (hidden)");
}

}  // namespace
}  // namespace zarvo::common::http
