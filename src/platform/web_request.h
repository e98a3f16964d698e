#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/multipart_form.h"

namespace platform {

/// One HTTP or HTTPS exchange. It runs on a thread of its own, so it gets done without the frame loop; destroying it
/// aborts it. The peer and its name are always verified. A host under ".invalid" fails at once, without a look-up.
class WebRequest {
 public:
  using Headers = engine::OrderedMap<std::string, std::string, engine::IgnoreCase>;

  struct Options {
    std::string url;
    std::string method = "GET";
    Headers headers;
    /// An empty body is sent as such, unlike none.
    std::optional<Bytes> body;
    /// More are an error. With 0 a redirect is itself the response.
    int redirectLimit = 8;
    /// A response that unpacks to more bytes is an error.
    std::size_t responseLimit = 64 << 20;

    /// Makes the request a POST of the form.
    void SetForm(const MultipartForm& form);
  };

  struct Response {
    /// 0 when there was no whole response; `error` then says why, and the rest is empty.
    int code = 0;
    /// Those of the last hop. The values of a repeated name are joined with ", ".
    Headers headers;
    /// Already unpacked.
    Bytes body;
    std::string error;

    bool IsSuccess() const { return code >= 200 && code < 300; }
  };

  /// Starts the exchange. Every failure, a malformed address or header too, arrives as a response with code 0.
  explicit WebRequest(Options options);

  bool IsDone() const { return done; }
  /// Throws `std::logic_error` until it is done.
  const Response& Result() const;
  /// Ends a running exchange with an error. It does not wait for the network.
  void Abort();

  /// Later requests trust the certificates of this PEM file, as a test server's, in place of the system's bundle.
  static void SetTrustedRoots(const Path& file);

 private:
  void Finish(Response result);

  Response response;
  std::atomic<bool> done = false;
  /// Last, so that it has ended before the rest is destroyed.
  std::jthread worker;
};

}  // namespace platform
