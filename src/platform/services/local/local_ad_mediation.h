/*
 * Declares an advertisement service that is driven by its settings instead of a network. The
 * settings are read when the object is built; after that, readiness rests on two things, the
 * initialized flag and the availability set for the format. Loading has no part in it, so Show
 * works without a Load before it.
 */
#pragma once

#include "engine/scene/routine.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/local/stand_in.h"

namespace platform {

// Finished rewards before the closing event and RewardAfterClose after it; ClosedEarly opens and
// closes without a reward, and Failed never opens. An interstitial gives no reward whatever the
// outcome.
enum class AdOutcome { Finished, RewardAfterClose, ClosedEarly, Failed };
ENGINE_ENUM(AdOutcome, Finished, RewardAfterClose, ClosedEarly, Failed)

/// Draws nothing: an advertisement opens, rewards and closes within three frames, since the game runs on beneath it.
class LocalAdMediation : public AdMediation, public StandIn<LocalAdMediation> {
 public:
  static constexpr std::string_view Name = "ads";

  struct Settings {
    bool startFails = false;
    // A kind that is not available fails to load
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    bool bannerAvailable = true;
    AdOutcome outcome = AdOutcome::Finished;
    /// Of each impression.
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  void StartDispatcher() override {}
  void Initialize(const std::string& appKey) override;
  void SetChildDirected(bool child) override { Record("child {0}", child); }
  void SetConsent(bool consent) override { Record("consent {0}", consent); }
  void SetPaused(bool paused) override { Record("paused {0}", paused); }
  void LaunchTestSuite() override { Record("test suite"); }

  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return initialized && IsAvailable(format); }
  void Show(AdFormat format, const std::optional<std::string>& placement) override;

  void LoadBanner(MediationBannerSize size, MediationBannerPosition position) override;
  void DestroyBanner() override { Record("destroy banner"); }
  void HideBanner() override { Record("hide banner"); }
  void DisplayBanner() override { Record("display banner"); }

 private:
  bool IsAvailable(AdFormat format) const;
  // Any format other than Rewarded shares the interstitial events, matching the choice in
  // IsAvailable.
  FullScreenEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
  engine::Routine Play(AdFormat format, std::string placement);

  // Set once the delayed part of Initialize has run, and not cleared afterwards.
  bool initialized = false;
};

}  // namespace platform
