/*
 * Puts the access token on requests and sends them, either blocking or as a routine that logs in
 * first. Both ways report failure on the request itself, as an exception with the `Error` state,
 * and both turn a 401 into `SetAccessDenied`, which makes the next login fetch a new token.
 */
#include "backend/auth/zarvo_auth_request_extensions.h"

#include "backend/http/http_status.h"
#include "backend/http/request_extensions.h"
#include "backend/http/web_client.h"
#include "backend/utility/errors.h"
#include "backend/utility/routine_util.h"

namespace zarvo::common::backend {
namespace {

using http::RequestPtr;

constexpr char AUTHORIZATION_HEADER[] = "Authorization";
constexpr char AUTHORIZATION_FORMAT[] = "ZarvoAuth AccessToken=\"{0}\"";
// One ordinary attempt and one more after a refused token.
constexpr int MaxTries = 2;

void Fail(http::Request& request, std::exception_ptr error) {
  request.SetException(std::move(error));
  request.SetState(http::RequestState::Error);
}

// Turns the exception into a failed request, so that the routine can leave its loop and still
// reach `onComplete`.
bool TryAuthorize(const RequestPtr& request, const IZarvoAuth& auth) {
  try {
    WithZarvoAuth(request, auth);
    return true;
  } catch (const InvalidOperationError&) {
    Fail(*request, std::current_exception());
    return false;
  }
}

}  // namespace

RequestPtr WithZarvoAuth(RequestPtr request, const IZarvoAuth& auth) {
  if (auth.State() != ZarvoAuthState::Authorized) {
    throw InvalidOperationError(engine::Format("ZarvoAuth state must Authorized (current state: {0})", auth.State()));
  }
  if (request->uri.Scheme() != "https") throw InvalidOperationError("ZarvoAuth only allowed when using https.");
  // Unsplit, so that a comma in the token survives.
  request->headers.SetAll(AUTHORIZATION_HEADER, {engine::Format(AUTHORIZATION_FORMAT, auth.AccessToken())});
  return request;
}

bool IsAuthenticationErrorResponse(const http::Request& request) {
  const http::ResponsePtr response = request.GetResponse();
  return response && response->status == http::HTTPStatus::UNAUTHORIZED;
}

void SendAuthenticated(const RequestPtr& request, IZarvoAuth& auth, const http::SendOptions& options) {
  try {
    http::WebClient::SendRequest(WithZarvoAuth(request, auth), options);
    // There is no second attempt here, as logging in takes a routine; the mark leaves that to the
    // next `AuthenticateAsync`.
    if (IsAuthenticationErrorResponse(*request)) auth.SetAccessDenied();
  } catch (const std::exception&) {
    Fail(*request, std::current_exception());
  }
}

// Request and login are taken by value because a coroutine keeps its parameters across waits,
// whereas a reference could outlive the caller's object.
Routine SendAuthenticatedRoutine(RequestPtr request, std::shared_ptr<IZarvoAuth> auth,
                                 http::RequestCompleteHandler onComplete, http::SendOptions options) {
  // Both callbacks below are tied to this object, since their lambdas refer to locals of this
  // routine.
  const engine::Tracked thisRoutine;
  bool fromCache = false;
  for (int tries = 1;; ++tries) {
    co_await auth->AuthenticateAsync(
        {thisRoutine, [&](bool success, const std::optional<Error>& error) {
           if (success) return;
           Fail(*request, std::make_exception_ptr(error ? ZarvoBackendException(*error)
                                                        : ZarvoBackendException("Authentication failed")));
         }});
    if (auth->State() != ZarvoAuthState::Authorized) break;
    // An address that is not https fails the request here, so that the caller still hears of it.
    if (!TryAuthorize(request, *auth)) break;
    co_await http::WebClient::SendRequestAsync(
        request, {thisRoutine, [&](const RequestPtr&, bool cached) { fromCache = cached; }}, options);
    // Only a 401 is worth another round; a new token would not mend a different failure.
    if (request->IsSuccessful() || !IsAuthenticationErrorResponse(*request)) break;
    // Comes before the count is checked, so that after a second 401 the login is also left as
    // denied and the next caller does not reuse its token.
    auth->SetAccessDenied();
    if (tries == MaxTries) break;
  }
  onComplete(request, fromCache);
}

RoutineHandle SendAuthenticatedAsync(RequestPtr request, std::shared_ptr<IZarvoAuth> auth,
                                     http::RequestCompleteHandler onComplete, http::SendOptions options) {
  return utility::RoutineUtil::StartRoutine(
      SendAuthenticatedRoutine(std::move(request), std::move(auth), std::move(onComplete), std::move(options)));
}

}  // namespace zarvo::common::backend
