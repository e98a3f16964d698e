/*
 * Provides real servers on the loopback interface, so that the HTTP clients are tested over actual
 * sockets. Loopback runs an httplib server on its own thread, records requests and answers through
 * a handler that the test may replace at any time, with one lock guarding both. RawServer works on
 * a bare socket, for replies that a proper server would not send. Tests start a request and then
 * call Await, which steps frames until the server thread and the routines are done.
 */
#include "loopback.h"

#include <chrono>

#include <openssl/pem.h>
#include <zlib.h>

#include "backend/http/sockets/trusted_roots.h"
#include "backend/http/web_client.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/services/zarvo_web_client.h"
#include "engine/scene/frame_loop.h"
#include "platform/web_request.h"

namespace test {

using namespace std::chrono_literals;
using namespace zarvo::common;

void Await(const std::function<bool()>& condition) {
  // The deadline is in real time, because the frames stepped here take no simulated time and so
  // cannot trigger a simulated timeout.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("what was awaited never came");
    std::this_thread::yield();
    engine::FrameLoop::Step(0);
  }
}

void Await(const RoutineHandle& routine) {
  Await([&] { return !routine.IsRunning(); });
}

void InitBackend() {
  plugins::DeviceUtility::Init();
  backend::ZarvoWebClient::InitAutomatically("varnoth");
}

std::string Gzip(const std::string& text) {
  const Path path = Scratch() / "packed.gz";
  gzFile file = gzopen(path.c_str(), "wb1");
  gzfwrite(text.data(), 1, text.size(), file);
  // Closing writes out the remaining data and the trailer, so the file can only be read back after
  // it.
  gzclose(file);
  return platform::ReadText(path);
}

Loopback::Loopback(Scheme scheme) : scheme(scheme) {
  if (scheme == Scheme::Https) {
    CreateSecureServer();
  } else {
    server = std::make_unique<httplib::Server>();
  }
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock guard(lock);
    requests.push_back(request);
    // Copies the handler and releases the lock before calling it, so a slow handler holds up
    // neither Answer nor Take, and a handler may itself call them.
    const Handler current = handler;
    guard.unlock();
    current(request, response);
  };
  server->Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_max_count(100);
  // Binding here rather than on the thread means that the port is known when the constructor
  // returns.
  port = server->bind_to_any_port("127.0.0.1");
  thread = std::jthread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

// Idle connections go first, since a worker still holding a kept-alive one would delay the end of
// the server. Assigning an empty thread joins the old one, which returns only after stop. A second
// call, as from the destructor, finds nothing left to join.
void Loopback::Stop() {
  http::WebClient::CloseIdleConnections();
  server->stop();
  thread = {};
}

Uri Loopback::Address(const std::string& path, const std::string& host) const {
  return Uri((scheme == Scheme::Https ? "https://" : "http://") + host + ":" + std::to_string(port) + path);
}

void Loopback::Trust() const {
  platform::WriteText(Scratch() / "roots.pem", certificatePem);
  platform::WebRequest::SetTrustedRoots(Scratch() / "roots.pem");
  // Writing the certificate as a JSON string escapes its line breaks, so it fits on one line of
  // the document. Init must follow, to read the content just added.
  AddContent("trusted_roots/loopback", "certificate: " + engine::Json(certificatePem).ToString());
  http::TrustedRoots::Init();
}

void Loopback::Answer(Handler next) {
  const std::scoped_lock guard(lock);
  handler = std::move(next);
}

void Loopback::Answer(int status, const std::string& body, const httplib::Headers& headers,
                      const std::string& contentType) {
  // Captures by copy, because the handler is used long after the arguments are gone.
  Answer([=](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.headers.insert(headers.begin(), headers.end());
    if (!body.empty()) response.set_content(body, contentType);
  });
}

std::vector<httplib::Request> Loopback::Take() {
  const std::scoped_lock guard(lock);
  return std::exchange(requests, {});
}

// Empties the same list as Take, so a test can get either the requests or their bodies, not both.
std::vector<engine::Json> Loopback::TakeBodies() {
  std::vector<engine::Json> bodies;
  for (const httplib::Request& request : Take()) bodies.push_back(engine::Json::Parse(request.body));
  return bodies;
}

void Loopback::CreateSecureServer() {
  constexpr int Hour = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* const certificate = owner.get();
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1,
                             -1, 0);
  // The certificate is its own issuer and is signed with its own key, so trusting it as a root is
  // enough. It is valid from an hour ago, which allows for a slightly different clock, until an
  // hour from now.
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields above, so it must come after all of them.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(text.get(), certificate);
  char* start = nullptr;
  const long size = BIO_get_mem_data(text.get(), &start);
  // The data belongs to the BIO, which is freed on return, so it is copied.
  certificatePem.assign(start, size);
  server = std::make_unique<httplib::SSLServer>(certificate, key.get());
}

RawServer::RawServer(std::string reply) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, which lets the system choose a free one, and getsockname then tells
  // which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) || listen(listener, 8) || getsockname(listener, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port = ntohs(address.sin_port);
  thread = std::jthread([this, reply = std::move(reply)] {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      // Held from the first byte until the reply is sent, so LastRequest never sees half a head.
      const std::scoped_lock guard(lock);
      lastRequest.clear();
      // Reads byte by byte to stop exactly at the blank line that ends the head, or when the
      // client hangs up. A body is left unread.
      for (char byte; !lastRequest.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) lastRequest += byte;
      // Without MSG_NOSIGNAL, a client that has already gone would end the whole test process with
      // SIGPIPE.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  });
}

RawServer::~RawServer() {
  // Shutting the socket down makes the blocked accept fail, which ends the loop. It is closed only
  // after the join, so that the thread never uses a descriptor number that has been given to
  // something else.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string RawServer::LastRequest() {
  const std::scoped_lock guard(lock);
  return lastRequest;
}

}  // namespace test
