#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/data/data.h"
#include "engine/scene/object.h"

namespace engine {

template <class T>
class Template;

/// While a tree is copied: the copy of each of its objects and components.
class Counterparts {
 public:
  void Add(const Tracked& original, Tracked& copy) { copies.emplace(dynamic_cast<const void*>(&original), &copy); }

  /// Points a handle into the tree at the copy; one that points outside stays as it is.
  template <class T>
  void Redirect(Ref<T>& handle) const {
    const auto found = copies.find(dynamic_cast<const void*>(handle.Get()));
    if (found != copies.end()) handle = Ref<T>(dynamic_cast<T*>(found->second), *found->second);
  }

 private:
  std::unordered_map<const void*, Tracked*> copies;
};

namespace detail {

/// A field that holds a list, map, reference or template, with how many entries it holds now.
struct Filling {
  std::string name;
  int entries;
};

/// What can be done with a member of one type.
struct FieldKind {
  void (*read)(void* member, const Data& data, Object* host);
  void (*copy)(void* member, const void* source);
  void (*redirect)(void* member, const Counterparts& counterparts);
  void (*animate)(void* member, std::span<const float> values);
  /// Adds how many entries a list, map, reference or template holds, and the same for the fields of the records it
  /// holds, named "field.member"; adds nothing for other kinds.
  void (*fillings)(const void* member, std::string_view name, std::vector<Filling>& into);
};

template <class T>
struct KindOf;

template <class T>
inline constexpr bool IsRequired = false;
template <class T>
inline constexpr bool IsRequired<Ref<T>> = true;

}  // namespace detail

/// The members that a component or a record names in its `Bind`. One list serves reading content, copying and
/// animating.
///
/// A member can be a number, bool, text, `Vec2`, `Vec4`, `Color`, named enumeration, `Ref`, `Template` or `Data`; a
/// type with a `Bind` of its own or a `static T FromData(const Data&)`; or a vector, array, optional, shared pointer or
/// map of those. What content leaves out keeps its initial value, but a `Ref` or `Template` must be given.
class Fields {
 public:
  template <class T>
  static Fields Of(T& bindable) {
    Fields fields;
    bindable.Bind(fields);
    return fields;
  }

  // For `Bind`; names are literals
  template <class T>
  void operator()(std::string_view name, T& member) {
    list.push_back({name, &member, &detail::KindOf<T>::kind, detail::IsRequired<T>});
  }
  template <class T>
  void Optional(std::string_view name, T& member) {
    list.push_back({name, &member, &detail::KindOf<T>::kind, false});
  }
  template <class T>
  void Required(std::string_view name, T& member) {
    list.push_back({name, &member, &detail::KindOf<T>::kind, true});
  }
  /// Lets clip events and `SendMessage` call a method, which may take the message's text.
  template <class Self, class Function>
  void Message(std::string_view name, Self* self, Function function) {
    messages.push_back({name, {self, std::move(function)}});
  }

  // For the engine
  /// References are looked up from `host`.
  void Read(const Data& data, Object* host = nullptr) const;
  void CopyFrom(const Fields& source, const Counterparts& counterparts) const;
  void Redirect(const Counterparts& counterparts) const;
  bool Send(std::string_view message, const std::string& text) const;
  bool Hears(std::string_view message) const;

  /// Writes a clip's numbers to a float, int, bool, `Vec2`, `Vec4` or `Color` member, for as long as its owner lives.
  struct Writer {
    void* member;
    void (*write)(void* member, std::span<const float> values);
    void operator()(std::span<const float> values) const { write(member, values); }
  };
  std::optional<Writer> FindWriter(std::string_view name) const;

  /// The fields that hold lists, maps, references or templates, with how many entries each holds now, and those of
  /// the records they hold (of a list, one for each entry).
  using Filling = detail::Filling;
  std::vector<Filling> Fillings() const;

 private:
  struct Field {
    std::string_view name;
    void* member;
    const detail::FieldKind* kind;
    bool required;
  };
  struct Handler {
    std::string_view name;
    Callback<const std::string&> callback;
  };

  std::vector<Field> list;
  std::vector<Handler> messages;
};

namespace detail {

template <class T>
concept Bindable = requires(T& value, Fields& fields) { value.Bind(fields); };
template <class T>
concept Parsable = requires(const Data& data) { T::FromData(data); };
template <class T>
concept Mapping = requires { typename T::mapped_type; };

template <class T, template <class...> class Family>
inline constexpr bool IsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool IsA<Family<Args...>, Family> = true;

/// A list of `into.size()` numbers, or one number for all.
void ReadNumbers(const Data& data, std::span<float> into);
Color ReadColor(const Data& data);
std::int64_t ReadEnum(const Data& data, const EnumTable& table);
Object& ResolvePath(const Data& path, Object* host);
[[noreturn]] void FailMissingComponent(const Data& where, const std::type_info& type);

template <class T>
void ReadValue(T& value, const Data& data, Object* host);

template <class T>
void ReadReference(Ref<T>& handle, const Data& data, Object* host) {
  handle = data ? ResolvePath(data, host).Get<T>() : nullptr;
  if (data && !handle) FailMissingComponent(data, typeid(T));
}

template <class T>
void ReadValue(T& value, const Data& data, Object* host) {
  if constexpr (Parsable<T>) {
    value = T::FromData(data);
  } else if constexpr (std::same_as<T, Data>) {
    value = data;
  } else if constexpr (std::same_as<T, bool>) {
    value = data.Bool();
  } else if constexpr (std::integral<T>) {
    value = static_cast<T>(data.Int());
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(data.Number());
  } else if constexpr (std::same_as<T, std::string>) {
    value = data.Text();
  } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec4>) {
    std::array<float, T::length()> numbers;
    ReadNumbers(data, numbers);
    for (int i = 0; i < T::length(); ++i) value[i] = numbers[i];
  } else if constexpr (std::same_as<T, Color>) {
    value = ReadColor(data);
  } else if constexpr (NamedEnum<T>) {
    value = static_cast<T>(ReadEnum(data, DescribeEnum(value)));
  } else if constexpr (IsA<T, Ref>) {
    ReadReference(value, data, host);
  } else if constexpr (Bindable<T>) {
    Fields::Of(value).Read(data, host);
  } else if constexpr (IsA<T, std::optional>) {
    value.reset();
    if (data) ReadValue(value.emplace(), data, host);
  } else if constexpr (IsA<T, std::shared_ptr>) {
    const auto made = data ? std::make_shared<std::remove_const_t<typename T::element_type>>() : nullptr;
    if (made) ReadValue(*made, data, host);
    value = made;
  } else if constexpr (Mapping<T>) {
    value.clear();
    for (const auto& [name, entry] : data.Members()) {
      typename T::key_type key{};
      ReadValue(key, Data::Scalar(name, entry.Origin()), host);
      ReadValue(value[key], entry, host);
    }
  } else {
    const auto items = data.Items();
    if constexpr (IsA<T, std::vector>) value = T(items.size());
    if (items.size() != value.size()) data.Fail("expected " + std::to_string(value.size()) + " entries");
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(value[i], items[i], host);
  }
}

template <class T>
void RedirectValue(T& value, const Counterparts& counterparts) {
  if constexpr (IsA<T, Ref>) {
    counterparts.Redirect(value);
  } else if constexpr (Bindable<T>) {
    Fields::Of(value).Redirect(counterparts);
  } else if constexpr (IsA<T, std::optional>) {
    if (value) RedirectValue(*value, counterparts);
  } else if constexpr (Mapping<T>) {
    for (auto& entry : value) RedirectValue(entry.second, counterparts);
  } else if constexpr (!Parsable<T> && !std::same_as<T, std::string> && requires { value.begin(); }) {
    for (auto& item : value) RedirectValue(item, counterparts);
  }
}

void Animate(float& member, std::span<const float> values);
void Animate(int& member, std::span<const float> values);
void Animate(bool& member, std::span<const float> values);
void Animate(Vec2& member, std::span<const float> values);
void Animate(Vec4& member, std::span<const float> values);
void Animate(Color& member, std::span<const float> values);

template <class T>
void AddFillings(const T& value, std::string_view name, std::vector<Filling>& into) {
  if constexpr (IsA<T, Ref> || IsA<T, Template>) {
    into.push_back({std::string(name), value ? 1 : 0});
  } else if constexpr (Bindable<T>) {
    for (Filling& inner : Fields::Of(const_cast<T&>(value)).Fillings()) {
      into.push_back({std::string(name) + "." + inner.name, inner.entries});
    }
  } else if constexpr (IsA<T, std::vector> || Mapping<T>) {
    into.push_back({std::string(name), static_cast<int>(value.size())});
    if constexpr (IsA<T, std::vector>) {
      for (const auto& item : value) {
        if constexpr (Bindable<std::remove_cvref_t<decltype(item)>>) AddFillings(item, name, into);
      }
    }
  }
}

template <class T>
struct KindOf {
  static constexpr auto Animator() -> decltype(FieldKind::animate) {
    if constexpr (requires(T& member, std::span<const float> values) { detail::Animate(member, values); }) {
      return [](void* member, std::span<const float> values) { detail::Animate(*static_cast<T*>(member), values); };
    }
    return nullptr;
  }

  static constexpr FieldKind kind{
      [](void* member, const Data& data, Object* host) { ReadValue(*static_cast<T*>(member), data, host); },
      [](void* member, const void* source) { *static_cast<T*>(member) = *static_cast<const T*>(source); },
      [](void* member, const Counterparts& counterparts) { RedirectValue(*static_cast<T*>(member), counterparts); },
      Animator(),
      [](const void* member, std::string_view name, std::vector<Filling>& into) {
        AddFillings(*static_cast<const T*>(member), name, into);
      }};
};

}  // namespace detail

/// Reads any type that can be a field from content.
template <class T>
T Read(const Data& data) {
  T value{};
  detail::ReadValue(value, data, nullptr);
  return value;
}

template <class T>
T ReadOr(const Data& data, T fallback) {
  return data ? Read<T>(data) : fallback;
}

}  // namespace engine
