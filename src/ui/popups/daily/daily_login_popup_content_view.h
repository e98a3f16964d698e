#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class DailyRewardViewer;

/// The six gift boxes of the running daily-login series, the dragon teeth collected and the master prize. A tap on
/// any closed box opens the next gift there; one gift can be opened each time the popup is shown.
class DailyLoginPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `inputEnabler` shows or hides the popup's ways of closing; `dismiss` closes it.
  void Present(engine::Callback<bool> inputEnabler, engine::Callback<> dismiss);
  void UpdateTimers();
  void OnRewardTap(int index);

  /// For each box, the number of the gift it shows.
  const std::vector<std::int8_t>& IndexOrder() const { return indexOrder; }

 private:
  void Update() override;

  void PresentMasterPrize();
  void ArrangeBoxes();
  engine::Tween FlyTooth(const DailyRewardViewer& cell);
  void GrantGift(int index);
  /// Marks the box that holds today's gift, or asks for a box while today's gift waits in one.
  void MarkToday();

  engine::Template<DailyRewardViewer> dailyRewardTemplate;
  engine::Ref<engine::Label> timeLeftLabel;
  /// Shown while today's gift waits in the closed boxes; may be absent.
  engine::Ref<engine::Object> todayPrompt;
  engine::Ref<engine::Label> deadlineLabel;
  engine::Ref<engine::Label> specialPrizeLabel;
  engine::Ref<engine::Object> rewardContainer;
  engine::Ref<engine::ParticleSystem> breakBoxPS;
  engine::Ref<engine::CanvasGroup> heroCanvasGroup;
  engine::Ref<engine::Image> heroImage;
  engine::Ref<engine::CanvasGroup> chestCanvasGroup;
  engine::Ref<engine::Image> chestImage;
  /// One for each tooth that can be collected.
  std::vector<engine::Ref<engine::Image>> teethImages;

  model::Shared<model::DailyLogin> dailyLogin;
  std::vector<engine::Ref<DailyRewardViewer>> rewards;
  std::vector<std::int8_t> indexOrder;
  /// The number of the gift opened today, or -1 while it waits.
  int todayGift = -1;
  bool peeked = false;
  engine::Callback<> dismiss;
  engine::Callback<bool> inputEnabler;
  float cumulatedTime = 0;
};

}  // namespace game
