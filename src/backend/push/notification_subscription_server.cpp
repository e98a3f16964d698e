#include "backend/push/notification_subscription_server.h"

#include "backend/auth/zarvo_auth_request_extensions.h"
#include "backend/http/web_client.h"
#include "backend/services/json_settings.h"
#include "backend/services/zarvo_web_client.h"

namespace zarvo::common::backend {
namespace {

constexpr char API_POST_SET_SUBSCRIPTION[] = "api/v1/devices";

struct SetSubscriptionPayload {
  std::string token;
  NotificationTypes notificationTypes;

  void BindJson(engine::JsonFields& fields) {
    fields("token", token);
    fields("notificationTypes", notificationTypes);
  }
};

}  // namespace

RoutineHandle NotificationSubscriptionServer::SetSubscription(const std::string& token,
                                                              NotificationTypes notificationTypes,
                                                              NotificationSubscriptionCompleteHandler completeHandler) {
  const http::RequestPtr request = ZarvoWebClient::CreatePost(baseUri.Resolve(API_POST_SET_SUBSCRIPTION));
  WithJsonContent(http::WithTimeout(request, timeout), SetSubscriptionPayload{token, notificationTypes});
  const http::RequestCompleteHandler onComplete(
      engine::Owner::Program(), [completeHandler](const http::RequestPtr& sent, bool) {
        completeHandler(sent->IsSuccessful(), sent->IsSuccessful() ? OptionalText() : sent->StatusMessage());
      });
  const bool isLoggedIn = zarvoAuth && zarvoAuth->State() == ZarvoAuthState::Authorized;
  return isLoggedIn ? SendAuthenticatedAsync(request, zarvoAuth, onComplete)
                    : http::WebClient::SendRequestAsync(request, onComplete);
}

}  // namespace zarvo::common::backend
