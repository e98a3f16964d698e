#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ordered_map.h"

namespace engine {

/// Text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, and integers are kept apart from reals. For records, see json_binding.h.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = OrderedMap<std::string, Json>;
  enum class Layout { Compact, Indented };

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::integral T>
  Json(T number) : value(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(number)) {}
  /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Json(float number);
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array items) : value(std::move(items)) {}
  Json(Object members) : value(std::move(members)) {}

  // Text
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Whole reals are written as "2.0".
  std::string ToString(Layout layout = Layout::Compact) const;

  // Kind
  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsReal() const { return std::holds_alternative<double>(value); }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }
  /// "Null", "Boolean", "Integer", "Float", "String", "Array" or "Object".
  std::string_view KindName() const;

  // Contents; each throws `JsonError` for a value of another kind
  bool Bool() const;
  std::int64_t Integer() const;
  /// An integer will do.
  double Number() const;
  const std::string& Text() const;
  const Array& Items() const;
  const Object& Members() const;

  // Members
  /// Null when the member is missing or this is no object.
  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return IsObject() && Members().contains(key); }
  /// These two make a null value an object or an array first.
  void Set(const std::string& key, Json member);
  void Append(Json item);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& As(std::string_view expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
