#pragma once

#include <memory>

#include "backend/utility/flags.h"
#include "backend/utility/types.h"
#include "engine/core/enum.h"

namespace zarvo::common::backend {

enum class NotificationTypes { None = 0, Announcements = 1, Personal = 2 };
ENGINE_ENUM(NotificationTypes, None, Announcements, Personal)
ZARVO_FLAGS(NotificationTypes)

/// Gets whether it succeeded, and if not, why.
using NotificationSubscriptionCompleteHandler = Callback<bool, const OptionalText&>;

class INotificationSubscriptionServer {
 public:
  virtual ~INotificationSubscriptionServer() = default;

  /// `None` unsubscribes the token. The routine ends once the handler has been called.
  virtual RoutineHandle SetSubscription(const std::string& token, NotificationTypes notificationTypes,
                                        NotificationSubscriptionCompleteHandler completeHandler) = 0;
};

/// Keeps the push service told of this device's token and of the kinds of notification that the user wants. The wish,
/// and what the service last confirmed, are in the preferences; a commit sends only the difference.
class NotificationSubscription {
 public:
  static void Init(std::shared_ptr<INotificationSubscriptionServer> server);

  /// For how many seconds a confirmed subscription is not sent again.
  static inline int minimumResendInterval = 86400;
  /// For callers to hand to their server; a commit does not read it.
  static inline float timeout = 0;

  // The wish; changing it during a commit throws `InvalidOperationError`
  static NotificationTypes Subscription();
  static bool IsSubscribedTo(NotificationTypes kinds) { return HasFlags(Subscription(), kinds); }
  static void SetSubscription(NotificationTypes kinds);
  static void AddSubscription(NotificationTypes kinds) { SetSubscription(Subscription() | kinds); }
  static void RemoveSubscription(NotificationTypes kinds) { SetSubscription(Subscription() & ~kinds); }
  static void SetToken(const std::string& token);

  // Telling the service; what fails is logged, and tried again by the next commit
  static bool CommitInProcess();
  static bool NeedsCommit();
  static RoutineHandle Commit();
  /// Waits for a running commit first.
  static RoutineHandle SetSubscriptionAndCommit(NotificationTypes kinds, std::string registrationId);
};

}  // namespace zarvo::common::backend
