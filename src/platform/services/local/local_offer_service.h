#pragma once

#include "engine/scene/routine.h"
#include "platform/services/local/stand_in.h"
#include "platform/services/offer_service.h"

namespace platform {

/// Announces the offers of the local settings, and withdraws each when its time is up.
class LocalOfferService : public OfferService, public StandIn<LocalOfferService> {
 public:
  static constexpr std::string_view Name = "offers";

  struct Offer {
    std::string id;
    std::string product;
    float countFactor = 1;
    float priceFactor = 1;
    // In seconds; the first counts from the service's start
    int startsAfter = 0;
    int lasts = 3600;
    /// The title of a push that comes with it, if one does.
    std::string push;

    void BindJson(engine::JsonFields& fields);
  };
  struct Settings {
    std::vector<Offer> list;

    void BindJson(engine::JsonFields& fields) { fields("list", list); }
  };
  Settings settings = ReadSettings<Settings>();

  std::string CurrentStoreName() const override { return "local"; }
  void Initialize(const std::string& storeName, bool nonPersonalized) override;

  void RegisterForPush() override { Record("register for push"); }
  void SetPushEnabled(bool enabled) override;
  void UpdatePushToken(const std::string& /*token*/, const std::string& provider) override;
  void CampaignReacted(const std::string& campaignId) override { Record("reacted to {0}", campaignId); }

  void SendProfile(const engine::Json::Object& profile) override { Record("profile {0}", engine::Json(profile)); }
  void ReportConversion(const Conversion& amounts, const std::string& place) override;

  /// Makes one more offer, counting from now.
  void Announce(const Offer& offer) { engine::StartRoutine(this, Run(offer)); }

 private:
  engine::Routine Run(Offer planned);

  bool pushEnabled = false;
};

}  // namespace platform
