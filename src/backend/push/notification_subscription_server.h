#pragma once

#include "backend/push/notification_subscription.h"

namespace zarvo::common::backend {

class IZarvoAuth;

/// The push service, over HTTP. While `zarvoAuth` is logged in, the subscription is made in the user's name.
class NotificationSubscriptionServer final : public INotificationSubscriptionServer {
 public:
  explicit NotificationSubscriptionServer(Uri baseUri, std::shared_ptr<IZarvoAuth> zarvoAuth = nullptr)
      : baseUri(std::move(baseUri)), zarvoAuth(std::move(zarvoAuth)) {}

  RoutineHandle SetSubscription(const std::string& token, NotificationTypes notificationTypes,
                                NotificationSubscriptionCompleteHandler completeHandler) override;

  Uri baseUri;
  std::shared_ptr<IZarvoAuth> zarvoAuth;
  /// Seconds; 0 is the web client's default.
  float timeout = 0;
};

}  // namespace zarvo::common::backend
