#pragma once

#include "engine/scene/template.h"

namespace game {

/// Makes the copies that popups, pages and cards are built from. They are few and long-lived, so it pools none.
class ObjectPool {
 public:
  template <class T>
  static engine::Ref<T> Instantiate(const engine::Template<T>& original, engine::AnyObject parent = nullptr) {
    return original.Instantiate(parent);
  }
  template <class T>
  static engine::Ref<T> Instantiate(const engine::Ref<T>& original, engine::AnyObject parent = nullptr) {
    return engine::Instantiate(original, parent);
  }

  /// A hint that `count` copies will be wanted, which changes nothing here.
  static void Register(engine::AnyObject /*original*/, int /*count*/) {}
};

}  // namespace game
