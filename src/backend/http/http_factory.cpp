/*
 * Builds requests and responses as shared objects. Requests must be owned by a shared_ptr, since
 * EngineWebRequest calls shared_from_this when it fetches asynchronously.
 */
#include "backend/http/http_factory.h"

#include "backend/http/engine_web_request.h"
#include "backend/http/http_status.h"

namespace zarvo::common::http {

RequestPtr HTTPFactory::CreateRequest(std::string_view method, const Uri& uri, std::optional<Bytes> bytes) {
  return std::make_shared<EngineWebRequest>(method, uri, std::move(bytes));
}

ResponsePtr HTTPFactory::CreateResponse(Headers headers, Bytes bytes) {
  return CreateResponse(HTTPStatus::OK, HTTPStatus::ToString(HTTPStatus::OK), std::move(headers), std::move(bytes));
}

ResponsePtr HTTPFactory::CreateResponse(int status, std::string message, Headers headers, Bytes bytes) {
  // The values are matched to Response's fields by position, so this order must follow the
  // struct's.
  return std::make_shared<Response>(Response{status, std::move(message), std::move(headers), std::move(bytes)});
}

}  // namespace zarvo::common::http
