#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

/// Results of slow work, filed under a digest of all that went into them. Threads and processes may share one folder,
/// and it may be deleted between bakes.
class Cache {
 public:
  explicit Cache(Path folder) : folder(std::move(folder)) {}

  /// Start `inputs` with a name for the kind of work, and change that name when the work changes.
  static std::string Key(std::initializer_list<std::string_view> inputs);

  /// The file of `key`. Calls `make` for its bytes when there is none yet.
  Path Get(const std::string& key, const std::function<std::string()>& make) const;

  Path FileOf(const std::string& key) const;

 private:
  Path folder;
};

}  // namespace bake
