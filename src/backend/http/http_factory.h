#pragma once

#include "backend/http/request.h"

namespace zarvo::common::http {

/// Makes requests on the usual transport, and responses that no server sent.
class HTTPFactory {
 public:
  static RequestPtr CreateGet(const Uri& uri) { return CreateRequest("GET", uri); }
  static RequestPtr CreatePost(const Uri& uri) { return CreateRequest("POST", uri); }
  static RequestPtr CreatePut(const Uri& uri) { return CreateRequest("PUT", uri); }
  static RequestPtr CreateDelete(const Uri& uri) { return CreateRequest("DELETE", uri); }
  static RequestPtr CreateRequest(std::string_view method, const Uri& uri, std::optional<Bytes> bytes = {});
  /// Throws `platform::UriFormatError` for a text that is no absolute address.
  static RequestPtr CreateRequest(std::string_view method, std::string_view uri, std::optional<Bytes> bytes = {}) {
    return CreateRequest(method, Uri(uri), std::move(bytes));
  }

  /// With "200 OK".
  static ResponsePtr CreateResponse(Headers headers, Bytes bytes);
  static ResponsePtr CreateResponse(int status, std::string message, Headers headers, Bytes bytes);
};

}  // namespace zarvo::common::http
