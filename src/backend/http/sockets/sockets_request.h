#pragma once

#include "backend/http/request.h"

namespace zarvo::common::http {

class Connection;

/// The second transport, which speaks HTTP/1.1 itself over pooled connections. It follows 301, 302 and 307 to absolute
/// addresses, and every answer starts or clears its host's back-off. An asynchronous fetch runs on a worker thread.
class SocketsRequest final : public Request {
 public:
  using Request::Request;

  void FetchResponseAsync() override;
  void FetchResponse() override;

  bool UseSsl() const { return uri.Scheme() == "https"; }

 private:
  std::shared_ptr<Fetch> Begin();
  void AddPropertyHeaders();
  void Run(Fetch& fetch);
  ResponsePtr InternalFetchResponse(Fetch& fetch);
  /// Null when a pooled connection turned out to be stale.
  ResponsePtr TryExchange(Fetch& fetch);
  static void WriteToStream(const Fetch& fetch, Connection& connection);
  /// Points the fetch at the new address, when the response gives one.
  static bool RedirectCheck(Fetch& fetch, const Response& response);
};

}  // namespace zarvo::common::http
