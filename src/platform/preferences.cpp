/*
 * Keeps the preferences in one process-wide store that mirrors a JSON file. The static methods
 * convert between C++ values and Json and leave the rest to the store, which takes its lock, makes
 * sure the right file is loaded, and then reads or edits the map. An edit that changes something
 * rewrites the whole file.
 */
#include "platform/preferences.h"

#include <mutex>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/folders.h"

namespace platform {
namespace {

using engine::Json;

class Store {
 public:
  // Returns a copy, so the caller can use it after the lock is released. A missing key gives a
  // null Json.
  Json Get(std::string_view key) {
    const std::scoped_lock lock(mutex);
    Load();
    return values.contains(key) ? values.at(key) : Json();
  }

  template <class Edit>
  void Change(Edit edit) {
    const std::scoped_lock lock(mutex);
    Load();
    // Comparing with a copy spares the disk when nothing changed, such as when a key is set to the
    // value it already has.
    const Json::Object before = values;
    edit(values);
    if (values != before) Save({.sync = false});
  }

  void Flush() {
    const std::scoped_lock lock(mutex);
    Load();
    Save({.sync = true});
  }

  void Forget() {
    const std::scoped_lock lock(mutex);
    // An empty path differs from the current one, so the next Load discards the values and reads
    // the file again.
    file.clear();
  }

 private:
  /// Reads the file on first use, and again when the data folder has moved.
  void Load() {
    const Path current = DataFolder() / "preferences.json";
    // The new path is stored before anything is read or logged. A log listener that asks for a
    // preference during the warning below therefore returns here at once instead of loading again.
    if (std::exchange(file, current) == current) return;
    values.clear();
    failureReported = false;
    if (!FileExists(file)) return;
    try {
      values = Json::Parse(ReadText(file)).Members();
    } catch (const std::runtime_error& error) {
      engine::LogWarning(std::string("The preferences cannot be read and are set aside: ") + error.what());
      engine::Guarded([&] { MoveFile(file, Path(file) += ".corrupt"); });
    }
  }

  void Save(const WriteOptions& options) {
    try {
      WriteText(file, Json(values).ToString(Json::Layout::Indented), options);
    } catch (const IoError& error) {
      // They are kept in memory, and each change tries again.
      if (!std::exchange(failureReported, true)) {
        engine::LogWarning(std::string("The preferences cannot be written: ") + error.what());
      }
    }
  }

  // Recursive, as a listener to the log may read a preference.
  std::recursive_mutex mutex;
  Path file;
  Json::Object values;
  bool failureReported = false;
};

Store& TheStore() {
  // Created on first use, which the language makes thread-safe, so static initialisers elsewhere
  // may use preferences too.
  static Store store;
  return store;
}

void Set(std::string_view key, const Json& value) {
  TheStore().Change([&](Json::Object& values) { values[std::string(key)] = value; });
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json value = TheStore().Get(key);
  // A number outside the range of int, such as 3000000000, gives the fallback instead of being cut
  // short.
  return value.IsInteger() && std::in_range<int>(value.Integer()) ? static_cast<int>(value.Integer()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json value = TheStore().Get(key);
  return value.IsReal() ? static_cast<float>(value.Number()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json value = TheStore().Get(key);
  return value.IsText() ? value.Text() : std::string(fallback);
}

// A key stored with a JSON null counts as missing, while a value of any other kind counts as
// present even if a getter would return its fallback.
bool Preferences::HasKey(std::string_view key) { return !TheStore().Get(key).IsNull(); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
  TheStore().Change([&](Json::Object& values) { values.erase(key); });
}

void Preferences::DeleteAll() {
  TheStore().Change([](Json::Object& values) { values.clear(); });
}

void Preferences::Flush() { TheStore().Flush(); }

void Preferences::Reload() { TheStore().Forget(); }

}  // namespace platform
