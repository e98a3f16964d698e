#pragma once

#include "backend/http/request.h"

namespace platform {
class WebRequest;
}

namespace zarvo::common::http {

/// The usual transport: the platform's own request does the networking, redirects and unpacking, and always verifies
/// the server. An answer neither starts nor clears a back-off. Main thread only.
class EngineWebRequest final : public Request {
 public:
  using Request::Request;

  void FetchResponseAsync() override;
  void FetchResponse() override;

 private:
  static std::unique_ptr<platform::WebRequest> SendEngineWebRequest(const Fetch& fetch);
  static ResponsePtr CreateResponseFromEngineWebRequest(const platform::WebRequest& exchange);
  Routine SendRoutine(RequestPtr keptAlive, std::shared_ptr<Fetch> fetch);
};

}  // namespace zarvo::common::http
