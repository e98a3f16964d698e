#pragma once

#include <cstdint>
#include <vector>

#include "backend/utility/types.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace zarvo::common::utility {
class BinaryReader;
class BinaryWriter;
}  // namespace zarvo::common::utility

namespace zarvo::common::http {

/// Header names in order of arrival, each with a list of values. Names ignore case and are stored in their usual
/// spelling. A value is split at its commas, even a date, and reads back joined with ", ".
class Headers {
 public:
  using Values = std::vector<std::string>;
  using Dictionary = engine::OrderedMap<std::string, Values, engine::IgnoreCase>;
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  using Parameters = engine::OrderedMap<std::string, std::string, engine::IgnoreCase>;

  // Reading; a value that is missing or does not parse gives the default
  bool Contains(std::string_view name) const { return headers.contains(name); }
  /// Of values, not of names.
  int Count() const;
  std::string operator[](std::string_view name) const { return Get(name); }
  std::string Get(std::string_view name, std::string_view defaultValue = {}) const;
  std::int64_t GetInteger(std::string_view name, std::int64_t defaultValue) const;
  /// With `allowDeltaTimeSeconds`, a plain number means that many seconds from now.
  std::optional<DateTime> GetDate(std::string_view name, bool allowDeltaTimeSeconds = false) const;
  Values GetAll(std::string_view name) const;
  /// The parameters of "Content-Type", with the media type itself under that key.
  Parameters ContentType() const;
  /// Each name with its joined values.
  Pairs ToPairs() const;
  const Dictionary& GetInternalDictionary() const { return headers; }
  std::string ToString() const;

  // Appending values
  template <class Value>
  Headers& Add(std::string_view name, const Value& value) {
    Append(ValuesOf(name), ConvertValue(value));
    return *this;
  }
  Headers& AddAll(const Pairs& pairs);

  // Replacing values; `SetAll` takes them as they are, unsplit
  template <class Value>
  Headers& Set(std::string_view name, const Value& value) {
    const std::string text = ConvertValue(value);
    return SetAll(name, {}).Add(name, text);
  }
  Headers& SetAll(std::string_view name, Values values);
  Headers& SetAll(const Dictionary& dictionary);
  Headers& SetAll(const Pairs& pairs);
  bool Remove(std::string_view name) { return headers.erase(name); }
  void Clear() { headers.clear(); }

  // The form that the disk cache stores
  void WriteTo(utility::BinaryWriter& writer) const;
  void ReadFrom(utility::BinaryReader& reader);

  // Spelling
  static std::string ConvertValue(DateTime date);
  static std::string ConvertValue(const engine::FormatArg& value) { return value.Text(); }
  static bool IsNameNice(std::string_view name);
  static std::string NicifyName(std::string_view name);

 private:
  Values& ValuesOf(std::string_view name) { return headers[NicifyName(name)]; }
  static void Append(Values& values, std::string_view text);

  Dictionary headers;
};

}  // namespace zarvo::common::http
