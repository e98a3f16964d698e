#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper nesting is refused, since values are copied and destroyed by recursion.
constexpr int MaxDepth = 64;

Json FromDocument(const Document& node) {
  if (node.is_object()) {
    Json::Object members;
    for (const auto& member : node.items()) members[member.key()] = FromDocument(member.value());
    return members;
  }
  if (node.is_array()) {
    Json::Array items;
    for (const Document& item : node) items.push_back(FromDocument(item));
    return items;
  }
  if (node.is_string()) return node.get<std::string>();
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_null()) return {};
  const bool tooLarge = node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>());
  return node.is_number_float() || tooLarge ? Json(node.get<double>()) : Json(node.get<std::int64_t>());
}

Document ToDocument(const Json& json) {
  if (json.IsObject()) {
    Document members = Document::object();
    for (const auto& [key, member] : json.Members()) members[key] = ToDocument(member);
    return members;
  }
  if (json.IsArray()) {
    Document items = Document::array();
    for (const Json& item : json.Items()) items.push_back(ToDocument(item));
    return items;
  }
  if (json.IsText()) return json.Text();
  if (json.IsBool()) return json.Bool();
  if (json.IsInteger()) return json.Integer();
  if (json.IsReal()) return json.Number();
  return nullptr;
}

}  // namespace

Json::Json(float number) : value(ParseDouble(ToText(number)).value_or(number)) {}

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > MaxDepth) throw JsonError("The JSON text is nested too deeply.");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::parse_error& error) {
    // The parser's own message quotes the text, which may hold a secret.
    throw JsonError(Format("Malformed JSON at byte {0}.", error.byte));
  } catch (const Document::exception&) {
    throw JsonError("A JSON number is out of range.");
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::ToString(Layout layout) const {
  return ToDocument(*this).dump(layout == Layout::Indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

std::string_view Json::KindName() const {
  constexpr std::string_view names[] = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
  return names[value.index()];
}

template <class T>
const T& Json::As(std::string_view expected) const {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JsonError(Format("Expected {0}, got {1}.", expected, KindName()));
}

bool Json::Bool() const { return As<bool>("Boolean"); }
std::int64_t Json::Integer() const { return As<std::int64_t>("Integer"); }
double Json::Number() const { return IsInteger() ? static_cast<double>(Integer()) : As<double>("Float"); }
const std::string& Json::Text() const { return As<std::string>("String"); }
const Json::Array& Json::Items() const { return As<Array>("Array"); }
const Json::Object& Json::Members() const { return As<Object>("Object"); }

const Json& Json::operator[](std::string_view key) const {
  static const Json missing;
  const Json* member = IsObject() ? Members().Find(key) : nullptr;
  return member ? *member : missing;
}

void Json::Set(const std::string& key, Json member) {
  if (IsNull()) value = Object();
  const_cast<Object&>(Members())[key] = std::move(member);
}

void Json::Append(Json item) {
  if (IsNull()) value = Array();
  const_cast<Array&>(Items()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const = default;

}  // namespace engine
