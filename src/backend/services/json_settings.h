#pragma once

#include "backend/http/request_extensions.h"
#include "engine/core/json_binding.h"

namespace zarvo::common::backend {

/// What may differ between two uses of JSON. The rest is the engine's binding everywhere: enumerations by name, dates
/// in UTC, null members left out.
struct JsonSettings {
  engine::Json::Layout formatting = engine::Json::Layout::Indented;
  /// Without one, a member that cannot be read fails the whole.
  engine::JsonErrorHook onError;

  /// Can be assigned to.
  static JsonSettings& DefaultSettings() {
    static JsonSettings settings;
    return settings;
  }

  template <class T>
  std::string Serialize(const T& value) const {
    return engine::ToJsonText(value, formatting);
  }

  /// Throws `engine::JsonError`, also for a bare null.
  template <class T>
  T Deserialize(std::string_view text) const {
    const engine::Json json = engine::Json::Parse(text);
    if (json.IsNull()) throw engine::JsonError("The document is null");
    return engine::FromJson<T>(json, onError);
  }
};

inline constexpr char JsonContentType[] = "application/json";

template <class T>
http::RequestPtr WithJsonContent(http::RequestPtr request, const T& value,
                                 const JsonSettings& settings = JsonSettings::DefaultSettings()) {
  return http::WithTextContent(std::move(request), settings.Serialize(value), JsonContentType);
}

template <class T>
T ParseJson(const http::Response& response, const JsonSettings& settings = JsonSettings::DefaultSettings()) {
  return settings.Deserialize<T>(response.AsString());
}

template <class T>
std::optional<T> TryParseJson(const http::Response& response,
                              const JsonSettings& settings = JsonSettings::DefaultSettings()) {
  try {
    return ParseJson<T>(response, settings);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zarvo::common::backend
