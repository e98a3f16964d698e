#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace game::model {

/// How saved records are held: ownership is shared, because screens keep cards and quests across a reset or a cloud
/// restore. A file can leave any of them null, so following a null one throws `engine::NullReference`.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* record = this->get()) return record;
    throw engine::NullReference(__PRETTY_FUNCTION__);
  }
};

template <class T, class... Args>
Shared<T> Make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace game::model
