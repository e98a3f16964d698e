#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/json.h"

namespace platform {

struct ServiceOffer {
  std::string id;
  /// The name under which the game reports the resource on offer.
  std::string product;
  float countFactor = 1;
  float priceFactor = 1;
  engine::DateTime finishedAt;
  engine::DateTime activatedAt;
  bool redeemable = false;
};

struct CampaignPush {
  ServiceOffer offer;
  std::string campaignId;
  std::string title;
  std::string message;
};

/// Makes offers to suit the player, from a profile and from what the player trades.
class OfferService {
 public:
  /// What was acquired counts up, and what was consumed counts down.
  using Conversion = engine::OrderedMap<std::string, std::int64_t>;

  static OfferService& Get();
  virtual ~OfferService() = default;

  virtual std::string CurrentStoreName() const = 0;
  virtual void Initialize(const std::string& storeName, bool nonPersonalized) = 0;

  // Push campaigns
  virtual void RegisterForPush() = 0;
  virtual void SetPushEnabled(bool enabled) = 0;
  virtual void UpdatePushToken(const std::string& token, const std::string& provider) = 0;
  virtual void CampaignReacted(const std::string& campaignId) = 0;

  // Reports
  virtual void SendProfile(const engine::Json::Object& profile) = 0;
  virtual void ReportConversion(const Conversion& amounts, const std::string& place) = 0;

  engine::Event<const CampaignPush&> OnPushDelivered;
  engine::Event<const ServiceOffer&> OnOfferAppeared;
  engine::Event<const ServiceOffer&> OnOfferDisappeared;
};

}  // namespace platform
