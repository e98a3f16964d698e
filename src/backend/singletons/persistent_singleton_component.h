#pragma once

#include "engine/scene/scenes.h"

namespace zarvo::common::utility {

/// The first copy to wake outlasts scene loads; while it lives, any other destroys its own object.
template <class TSubclass>
class PersistentSingletonComponent : public engine::Component {
 public:
  static engine::Ref<TSubclass> Instance() { return instance; }
  static bool InstanceExists() { return static_cast<bool>(instance); }

 protected:
  // Only the instance hears these
  virtual void OnPersistentSingletonAwake() {}
  virtual void OnPersistentSingletonDestroyed() {}
  /// Not for the scene that brought it.
  virtual void OnSceneSwitched() {}
  virtual void OnAwakeOrSwitch() {}

  void Start() override { skipOnLevelWasLoaded = false; }

  void OnDestroy() override {
    if (instance.Get() != this) return;
    instance = nullptr;
    sceneLoaded.Reset();
    OnPersistentSingletonDestroyed();
  }

 private:
  void Awake() final {
    if (instance) return Host().Destroy();
    instance = static_cast<TSubclass*>(this);
    Host().KeepAcrossScenes();
    OnPersistentSingletonAwake();
    OnAwakeOrSwitch();
    sceneLoaded = engine::Scenes::Loaded().Add(this, &PersistentSingletonComponent::OnSceneLoaded);
  }

  void OnSceneLoaded() {
    if (skipOnLevelWasLoaded || instance.Get() != this) return;
    OnSceneSwitched();
    OnAwakeOrSwitch();
  }

  static inline engine::Ref<TSubclass> instance;
  bool skipOnLevelWasLoaded = true;
  engine::Subscription sceneLoaded;
};

}  // namespace zarvo::common::utility
