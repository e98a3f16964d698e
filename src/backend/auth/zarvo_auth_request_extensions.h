#pragma once

#include "backend/auth/auth_interfaces.h"
#include "backend/http/send_options.h"

// Sending requests in a user's name. The token travels over https only.

namespace zarvo::common::backend {

/// Throws `InvalidOperationError` unless the client is logged in and the address is an https one.
http::RequestPtr WithZarvoAuth(http::RequestPtr request, const IZarvoAuth& auth);
bool IsAuthenticationErrorResponse(const http::Request& request);

/// Blocks, and needs a client that is logged in already. Whatever goes wrong is kept on the request.
void SendAuthenticated(const http::RequestPtr& request, IZarvoAuth& auth, const http::SendOptions& options = {});

/// Logs in first, and when the token is refused, logs in and sends once more. `onComplete` is always called.
Routine SendAuthenticatedRoutine(http::RequestPtr request, std::shared_ptr<IZarvoAuth> auth,
                                 http::RequestCompleteHandler onComplete = {}, http::SendOptions options = {});
RoutineHandle SendAuthenticatedAsync(http::RequestPtr request, std::shared_ptr<IZarvoAuth> auth,
                                     http::RequestCompleteHandler onComplete = {}, http::SendOptions options = {});

}  // namespace zarvo::common::backend
