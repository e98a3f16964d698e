#pragma once

#include "backend/services/json_settings.h"
#include "backend/services/service_response.h"
#include "engine/core/event.h"

namespace zarvo::common::backend {

/// All of `OnlineSettings` that does not depend on the document's type.
class OnlineSettingsBase : public engine::Tracked {
 public:
  /// Raised once for each download, with whether it brought a usable document. That may be inside `Download`.
  engine::Event<bool> downloaded;

  /// Whether the document came from the service, in this run or an earlier one, rather than from the defaults.
  bool DataValid() const { return hash.has_value(); }
  bool IsDownloading() const { return isDownloading; }

  RoutineHandle Download();
  /// Gives a null handle while the stored copy is fresh.
  RoutineHandle DownloadIfExpired();

 protected:
  OnlineSettingsBase(Uri baseUri, std::string set, TextMap extraHeaders,
                     std::optional<JsonSettings> serializerSettings);

  /// Takes the stored copy, or the defaults when there is no usable one.
  void Load();

 private:
  /// Whether the envelope holds a document. Throws when it cannot be read.
  virtual bool HoldsDocument(const engine::Json& envelope, const JsonSettings& settings) const = 0;
  /// The same, and makes that document the current one; without one, the defaults.
  virtual bool TakeDocument(const engine::Json& envelope, const JsonSettings& settings) = 0;

  void OnDownloadCompleted(const http::RequestPtr& request, bool fromCache);
  bool Accept(const http::Request& request);
  bool IsUsable(ByteView body) const;

  Uri baseUri;
  std::string set;
  TextMap extraHeaders;
  JsonSettings serializerSettings;
  bool isDownloading = false;
  DateTime expires;
  /// The SHA-1 of the stored body.
  std::optional<Bytes> hash;
};

/// One document that the settings service serves, kept in the data folder between runs. `T` is a JSON record, and a
/// default `T` stands for no settings. A member that cannot be read keeps its default, except that faulty "levels"
/// spoil the whole document.
template <class T>
class OnlineSettings final : public OnlineSettingsBase {
 public:
  /// Loads the stored copy. `baseUri` ends in a slash; an empty `set` is the service's usual one.
  explicit OnlineSettings(Uri baseUri, std::string set = {}, TextMap extraHeaders = {},
                          std::optional<JsonSettings> serializerSettings = {})
      : OnlineSettingsBase(std::move(baseUri), std::move(set), std::move(extraHeaders), std::move(serializerSettings)) {
    Load();
  }

  /// A download replaces the contents of this same object.
  const T& Data() const { return data; }
  T& Data() { return data; }

 private:
  static std::optional<T> Read(const engine::Json& envelope, const JsonSettings& settings) {
    return engine::FromJson<ServiceResponse<T>>(envelope, settings.onError).result;
  }

  bool HoldsDocument(const engine::Json& envelope, const JsonSettings& settings) const override {
    return Read(envelope, settings).has_value();
  }

  bool TakeDocument(const engine::Json& envelope, const JsonSettings& settings) override {
    std::optional<T> document = Read(envelope, settings);
    data = document ? std::move(*document) : T();
    return document.has_value();
  }

  T data;
};

}  // namespace zarvo::common::backend
