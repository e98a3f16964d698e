#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// Inactive copies of one template, kept under a parent for reuse. `T` is one of its components, or `engine::Object`.
template <class T>
class PoolSystem {
 public:
  /// An empty pool without a template, to be assigned to.
  PoolSystem() = default;
  PoolSystem(engine::Ref<T> templateComponent, int startingAmount, engine::AnyObject parent)
      : templateComponent(std::move(templateComponent)), parent(parent.Get()) {
    PoolObjects(startingAmount);
  }

  void PoolObjects(int amount) {
    for (int i = 0; i < amount; ++i) Recycle(engine::Instantiate(templateComponent, parent));
  }

  /// An active copy: the one recycled last, or else a new one.
  engine::Ref<T> Get() {
    // A copy that is gone went with the parent, and so did the rest.
    if (!pooledObjects.empty() && !pooledObjects.back()) pooledObjects.clear();
    if (pooledObjects.empty()) PoolObjects(1);
    const engine::Ref<T> copy = pooledObjects.back();
    pooledObjects.pop_back();
    engine::SetActive(copy, true);
    return copy;
  }

  void Recycle(engine::Ref<T> copy) {
    engine::SetActive(copy, false);
    pooledObjects.push_back(std::move(copy));
  }

 private:
  engine::Ref<T> templateComponent;
  engine::Ref<engine::Object> parent;
  std::vector<engine::Ref<T>> pooledObjects;
};

}  // namespace game
