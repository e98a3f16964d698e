/*
 * Sends requests to real servers on the loopback address and checks what is sent, followed,
 * limited and reported. Fetch runs one request to its end, while Serving keeps a server listening
 * on its own thread and builds addresses with its port. Each test declares the server and what the
 * handlers capture before Serving, because handlers run on other threads until Serving is
 * destroyed.
 */
#include "platform/web_request.h"

#include <future>

#include <httplib.h>
#include <openssl/pem.h>

#include "support/support.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

WebRequest::Response Fetch(WebRequest::Options options) {
  // Construction starts the request, so polling is all that remains. The loop has no time limit: a
  // request that never finishes hangs the test.
  const WebRequest request(std::move(options));
  while (!request.IsDone()) std::this_thread::yield();
  return request.Result();
}

/// Runs `server` on a free loopback port.
class Serving {
 public:
  // Members are initialized in the order of their declaration, so the port is bound before the
  // thread starts to listen. The wait for is_running matters to the destructor: stopping a server
  // that is not yet running has no effect, and joining the thread would then never end.
  explicit Serving(httplib::Server& server)
      : server(server), port(server.bind_to_any_port("127.0.0.1")), thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Ends the listening call, after which the thread member's own destructor can join.
  ~Serving() { server.stop(); }

  // The origin can be changed so that one server is reached under different schemes and host
  // names, as the certificate test needs.
  std::string Url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
    return origin + ":" + std::to_string(port) + path;
  }

 private:
  httplib::Server& server;
  int port;
  // Declared last so that it starts after the port is known and is joined before the other members
  // go.
  std::jthread thread;
};

TEST(WebRequest, SendsMethodHeadersAndBodyAsGiven) {
  httplib::Server server;
  const auto echo = [](const Request& request, Response& response) {
    // A 404 with a body shows that an HTTP error status is still an ordinary response, with its
    // code and body intact.
    response.status = 404;
    // Expect and Transfer-Encoding are appended without a label: if the client sends either, the
    // text no longer matches.
    response.body = request.method + " " + request.get_header_value("X-Tag") + " " +
                    request.get_header_value("Content-Length") + " " + std::to_string(request.body.size()) +
                    request.get_header_value("Expect") + request.get_header_value("Transfer-Encoding");
  };
  server.Get("/", echo).Put("/", echo).Post("/", echo);
  const Serving serving(server);
  const auto send = [&](const char* method, std::optional<Bytes> body) {
    const auto response = Fetch({serving.Url("/"), method, {{"X-Tag", "a"}}, std::move(body)});
    EXPECT_EQ(response.code, 404);
    return std::string(AsText(response.body));
  };
  // The two spaces stand around a missing Content-Length. An empty PUT body and a POST without a
  // body both declare length 0.
  EXPECT_EQ(send("GET", std::nullopt), "GET a  0");
  EXPECT_EQ(send("PUT", Bytes()), "PUT a 0 0");
  EXPECT_EQ(send("POST", std::nullopt), "POST a 0 0");
  EXPECT_EQ(send("POST", Bytes(2'000'000)), "POST a 2000000 2000000");
}

TEST(WebRequest, PostsAMultipartForm) {
  // The length is given because the text starts with a zero byte. The line break and dashes
  // resemble a form boundary, and the last byte is not valid UTF-8.
  const std::string picture("\0\r\n--\xff", 6);
  httplib::Server server;
  server.Post("/", [](const Request& request, Response& response) {
    const auto file = request.get_file_value("screenshot");
    response.body = request.get_file_value("note").content + file.filename + file.content;
  });
  const Serving serving(server);
  MultipartForm form;
  form.AddFile("screenshot", AsBytes(picture), "a.png");
  form.AddText("note", "look:");
  // No method is named here and the server answers POST alone, so setting the form has to make the
  // request a POST.
  WebRequest::Options options{serving.Url("/")};
  options.SetForm(form);
  EXPECT_EQ(AsText(Fetch(options).body), "look:a.png" + picture);
}

TEST(WebRequest, FollowsRedirectsAndUnpacksWithinLimits) {
  const std::string text(100'000, 'a');
  httplib::Server server;
  server.Get("/old", [](const Request&, Response& response) { response.set_redirect("/new"); });
  server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  server.Get("/new", [&](const Request&, Response& response) {
    // Two headers that differ in case must be merged as "a, b" and be found under any spelling.
    response.set_header("Vary", "a");
    response.set_header("vary", "b");
    response.set_content(text, "text/plain");
  });
  const Serving serving(server);
  const auto response = Fetch({serving.Url("/old")});
  // The header still says gzip although the body is already unpacked.
  EXPECT_EQ(response.headers.at("content-encoding"), "gzip");
  EXPECT_EQ(AsText(response.body), text);
  EXPECT_EQ(response.headers.at("VARY"), "a, b");
  // The headers are those of the final response; Location belonged to the redirect.
  EXPECT_FALSE(response.headers.contains("Location"));

  // With a limit of 0 the redirect itself is the answer, whereas running out of redirects in the
  // loop is a failure.
  EXPECT_EQ(Fetch({.url = serving.Url("/old"), .redirectLimit = 0}).code, 302);
  EXPECT_EQ(Fetch({serving.Url("/loop")}).code, 0);
  // The limit applies to the unpacked size: 100,000 equal letters shrink to far less than 50,000
  // bytes on the wire, so counting received bytes would not catch them.
  EXPECT_THAT(Fetch({.url = serving.Url("/new"), .responseLimit = 50'000}).error, HasSubstr("too large"));
}

TEST(WebRequest, EveryFailureIsCodeZeroWithAReason) {
  httplib::Server server;
  server.Get("/local", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
  server.Get("/cut", [](const Request&, Response& response) {
    // Announces 100 bytes, sends 4 and gives up. The caller must get an empty body, not the part
    // that arrived.
    response.set_content_provider(100, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
  const Serving serving(server);
  // The last case has a line break in a header value, which would otherwise smuggle a second
  // header into the request.
  const WebRequest::Options cases[] = {
      {serving.Url("/cut")},
      {serving.Url("/local")},
      {"ftp://127.0.0.1/"},
      {"no address"},
      {serving.Url("/"), "GET", {{"A", "1\r\nB: 2"}}},
  };
  for (const WebRequest::Options& options : cases) {
    const auto response = Fetch(options);
    EXPECT_EQ(response.code, 0) << options.url;
    EXPECT_NE(response.error, "");
    EXPECT_TRUE(response.body.empty());
  }

  // The top-level name "invalid" is reserved and never resolves. The request must be done as soon
  // as it is constructed, and the capitals must make no difference.
  const WebRequest placeholder({"https://settings.varnoth.INVALID/"});
  ASSERT_TRUE(placeholder.IsDone());
  EXPECT_EQ(placeholder.Result().code, 0);
}

TEST(WebRequest, AbortsWhileTheServerIsSilent) {
  // The first promise tells the test that the request has reached the handler, and the second
  // holds the handler there, so the abort surely falls into the silence.
  std::promise<void> arrived, released;
  httplib::Server server;
  server.Get("/", [&](const Request&, Response&) {
    arrived.set_value();
    released.get_future().wait();
  });
  const Serving serving(server);
  WebRequest request({serving.Url("/")});
  arrived.get_future().wait();
  EXPECT_FALSE(request.IsDone());
  request.Abort();
  // The handler must be let go before the server is stopped, which waits for running handlers.
  released.set_value();
  EXPECT_EQ(request.Result().error, "Request aborted");
}

TEST(WebRequest, VerifiesTheCertificateAndItsName) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  // The certificate is its own issuer and is signed with its own key. It is valid from an hour ago
  // to an hour from now and names localhost.
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* const certificate = owner.get();
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1,
                             -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());
  const Path roots = test::Scratch() / "roots.pem";
  // The temporary file object is destroyed at the end of this statement, so the certificate is
  // fully written before the file is used as a root.
  PEM_write_bio_X509(std::unique_ptr<BIO, decltype(&BIO_free)>(BIO_new_file(roots.c_str(), "w"), BIO_free).get(),
                     certificate);

  httplib::SSLServer server(certificate, key.get());
  server.Get("/", [](const Request&, Response&) {});
  const Serving serving(server);
  EXPECT_THAT(Fetch({serving.Url("/", "https://localhost")}).error, HasSubstr("certificate"));
  WebRequest::SetTrustedRoots(roots);
  EXPECT_EQ(Fetch({serving.Url("/", "https://localhost")}).code, 200);
  EXPECT_THAT(Fetch({serving.Url("/", "https://127.0.0.1")}).error, HasSubstr("host name"));
}

}  // namespace
}  // namespace platform
