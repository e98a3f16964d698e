#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown when a handle is followed to something that is gone or was never there.
class NullReference : public std::logic_error {
 public:
  explicit NullReference(const char* where);
};

/// What weak handles share with the thing they point at.
struct Lifeline {
  bool alive = true;
  /// Its destruction has been asked for and comes at the end of the frame.
  bool doomed = false;
};

/// The base of everything that can be held by a `Ref` or own a callback. A copy is a new thing with its own lifetime.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { lifeline->alive = false; }

  const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline; }

 private:
  std::shared_ptr<Lifeline> lifeline = std::make_shared<Lifeline>();
};

/// A weak handle: it reads as null once its target is destroyed, and following a null one throws `NullReference`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), lifeline(target ? target->GetLifeline() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  /// A part or an interface of `whole` that lives as long as it does.
  Ref(T* part, const Tracked& whole) : target(part), lifeline(whole.GetLifeline()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.lifeline) {}

  T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* live = Get()) return live;
    throw NullReference(__PRETTY_FUNCTION__);
  }

  /// The same target as another type, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast;
    cast.target = dynamic_cast<U*>(Get());
    cast.lifeline = lifeline;
    return cast;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;
  friend class Owner;

  T* target = nullptr;
  std::shared_ptr<Lifeline> lifeline;
};

/// Whose lifetime a stored callback is bound to; usually `this`.
class Owner {
 public:
  /// An owner that is already gone.
  Owner() = default;
  Owner(const Tracked* owner) : lifeline(owner ? owner->GetLifeline() : nullptr) {}
  Owner(const Tracked& owner) : Owner(&owner) {}
  template <class T>
  Owner(const Ref<T>& owner) : lifeline(owner.lifeline) {}

  /// For a callback that captures nothing that can end.
  static Owner Program();

  bool IsAlive() const { return lifeline && lifeline->alive; }
  bool IsAliveAndStaying() const { return IsAlive() && !lifeline->doomed; }
  bool operator==(const Owner&) const = default;

 private:
  std::shared_ptr<Lifeline> lifeline;
};

}  // namespace engine
