#pragma once

#include "backend/http/send_options.h"
#include "backend/utility/encoding.h"
#include "backend/utility/flags.h"

// Setting a request up. Each function returns the request that it was given, so that calls nest.

namespace zarvo::common::http {

// The body; no bytes change nothing, and an empty type sets no header
RequestPtr WithContent(RequestPtr request, std::optional<Bytes> bytes, std::string_view contentType);
RequestPtr WithTextContent(RequestPtr request, std::string_view text, std::string_view contentType,
                           const utility::Encoding& encoding = utility::Encoding::Utf8());

// Headers; these replace earlier values
RequestPtr WithHeader(RequestPtr request, std::string_view name, std::string_view value);
RequestPtr WithHeaders(RequestPtr request, const TextMap& headers);

// Settings
RequestPtr WithTimeout(RequestPtr request, float seconds);
RequestPtr WithKeepAlive(RequestPtr request, float seconds);
RequestPtr WithMinBackOffTime(RequestPtr request, float seconds);
RequestPtr WithMaxBackOffTime(RequestPtr request, float seconds);
RequestPtr WithIgnoreCertificateErrors(RequestPtr request, bool ignore);
RequestPtr WithIgnoreContentMD5(RequestPtr request, bool ignore);

// Sending through `WebClient`; each pair does the same under two names
RequestPtr Send(RequestPtr request, const SendOptions& options = {});
RequestPtr ThenMakeTheRequest(RequestPtr request, const SendOptions& options = {});
RoutineHandle SendAsync(RequestPtr request, RequestCompleteHandler onComplete = {}, SendOptions options = {});
RoutineHandle ThenMakeTheRequestAsync(RequestPtr request, RequestCompleteHandler onComplete = {},
                                      SendOptions options = {});

enum class RequestDumpOption {
  STATUS = 1,
  REQUEST_HEADERS = 2,
  REQUEST_BODY = 4,
  RESPONSE_HEADERS = 8,
  RESPONSE_BODY = 16,
  ALL_REQUEST = REQUEST_HEADERS | REQUEST_BODY,
  ALL_RESPONSE = RESPONSE_HEADERS | RESPONSE_BODY,
  ALL = STATUS | ALL_REQUEST | ALL_RESPONSE,
};
ZARVO_FLAGS(RequestDumpOption)

inline constexpr int DEFAULT_DUMP_MAX_BODY_CHARS = 1000;

/// The request and its outcome as text, for a developer to read. A limit of 0 is the default one. A credential in
/// "Authorization" is shown as "(hidden)", since a dump tends to end up in a log.
std::string CreateDump(const Request& request, RequestDumpOption options = RequestDumpOption::ALL,
                       int maxBodyChars = 0);

}  // namespace zarvo::common::http
