/*
 * Acts out an advertisement as a series of events whose course the settings decide. Initialize
 * makes the service ready through Later, Load reports only an unavailable format, and Show starts
 * the Play routine, which spreads opening, reward and closing over successive frames. The caller
 * follows along through the format's own events and the shared OnImpression and OnReward.
 */
#include "platform/services/local/local_ad_mediation.h"

namespace platform {
namespace {

constexpr const char* NoFill = "no advertisement is available";

}  // namespace

AdMediation& AdMediation::Get() { return LocalAdMediation::Instance(); }

void LocalAdMediation::Settings::BindJson(engine::JsonFields& fields) {
  fields("startFails", startFails);
  fields("interstitialAvailable", interstitialAvailable);
  fields("rewardedAvailable", rewardedAvailable);
  fields("bannerAvailable", bannerAvailable);
  fields("outcome", outcome);
  fields("revenue", revenue);
  fields("lifetimeRevenue", lifetimeRevenue);
}

void LocalAdMediation::Initialize(const std::string& /*appKey*/) {
  Record("initialize");
  // A failed start raises no event: initialized stays false, so IsReady keeps answering false and
  // Show ends in OnShowFailed.
  if (settings.startFails) return;
  Later([this] {
    initialized = true;
    OnInitialized.Raise();
  });
}

bool LocalAdMediation::IsAvailable(AdFormat format) const {
  return format == AdFormat::Rewarded ? settings.rewardedAvailable : settings.interstitialAvailable;
}

void LocalAdMediation::Load(AdFormat format) {
  Record("load {0}", format);
  // Success raises nothing here; a caller learns of it by asking IsReady.
  if (!IsAvailable(format)) Later([=, this] { EventsOf(format).OnLoadFailed.Raise(NoFill); });
}

void LocalAdMediation::Show(AdFormat format, const std::optional<std::string>& placement) {
  const std::string place = placement.value_or("Default");
  Record("show {0} at {1}", format, place);
  engine::StartRoutine(this, Play(format, place));
}

engine::Routine LocalAdMediation::Play(AdFormat format, std::string placement) {
  FullScreenEvents& events = EventsOf(format);
  const AdOutcome outcome = settings.outcome;
  const bool rewards = format == AdFormat::Rewarded;

  co_await engine::NextFrame();
  // Readiness is tested a frame after Show, whereas the outcome was fixed when the routine began.
  if (!IsReady(format) || outcome == AdOutcome::Failed) {
    events.OnShowFailed.Raise(IsReady(format) ? "the advertisement could not be played" : NoFill);
    co_return;
  }
  events.OnOpened.Raise();
  OnImpression.Raise({.adNetwork = "local",
                      .adUnit = engine::EnumName(format),
                      .placement = placement,
                      .revenue = settings.revenue,
                      .lifetimeRevenue = settings.lifetimeRevenue});

  co_await engine::NextFrame();
  if (rewards && outcome == AdOutcome::Finished) OnReward.Raise();
  events.OnClosed.Raise();

  co_await engine::NextFrame();
  // With RewardAfterClose the reward comes a frame after OnClosed, so a listener must not take
  // closing as proof that no reward follows.
  if (rewards && outcome == AdOutcome::RewardAfterClose) OnReward.Raise();
}

void LocalAdMediation::LoadBanner(MediationBannerSize size, MediationBannerPosition position) {
  Record("load banner {0} at {1}", size, position);
  Later([this] { settings.bannerAvailable ? OnBannerLoaded.Raise() : OnBannerLoadFailed.Raise(NoFill); });
}

}  // namespace platform
