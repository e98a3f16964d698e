#include "engine/core/json_binding.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

template <class T>
T Converted(std::optional<T> value, const Json& json, std::string_view target) {
  if (!value) throw JsonError(Format("Could not convert this {0} to {1}.", json.KindName(), target));
  return *std::move(value);
}

}  // namespace

void JsonFields::Read(std::string_view name, const std::function<void(const Json&)>& read) const {
  const Json::Object& members = source->Members();
  const Json* json = members.Find(name);
  for (auto member = members.begin(); !json && member != members.end(); ++member) {
    if (EqualsIgnoreCase(member->first, name)) json = &member->second;
  }
  if (!json) return;
  try {
    read(*json);
  } catch (const JsonError& error) {
    if (!*onError || !(*onError)({name, error.what(), *source})) throw;
  }
}

namespace detail {

bool ReadBool(const Json& json) {
  if (json.IsText()) return Converted(ParseBool(json.Text()), json, "a boolean");
  return json.IsInteger() ? json.Integer() != 0 : json.Bool();
}

std::int64_t ReadInteger(const Json& json, bool (*fits)(std::int64_t)) {
  auto number = json.IsText() || json.IsReal() ? ParseInt64(ReadText(json)) : json.Integer();
  if (number && !fits(*number)) number.reset();
  return Converted(number, json, "an integer");
}

double ReadReal(const Json& json) {
  return json.IsText() ? Converted(ParseDouble(json.Text()), json, "a number") : json.Number();
}

std::string ReadText(const Json& json) {
  if (json.IsNull()) return {};
  if (json.IsReal()) return ToText(json.Number());
  return json.IsInteger() || json.IsBool() ? json.ToString() : json.Text();
}

std::int64_t ReadEnum(const Json& json, const EnumTable& names) {
  return json.IsText() ? Converted(names.Parse(json.Text()), json, "a known name") : json.Integer();
}

Bytes ReadBytes(const Json& json) {
  return json.IsNull() ? Bytes() : Converted(ParseBase64(json.Text()), json, "bytes");
}

DateTime ReadDate(const Json& json, std::string_view typeName) {
  if (json.IsNull()) throw JsonError(Format("Cannot convert null value to {0}.", typeName));
  if (!json.IsText())
    throw JsonError(Format("Unexpected token parsing date. Expected String, got {0}.", json.KindName()));
  return Converted(DateTime::Parse(json.Text()), json, "a date");
}

Json WriteEnum(std::int64_t value, const EnumTable& names) {
  std::string name = names.Name(value);
  return ParseInt64(name) ? Json(value) : Json(std::move(name));
}

}  // namespace detail
}  // namespace engine
