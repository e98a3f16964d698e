#pragma once

#include <map>
#include <mutex>

#include "backend/utility/types.h"
#include "engine/scene/component.h"

namespace zarvo::common::utility {

/// The frame's two updates, for listeners that are not components. They get the frame's unscaled seconds.
class StaticUpdater final : public engine::Component {
 public:
  /// Any thread may add and remove; listeners are called on the main one.
  class Listeners {
   public:
    /// Returns the number by which to remove it.
    int Add(Callback<float> listener);
    void Remove(int number);

   private:
    friend class StaticUpdater;
    void Raise();

    std::mutex lock;
    std::map<int, Callback<float>> listeners;
    int lastNumber = 0;
  };

  /// Made when first asked for, on the main thread, unless the application is quitting.
  static engine::Ref<StaticUpdater> Instance();

  Listeners onUpdate;
  Listeners onLateUpdate;

 private:
  void Update() override { onUpdate.Raise(); }
  void LateUpdate() override { onLateUpdate.Raise(); }
  void OnApplicationQuit() override;
};

}  // namespace zarvo::common::utility
