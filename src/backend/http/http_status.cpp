/*
 * Maps a status code to its reason phrase through one switch. EngineWebRequest fills a response's
 * message from here, and so does HTTPFactory when it is given no status, so the message does not
 * depend on what the server wrote.
 */
#include "backend/http/http_status.h"

namespace zarvo::common::http {

std::string HTTPStatus::ToString(int status) {
  switch (status) {
    case CONTINUE: return "Continue";
    case SWITCHING_PROTOCOLS: return "Switching Protocols";
    case OK: return "OK";
    case CREATED: return "Created";
    case ACCEPTED: return "Accepted";
    case NON_AUTHORITATIVE_INFORMATION: return "Non-Authoritative Information";
    case NO_CONTENT: return "No Content";
    case RESET_CONTENT: return "Reset Content";
    case PARTIAL_CONTENT: return "Partial Content";
    case MULTIPLE_CHOICES: return "Multiple Choices";
    case MOVED_PERMANENTLY: return "Moved Permanently";
    case FOUND: return "Found";
    case SEE_OTHER: return "See Other";
    case NOT_MODIFIED: return "Not Modified";
    case USE_PROXY: return "Use Proxy";
    case TEMPORARY_REDIRECT: return "Temporary Redirect";
    case BAD_REQUEST: return "Bad Request";
    case UNAUTHORIZED: return "Unauthorized";
    case PAYMENT_REQUIRED: return "Payment Required";
    case FORBIDDEN: return "Forbidden";
    case NOT_FOUND: return "Not Found";
    case METHOD_NOT_ALLOWED: return "Method Not Allowed";
    case NOT_ACCEPTABLE: return "Not Acceptable";
    case PROXY_AUTHENTICATION_REQUIRED: return "Proxy Authentication Required";
    // This phrase, like "Gateway Time-out" and "Request Entity Too Large", has the spelling of the
    // older HTTP/1.1 standard. Newer texts write "Request Timeout", so decide by the code and not
    // by comparing phrases.
    case REQUEST_TIMEOUT: return "Request Time-out";
    case CONFLICT: return "Conflict";
    case GONE: return "Gone";
    case LENGTH_REQUIRED: return "Length Required";
    case PRECONDITION_FAILED: return "Precondition Failed";
    case REQUEST_ENTITY_TOO_LARGE: return "Request Entity Too Large";
    case REQUEST_URI_TOO_LONG: return "Request-URI Too Long";
    case UNSUPPORTED_MEDIA_TYPE: return "Unsupported Media Type";
    case REQUESTED_RANGE_NOT_SATISFIABLE: return "Requested range not satisfiable";
    case EXPECTATION_FAILED: return "Expectation Failed";
    case INTERNAL_SERVER_ERROR: return "Internal Server Error";
    case NOT_IMPLEMENTED: return "Not Implemented";
    case BAD_GATEWAY: return "Bad Gateway";
    case SERVICE_UNAVAILABLE: return "Service Unavailable";
    case GATEWAY_TIMEOUT: return "Gateway Time-out";
    case HTTP_VERSION_NOT_SUPPORTED: return "HTTP Version not supported";
    // Reached by any code without a case, so the result is never empty: 429 gives "Unknown 429". A
    // platform result with code 0 does not get this far, as EngineWebRequest throws for it first.
    default: return "Unknown " + std::to_string(status);
  }
}

}  // namespace zarvo::common::http
