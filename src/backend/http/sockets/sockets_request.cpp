/*
 * Carries out a fetch over a socket, on the caller's thread or on a detached one. `Begin` prepares
 * the headers and the snapshot, and `Run` passes it to `InternalFetchResponse`, which repeats
 * `TryExchange` until an answer is no redirect. `TryExchange` handles one connection: it writes
 * the request, reads the answer and perhaps returns the connection to the pool. Failures are
 * thrown up to `Attempt`, which records them on the request.
 */
#include "backend/http/sockets/sockets_request.h"

#include <thread>

#include "backend/http/http_exceptions.h"
#include "backend/http/http_status.h"
#include "backend/http/sockets/connection.h"
#include "backend/http/sockets/sockets_response.h"
#include "backend/utility/encoding.h"
#include "engine/core/clock.h"

namespace zarvo::common::http {
namespace {

using engine::Trim;

constexpr Logger logger{"SocketsRequest"};
constexpr float ShortestKeepAlive = 0.001f;

// Worked out anew for each exchange, as a redirect may change host, port and scheme. Both checks
// throw before a connection is opened.
Connection::Endpoint EndpointOf(const RequestSettings& request) {
  const Uri& uri = request.uri;
  if (!uri.IsWeb()) throw HTTPException("Unsupported protocol: " + uri.Scheme());
  if (uri.IsPlaceholder()) throw HTTPException("Could not resolve host: " + uri.Host());
  const int timeout = Util::ConvertTimeoutToMilliseconds(request.timeout);
  return {uri.Host(), uri.Port(), uri.Scheme() == "https", timeout, timeout, request.ignoreCertificateErrors};
}

void AppendLine(Bytes& head, const std::string& text) {
  // Tested once encoded, as a wide character can be cut down to a line end.
  const Bytes line = utility::ASCIIEncoding::ASCII().GetBytes(text);
  // A line end inside a value would start another header or end the head early. The length 3 is
  // spelled out because the set itself contains a NUL.
  if (AsText(line).find_first_of(std::string_view("\r\n\0", 3)) != text.npos)
    throw HTTPException("Invalid request header");
  head.insert(head.end(), line.begin(), line.end());
  head.insert(head.end(), {'\r', '\n'});
}

bool AsksToClose(const Headers& headers) { return headers["Connection"] == "close"; }

}  // namespace

void SocketsRequest::FetchResponseAsync() {
  // An early check with its own message; the one that settles a race is in `PrepareFetchResponse`,
  // under the lock.
  if (State() != RequestState::None && !IsFinished()) {
    throw InvalidOperationError("Request.FetchResponseAsync called while already in process");
  }
  const std::shared_ptr<Fetch> fetch = Begin();
  try {
    // The captured `shared_from_this()` keeps the request alive until the detached thread is done,
    // even if the caller drops it.
    std::thread([this, keptAlive = shared_from_this(), fetch] { Run(*fetch); }).detach();
  } catch (const std::system_error&) {
    // The exception is set before the state, so a reader who sees `Error` finds its reason. The
    // final state also frees the request for another fetch.
    SetException(std::make_exception_ptr(
        HTTPException("Could not queue asynchronous request worker thread", std::current_exception())));
    SetState(RequestState::Error);
  }
}

void SocketsRequest::FetchResponse() { Run(*Begin()); }

std::shared_ptr<Request::Fetch> SocketsRequest::Begin() {
  const std::shared_ptr<Fetch> fetch = PrepareFetchResponse();
  // Must be read before `AddPropertyHeaders`, which may itself set "Connection" to "close".
  fetch->keepAliveAllowed = !AsksToClose(headers);
  AddPropertyHeaders();
  // The snapshot was taken before the headers were added, so they are copied into it again.
  fetch->headers = headers;
  return fetch;
}

void SocketsRequest::AddPropertyHeaders() {
  headers.Set("Host", uri.Host());
  if (acceptGzip) headers.Add("Accept-Encoding", "gzip");
  if (bytes && !bytes->empty()) headers.Set("Date", engine::Clock::UtcNow());
  if (keepAlive <= ShortestKeepAlive) headers.Set("Connection", "close");
}

void SocketsRequest::Run(Fetch& fetch) {
  Attempt(fetch, logger, [&] {
    ResponsePtr answer = InternalFetchResponse(fetch);
    // A last check after reading, so an answer that came too late ends as a timeout and not as
    // `Done`.
    AssertNotCanceled(fetch, "response read");
    Complete(fetch, std::move(answer));
  });
}

ResponsePtr SocketsRequest::InternalFetchResponse(Fetch& fetch) {
  for (unsigned redirects = 0;;) {
    // Repeated on each pass, because a redirect may lead to a host that is backing off.
    fetch.CheckBackOff();
    const ResponsePtr answer = TryExchange(fetch);
    // Null means that a pooled connection failed. The next pass tries another one, and this
    // doesn't count as a redirect.
    if (!answer) continue;
    if (!RedirectCheck(fetch, *answer)) return answer;
    // With a maximum of 8, eight redirects are followed and the ninth throws; with 0, the first
    // one does.
    if (++redirects > fetch.maxRedirectCount) throw HTTPException("Too many redirects");
  }
}

ResponsePtr SocketsRequest::TryExchange(Fetch& fetch) {
  std::unique_ptr<Connection> connection = Connection::Open(EndpointOf(fetch));
  const bool reused = connection->Reused();
  try {
    AssertNotCanceled(fetch, "connection made");
    WriteToStream(fetch, *connection);
    AssertNotCanceled(fetch, "request sent");
    const auto answer = std::make_shared<SocketsResponse>();
    BeginReading(fetch);
    // The last argument marks HEAD, whose answer has no body even if its headers give a length.
    answer->ReadFromStream(*connection, fetch.ignoreContentMD5, fetch.method == "HEAD");
    fetch.UpdateBackOff(*answer);
    // Either side can refuse to keep the connection; it is then closed as `connection` goes out of
    // scope.
    if (fetch.keepAliveAllowed && !AsksToClose(answer->headers)) {
      Connection::KeepAlive(std::move(connection), Util::ConvertTimeoutToMilliseconds(fetch.keepAlive));
    }
    return answer;
  } catch (const std::exception&) {
    // The server may have closed an idle connection, so its failure says little. A failure on a
    // new one is real and is passed on.
    if (reused) return nullptr;
    throw;
  }
}

void SocketsRequest::WriteToStream(const Fetch& fetch, Connection& connection) {
  const ByteView body = fetch.bytes ? ByteView(*fetch.bytes) : ByteView();
  // The whole head is built before anything is written, so an invalid header throws with nothing
  // sent.
  Bytes head;
  AppendLine(head, fetch.method + " " + fetch.uri.PathAndQuery() + " " + fetch.protocol);
  for (const auto& [name, value] : fetch.headers.ToPairs())
    AppendLine(head, engine::Format("{0}:{1}", Trim(name), Trim(value)));
  // A POST or PUT without a body still states "Content-Length: 0", while a GET without one sends
  // no length. A length set by the caller is kept.
  if ((!body.empty() || fetch.method == "POST" || fetch.method == "PUT") && !fetch.headers.Contains("Content-Length")) {
    AppendLine(head, "Content-Length: " + std::to_string(body.size()));
  }
  AppendLine(head, "");
  connection.Write(head);
  connection.Write(body);
}

// Points the fetch at the new address and returns true if the answer is a redirect to follow.
// Method and body stay the same, so a redirected POST is posted again. Other statuses, 303 among
// them, go to the caller as the answer.
bool SocketsRequest::RedirectCheck(Fetch& fetch, const Response& response) {
  if (response.status != HTTPStatus::MOVED_PERMANENTLY && response.status != HTTPStatus::FOUND &&
      response.status != HTTPStatus::TEMPORARY_REDIRECT) {
    return false;
  }
  const Uri target(response.headers["Location"]);
  // Only the step down from https is refused; going from http to https is allowed.
  if (fetch.uri.Scheme() == "https" && target.Scheme() != "https") {
    throw HTTPSecurityException("Redirects from secure to insecure sites are not allowed");
  }
  // A credential is for the host it was given to, and "Host" must name the server that is asked.
  if (target.Host() != fetch.uri.Host()) fetch.headers.Remove("Authorization");
  fetch.headers.Set("Host", target.Host());
  fetch.uri = target;
  // Tells `Complete` to copy the new address and headers to the request.
  fetch.redirected = true;
  return true;
}

}  // namespace zarvo::common::http
