#include "backend/push/notification_subscription.h"

#include "backend/extensions/misc_extensions.h"
#include "backend/utility/busy_flag.h"
#include "backend/utility/errors.h"
#include "backend/utility/logger.h"
#include "backend/utility/routine_util.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {
namespace {

using platform::Preferences;
using utility::RoutineUtil;

constexpr Logger logger{"NotificationSubscription"};
constexpr char KEY_SUBSCRIPTION[] = "notification_subscription";
constexpr char KEY_CURRENT_TOKEN[] = "notification_subscription_current_token";
constexpr char KEY_UNSUBSCRIBE_TOKEN[] = "notification_subscription_unsubscribe_token";
constexpr char KEY_SUBSCRIBED_TIMESTAMP[] = "notification_subscription_subscribed_timestamp";
constexpr char KEY_SUBSCRIBED_NOTIFICATIONS[] = "notification_subscription_subscribed_notifications";

[[clang::no_destroy]] std::shared_ptr<INotificationSubscriptionServer> installedServer;
utility::BusyFlag committing;

std::shared_ptr<INotificationSubscriptionServer> RequireServer() {
  if (!installedServer) throw InvalidOperationError("NotificationSubscription not initialized");
  return installedServer;
}

std::int64_t UnixNow() { return utility::TimeUtility::ToUnixTime(engine::Clock::UtcNow()); }

/// Names in their exact case, or numbers, separated by commas.
std::optional<NotificationTypes> ParseKinds(std::string_view text) {
  NotificationTypes kinds = NotificationTypes::None;
  for (const std::string& piece : engine::Split(text, ',')) {
    const std::string_view name = engine::Trim(piece);
    const auto kind = extensions::FindMember<NotificationTypes>(name);
    const auto number = kind ? std::nullopt : engine::ParseInt64(name);
    if (!kind && !number) return std::nullopt;
    kinds = kinds | (kind ? *kind : static_cast<NotificationTypes>(*number));
  }
  return kinds;
}

NotificationTypes ReadKinds(std::string_view key, NotificationTypes fallback) {
  if (!Preferences::HasKey(key)) return fallback;
  return ParseKinds(Preferences::GetString(key)).value_or(fallback);
}

bool ShouldUpdateSubscriptionInBackend() {
  if (!Preferences::HasKey(KEY_SUBSCRIBED_TIMESTAMP)) return true;
  const auto confirmedAt = engine::ParseInt64(Preferences::GetString(KEY_SUBSCRIBED_TIMESTAMP));
  if (!confirmedAt) throw engine::FormatError("The time of the last subscription is not a number");
  return *confirmedAt < UnixNow() - NotificationSubscription::minimumResendInterval ||
         NotificationSubscription::Subscription() != ReadKinds(KEY_SUBSCRIBED_NOTIFICATIONS, NotificationTypes::None);
}

void OnUnsubscribed(bool success, const OptionalText& errorMessage) {
  if (!success) return logger.LogWarning("Unsubscribing failed: " + errorMessage.value_or(""));
  Preferences::DeleteKey(KEY_UNSUBSCRIBE_TOKEN);
  Preferences::Flush();
}

void OnSubscribed(NotificationTypes kinds, bool success, const OptionalText& errorMessage) {
  if (!success) return logger.LogWarning("Updating subscriptions failed: " + errorMessage.value_or(""));
  Preferences::SetString(KEY_SUBSCRIBED_NOTIFICATIONS, engine::EnumName(kinds));
  Preferences::SetString(KEY_SUBSCRIBED_TIMESTAMP, std::to_string(UnixNow()));
  Preferences::Flush();
}

Routine CommitRoutine() {
  const auto server = RequireServer();
  if (committing.IsUp()) co_return logger.LogError("Commit already in process");
  const auto hold = committing.Raise();

  const std::string subscribeToken = Preferences::GetString(KEY_CURRENT_TOKEN);
  const std::string unsubscribeToken = Preferences::GetString(KEY_UNSUBSCRIBE_TOKEN);
  if (unsubscribeToken == subscribeToken) {
    Preferences::DeleteKey(KEY_UNSUBSCRIBE_TOKEN);
  } else if (!unsubscribeToken.empty()) {
    co_await server->SetSubscription(unsubscribeToken, NotificationTypes::None,
                                     {engine::Owner::Program(), OnUnsubscribed});
  }
  if (!subscribeToken.empty() && ShouldUpdateSubscriptionInBackend()) {
    const NotificationTypes kinds = NotificationSubscription::Subscription();
    co_await server->SetSubscription(subscribeToken, kinds,
                                     {engine::Owner::Program(), std::bind_front(OnSubscribed, kinds)});
  }
}

Routine SetSubscriptionAndCommitRoutine(NotificationTypes kinds, std::string registrationId) {
  RequireServer();
  while (committing.IsUp()) co_await engine::NextFrame();
  NotificationSubscription::SetSubscription(kinds);
  NotificationSubscription::SetToken(registrationId);
  co_await NotificationSubscription::Commit();
}

}  // namespace

void NotificationSubscription::Init(std::shared_ptr<INotificationSubscriptionServer> server) {
  installedServer = std::move(server);
}

NotificationTypes NotificationSubscription::Subscription() {
  return ReadKinds(KEY_SUBSCRIPTION, NotificationTypes::Announcements | NotificationTypes::Personal);
}

void NotificationSubscription::SetSubscription(NotificationTypes kinds) {
  if (CommitInProcess()) throw InvalidOperationError("Cannot change subscription when Commit is in process");
  if (kinds == Subscription()) return;
  Preferences::SetString(KEY_SUBSCRIPTION, engine::EnumName(kinds));
  Preferences::Flush();
}

void NotificationSubscription::SetToken(const std::string& token) {
  if (CommitInProcess()) throw InvalidOperationError("Cannot set token when Commit is in process");
  const std::string current = Preferences::GetString(KEY_CURRENT_TOKEN);
  if (token == current) return;
  if (!current.empty() && Preferences::HasKey(KEY_SUBSCRIBED_TIMESTAMP))
    Preferences::SetString(KEY_UNSUBSCRIBE_TOKEN, current);
  if (token.empty()) {
    Preferences::DeleteKey(KEY_CURRENT_TOKEN);
  } else {
    Preferences::SetString(KEY_CURRENT_TOKEN, token);
  }
  Preferences::DeleteKey(KEY_SUBSCRIBED_TIMESTAMP);
  Preferences::DeleteKey(KEY_SUBSCRIBED_NOTIFICATIONS);
  Preferences::Flush();
}

bool NotificationSubscription::CommitInProcess() { return committing.IsUp(); }

bool NotificationSubscription::NeedsCommit() {
  if (CommitInProcess()) return false;
  return Preferences::HasKey(KEY_UNSUBSCRIBE_TOKEN) ||
         (Preferences::HasKey(KEY_CURRENT_TOKEN) && ShouldUpdateSubscriptionInBackend());
}

RoutineHandle NotificationSubscription::Commit() { return RoutineUtil::StartRoutine(CommitRoutine()); }

RoutineHandle NotificationSubscription::SetSubscriptionAndCommit(NotificationTypes kinds, std::string registrationId) {
  return RoutineUtil::StartRoutine(SetSubscriptionAndCommitRoutine(kinds, std::move(registrationId)));
}

}  // namespace zarvo::common::backend
