#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace platform {

enum class ResourceFlow { Source, Sink };
ENGINE_ENUM(ResourceFlow, Source, Sink)

enum class Progression { Start, Complete, Fail };
ENGINE_ENUM(Progression, Start, Complete, Fail)

enum class AdAction { Show, Clicked, FailedShow };
ENGINE_ENUM(AdAction, Show, Clicked, FailedShow)

/// Statistics on how the game is played. It takes events before it is initialised too.
class GameplayMetrics {
 public:
  static GameplayMetrics& Get();
  virtual ~GameplayMetrics() = default;

  virtual void Initialize() = 0;

  // Events
  /// `id` is a path with colons between its steps.
  virtual void Design(const std::string& id, std::optional<float> value = {}) = 0;
  virtual void Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId) = 0;
  virtual void Progress(Progression status, const std::string& progression) = 0;
  virtual void RewardedVideo(AdAction action, const std::string& network, const std::string& placement) = 0;

  // What later events are grouped by
  virtual void SetCustomDimension02(const std::string& value) = 0;
  virtual void SetCustomDimension03(const std::string& value) = 0;
};

}  // namespace platform
