/*
 * Sets up requests, passes them to `WebClient`, and renders them as text. The `With...` functions
 * change the shared request in place and return the same pointer, so calls can be nested and end
 * in `Send` or `SendAsync`. They write the settings without a lock, which is why they belong
 * before a fetch and not during one. `CreateDump` reads the same settings back, together with the
 * status and response.
 */
#include "backend/http/request_extensions.h"

#include "backend/http/web_client.h"

namespace zarvo::common::http {
namespace {

// Takes a pointer to a member of `RequestSettings`, so one body serves all the plain settings. The
// request is dereferenced and must not be null.
template <class Value>
RequestPtr With(RequestPtr request, Value RequestSettings::* setting, Value value) {
  (*request).*setting = value;
  return request;
}

std::string DumpBody(const std::string& side, ByteView body, const Headers& headers, int limit) {
  if (body.empty()) return "\n\n" + side + " has no body";
  // `ContentAsString` reports the full length here while returning text cut to `limit`. With a
  // limit of 1000 and a total of 1500, the dump ends in "--truncated 500 more chars--".
  int total = 0;
  const std::string dump = "\n\n" + side + " body:\n" + Util::ContentAsString(body, headers, limit, total);
  return total > limit ? dump + engine::Format("\n--truncated {0} more chars--", total - limit) : dump;
}

// The headers are taken by value, so the masking changes a copy and the request still sends its
// real credential.
std::string HeadersWithoutCredential(Headers headers) {
  if (headers.Contains("Authorization")) headers.SetAll("Authorization", {"(hidden)"});
  return headers.ToString();
}

}  // namespace

RequestPtr WithContent(RequestPtr request, std::optional<Bytes> bytes, std::string_view contentType) {
  // No bytes means that the content type is ignored too. An engaged but empty value goes on and
  // sets an empty body.
  if (!bytes) return request;
  request->bytes = std::move(bytes);
  if (!contentType.empty()) request->headers.Set("Content-Type", contentType);
  return request;
}

RequestPtr WithTextContent(RequestPtr request, std::string_view text, std::string_view contentType,
                           const utility::Encoding& encoding) {
  // The encoded text is always an engaged value, so empty text sets an empty body instead of
  // leaving the old one.
  return WithContent(std::move(request), encoding.GetBytes(text), contentType);
}

RequestPtr WithHeader(RequestPtr request, std::string_view name, std::string_view value) {
  request->headers.Set(name, value);
  return request;
}

RequestPtr WithHeaders(RequestPtr request, const TextMap& headers) {
  // Each name is set in turn; headers that the map doesn't mention stay as they are.
  for (const auto& [name, value] : headers) request->headers.Set(name, value);
  return request;
}

RequestPtr WithTimeout(RequestPtr request, float seconds) { return With(request, &Request::timeout, seconds); }

RequestPtr WithKeepAlive(RequestPtr request, float seconds) { return With(request, &Request::keepAlive, seconds); }

RequestPtr WithMinBackOffTime(RequestPtr request, float seconds) {
  return With(request, &Request::minBackOffTime, seconds);
}

RequestPtr WithMaxBackOffTime(RequestPtr request, float seconds) {
  return With(request, &Request::maxBackOffTime, seconds);
}

RequestPtr WithIgnoreCertificateErrors(RequestPtr request, bool ignore) {
  return With(request, &Request::ignoreCertificateErrors, ignore);
}

RequestPtr WithIgnoreContentMD5(RequestPtr request, bool ignore) {
  return With(request, &Request::ignoreContentMD5, ignore);
}

RequestPtr Send(RequestPtr request, const SendOptions& options) {
  return WebClient::SendRequest(std::move(request), options);
}

RequestPtr ThenMakeTheRequest(RequestPtr request, const SendOptions& options) {
  return Send(std::move(request), options);
}

// Handler and options are taken by value and moved on, so the caller's own need not outlive this
// call.
RoutineHandle SendAsync(RequestPtr request, RequestCompleteHandler onComplete, SendOptions options) {
  return WebClient::SendRequestAsync(std::move(request), std::move(onComplete), std::move(options));
}

RoutineHandle ThenMakeTheRequestAsync(RequestPtr request, RequestCompleteHandler onComplete, SendOptions options) {
  return SendAsync(std::move(request), std::move(onComplete), std::move(options));
}

std::string CreateDump(const Request& request, RequestDumpOption options, int maxBodyChars) {
  using enum RequestDumpOption;
  // Only 0 selects the default of 1000; a negative limit is passed on as it is.
  const int limit = maxBodyChars == 0 ? DEFAULT_DUMP_MAX_BODY_CHARS : maxBodyChars;
  std::string dump = request.method + " " + request.uri.ToString();
  if (HasFlags(options, STATUS)) dump += "\n\nStatus: " + request.StatusMessage();
  if (HasFlags(options, REQUEST_HEADERS)) dump += "\n\nRequest headers:\n" + HeadersWithoutCredential(request.headers);
  // A missing body and an empty one look the same here: both give "Request has no body".
  if (HasFlags(options, REQUEST_BODY))
    dump += DumpBody("Request", request.bytes.value_or(Bytes()), request.headers, limit);

  // The pointer is fetched once and held, so headers and body come from the same response even if
  // a new fetch clears the request's own meanwhile.
  if (const ResponsePtr response = request.GetResponse()) {
    if (HasFlags(options, RESPONSE_HEADERS)) dump += "\n\nResponse headers:\n" + response->headers.ToString();
    if (HasFlags(options, RESPONSE_BODY)) dump += DumpBody("Response", response->bytes, response->headers, limit);
  } else if (HasFlags(options, RESPONSE_HEADERS) || HasFlags(options, RESPONSE_BODY)) {
    dump += "\n\nNo response (NULL)";
  }
  return dump;
}

}  // namespace zarvo::common::http
