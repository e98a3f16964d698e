#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "backend/utility/types.h"
#include "engine/core/json.h"
#include "support/support.h"

namespace test {

using zarvo::common::Uri;

/// Steps frames that take no simulated time, until other threads have brought `condition` about.
void Await(const std::function<bool()>& condition);
void Await(const engine::RoutineHandle& routine);

/// Sets the library up as the game does.
void InitBackend();
std::string Gzip(const std::string& text);

/// A real server on a free loopback port. It remembers every request, and answers as it was last told to.
class Loopback {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  enum class Scheme { Http, Https };

  /// Over HTTPS it is "localhost", by a certificate that nothing trusts yet.
  explicit Loopback(Scheme scheme = Scheme::Http);
  ~Loopback() { Stop(); }
  void Stop();

  Uri Address(const std::string& path = "/", const std::string& host = "localhost") const;
  /// Makes both transports trust the certificate.
  void Trust() const;

  void Answer(Handler handler);
  void Answer(int status, const std::string& body = {}, const httplib::Headers& headers = {},
              const std::string& contentType = "application/json");

  /// The requests since the last call.
  std::vector<httplib::Request> Take();
  /// Their JSON bodies.
  std::vector<engine::Json> TakeBodies();

 private:
  void CreateSecureServer();

  Scheme scheme;
  std::string certificatePem;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::mutex lock;
  Handler handler = [](const httplib::Request&, httplib::Response&) {};
  std::vector<httplib::Request> requests;
  std::jthread thread;
};

/// Reads a request's head, sends the same bytes whatever it was, and hangs up.
class RawServer {
 public:
  explicit RawServer(std::string reply);
  ~RawServer();

  Uri Address() const { return Uri("http://127.0.0.1:" + std::to_string(port)); }
  std::string LastRequest();

 private:
  int listener;
  int port = 0;
  std::mutex lock;
  std::string lastRequest;
  std::jthread thread;
};

}  // namespace test
