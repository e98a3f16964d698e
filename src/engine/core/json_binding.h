#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/base64.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/json.h"

// Typed JSON. A record lists its members once, for both directions:
//
//   void BindJson(engine::JsonFields& fields) { fields("name", name); fields("expires", expires); }
//
// A member is a bool, number, text, named enumeration, date, `Bytes` (as Base64), `Json`, another record, or an
// optional, shared pointer, vector or text-keyed map of these. Another type needs `Json ToJson() const` and `static T
// FromJson(const Json&)`.

namespace engine {

/// A member that could not be read.
struct JsonMemberError {
  std::string_view member;
  std::string_view message;
  /// The object that has the member.
  const Json& owner;
};

/// Returns true to leave the member as it was and read on. Otherwise the error goes to the enclosing member, and in the
/// end to the caller.
using JsonErrorHook = std::function<bool(const JsonMemberError&)>;

template <class T>
Json ToJson(const T& value);
/// Reads over `value`, so that members which the JSON lacks stay as they are. Throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value, const JsonErrorHook& onError = {});

template <class T>
T FromJson(const Json& json, const JsonErrorHook& onError = {}) {
  T value{};
  ReadJson(json, value, onError);
  return value;
}
template <class T>
T ParseJson(std::string_view text, const JsonErrorHook& onError = {}) {
  return FromJson<T>(Json::Parse(text), onError);
}
template <class T>
std::string ToJsonText(const T& value, Json::Layout layout = Json::Layout::Indented) {
  return ToJson(value).ToString(layout);
}

/// Visits a record's members. Writing leaves null ones out; reading ignores the case of keys, and unknown keys.
class JsonFields {
 public:
  explicit JsonFields(Json::Object& target) : target(&target) {}
  JsonFields(const Json& source, const JsonErrorHook& onError) : source(&source), onError(&onError) {}

  bool IsReading() const { return source != nullptr; }

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (IsReading()) {
      Read(name, [&](const Json& json) { ReadJson(json, member, *onError); });
    } else if (Json json = ToJson(member); !json.IsNull()) {
      (*target)[std::string(name)] = std::move(json);
    }
  }

 private:
  void Read(std::string_view name, const std::function<void(const Json&)>& read) const;

  Json::Object* target = nullptr;
  const Json* source = nullptr;
  const JsonErrorHook* onError = nullptr;
};

namespace detail {

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) { record.BindJson(fields); };
template <class T>
concept JsonCustom = requires(const Json& json) { T::FromJson(json).ToJson(); };
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonShared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonDate = std::same_as<T, DateTime> || std::same_as<T, DateTimeOffset>;

// Scalars also read from a text that spells them, and a text reads from any scalar.
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, bool (*fits)(std::int64_t));
double ReadReal(const Json& json);
std::string ReadText(const Json& json);
std::int64_t ReadEnum(const Json& json, const EnumTable& names);
Bytes ReadBytes(const Json& json);
DateTime ReadDate(const Json& json, std::string_view typeName);
Json WriteEnum(std::int64_t value, const EnumTable& names);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (detail::JsonCustom<T>) {
    return value.ToJson();
  } else if constexpr (detail::JsonRecord<T>) {
    Json::Object members;
    JsonFields fields(members);
    const_cast<T&>(value).BindJson(fields);  // Writing only looks at the members.
    return members;
  } else if constexpr (NamedEnum<T>) {
    return detail::WriteEnum(static_cast<std::int64_t>(value), DescribeEnum(value));
  } else if constexpr (detail::JsonDate<T>) {
    return value.ToUtc().ToString(DatePattern::RoundTrip);
  } else if constexpr (std::same_as<T, Bytes>) {
    return ToBase64(value);
  } else if constexpr (detail::JsonOptional<T> || detail::JsonShared<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::JsonList<T>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return items;
  } else if constexpr (detail::JsonMap<T>) {
    Json::Object members;
    for (const auto& [key, member] : value) members[key] = ToJson(member);
    return members;
  } else {
    return Json(value);
  }
}

template <class T>
void ReadJson(const Json& json, T& value, const JsonErrorHook& onError) {
  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (detail::JsonCustom<T>) {
    value = T::FromJson(json);
  } else if constexpr (detail::JsonRecord<T>) {
    if (json.IsNull() || json.Members().empty()) return;
    JsonFields fields(json, onError);
    value.BindJson(fields);
  } else if constexpr (NamedEnum<T>) {
    value = static_cast<T>(detail::ReadEnum(json, DescribeEnum(value)));
  } else if constexpr (detail::JsonDate<T>) {
    value = T(detail::ReadDate(json, std::same_as<T, DateTime> ? "DateTime" : "DateTimeOffset"));
  } else if constexpr (std::same_as<T, Bytes>) {
    value = detail::ReadBytes(json);
  } else if constexpr (detail::JsonOptional<T>) {
    const bool none = json.IsNull() || (detail::JsonDate<typename T::value_type> && json == Json(""));
    value = none ? T() : T(FromJson<typename T::value_type>(json, onError));
  } else if constexpr (detail::JsonShared<T>) {
    auto read = json.IsNull() ? nullptr : std::make_shared<std::remove_const_t<typename T::element_type>>();
    if (read) ReadJson(json, *read, onError);
    value = std::move(read);
  } else if constexpr (detail::JsonList<T>) {
    T items;
    if (!json.IsNull()) {
      for (const Json& item : json.Items()) items.push_back(FromJson<typename T::value_type>(item, onError));
    }
    value = std::move(items);
  } else if constexpr (detail::JsonMap<T>) {
    T members;
    if (!json.IsNull()) {
      for (const auto& [key, member] : json.Members()) ReadJson(member, members[key], onError);
    }
    value = std::move(members);
  } else if constexpr (std::same_as<T, bool>) {
    value = detail::ReadBool(json);
  } else if constexpr (std::integral<T>) {
    value = static_cast<T>(detail::ReadInteger(json, [](std::int64_t number) { return std::in_range<T>(number); }));
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(detail::ReadReal(json));
  } else {
    static_assert(std::same_as<T, std::string>, "this type has no JSON form");
    value = detail::ReadText(json);
  }
}

}  // namespace engine
