#pragma once

#include <functional>
#include <vector>

#include "backend/utility/types.h"

namespace zarvo::common::backend {

/// One of a user's named files in the cloud, as a server or a working copy describes it.
struct CloudItem {
  std::string name;
  /// Chosen by the server; none or empty for an item that it has not stored.
  OptionalText revision;
  DateTime timestamp{0, engine::DateKind::Utc};

  // Only a local copy sets these
  bool isModified = false;
  bool isOutOfDate = false;

  // Who wrote it
  OptionalText sourceDescription;
  OptionalText sourceInstallationId;
  int dataVersion = 0;

  /// Reads the content, which may lie in a file.
  std::function<std::optional<Bytes>()> getBytes;

  std::optional<Bytes> GetBytes() const { return getBytes && !name.empty() ? getBytes() : std::nullopt; }
  void SetBytes(std::optional<Bytes> bytes) {
    getBytes = [bytes = std::move(bytes)] { return bytes; };
  }
};

using CloudItems = std::vector<CloudItem>;

}  // namespace zarvo::common::backend
