#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

/// The object trees authored under content/templates/, built on first use. They get no calls, but can be read and
/// copied.
class Templates {
 public:
  static bool Exists(std::string_view name);
  /// Null for an unknown name. Throws `ContentError` for a faulty template.
  static Ref<Object> Find(std::string_view name);
  /// Throws for an unknown name too.
  static Object& Get(std::string_view name);

  /// Builds every template and scene without running any, and returns the faults found, as "file:line: reason".
  static std::vector<std::string> Check();
  /// Builds every template and scene that builds, without running any, and shows `visit` each of their components.
  static void Survey(const std::function<void(const Component&)>& visit);
  /// Lets go of every template built, so that each is built again from the content on its next use.
  static void Forget();
};

namespace detail {
/// Fails for an unknown name, and leaves `fits` for `Templates::Check` to ask.
void NoteTemplateUse(const Data& name, const std::type_info& type, bool (*fits)(const Object&));
}  // namespace detail

/// A field that names a template whose top object carries a `T`.
template <class T = Object>
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : name(std::move(name)) {}

  static Template FromData(const Data& data) {
    if (!data) return {};
    detail::NoteTemplateUse(data, typeid(T), [](const Object& top) { return static_cast<bool>(top.Get<T>()); });
    return Template(data.Text());
  }

  explicit operator bool() const { return !name.empty(); }
  const std::string& Name() const { return name; }

  /// The template's own component, for reading its fields.
  Ref<T> Original() const { return Templates::Get(name).template Get<T>(); }
  const T* operator->() const { return &*Original(); }

  Ref<T> Instantiate(AnyObject parent = nullptr) const {
    return Templates::Get(name).Instantiate(parent).template Get<T>();
  }

  bool operator==(const Template&) const = default;

 private:
  std::string name;
};

template <class T>
inline constexpr bool detail::IsRequired<Template<T>> = true;

}  // namespace engine
