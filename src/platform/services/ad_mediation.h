#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
ENGINE_ENUM(AdFormat, Interstitial, Rewarded)

enum class MediationBannerSize { Standard, Large, Rectangle, Smart };
ENGINE_ENUM(MediationBannerSize, Standard, Large, Rectangle, Smart)

enum class MediationBannerPosition { Top = 1, Bottom = 2 };
ENGINE_ENUM(MediationBannerPosition, Top, Bottom)

/// One advertisement that was seen, and what it earned.
struct MediationImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string auctionId;
  std::string country;
  std::string abGroup;
  std::string segmentName;
  std::string placement;
  std::string instanceName;
  std::string instanceId;
  std::string precision;
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
  std::optional<int> conversionValue;
};

/// The source of advertisements. Failure events carry the error's text.
class AdMediation {
 public:
  struct FullScreenEvents {
    engine::Event<> OnOpened;
    engine::Event<> OnClosed;
    engine::Event<const std::string&> OnShowFailed;
    engine::Event<const std::string&> OnLoadFailed;
  };

  static AdMediation& Get();
  virtual ~AdMediation() = default;

  // Starting
  /// From here on events arrive on the main thread; `OnImpression` alone may come on any.
  virtual void StartDispatcher() = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void SetChildDirected(bool child) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void LaunchTestSuite() = 0;

  // Full-screen advertisements
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// Without a placement the default one is used.
  virtual void Show(AdFormat format, const std::optional<std::string>& placement) = 0;

  // The banner
  virtual void LoadBanner(MediationBannerSize size, MediationBannerPosition position) = 0;
  virtual void DestroyBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DisplayBanner() = 0;

  engine::Event<> OnInitialized;
  engine::Event<const MediationImpression&> OnImpression;
  FullScreenEvents Interstitial;
  FullScreenEvents Rewarded;
  engine::Event<> OnReward;
  engine::Event<> OnBannerLoaded;
  engine::Event<const std::string&> OnBannerLoadFailed;
};

}  // namespace platform
