#pragma once

#include <memory>

#include "backend/cloud/cloud_item.h"

namespace zarvo::common::backend {

enum class ConflictResolution { NotResolved, UsingMine, UsingTheirs, UsingCustom };

/// An item that was changed both here and by another installation.
class CloudConflict {
 public:
  CloudConflict(CloudItem mine, CloudItem theirs) : mine(std::move(mine)), theirs(std::move(theirs)) {}

  const std::string& Name() const { return mine.name; }
  const CloudItem& Mine() const { return mine; }
  const CloudItem& Theirs() const { return theirs; }

  void ResolveUsingMine() { resolveMethod = ConflictResolution::UsingMine; }
  void ResolveUsingTheirs() { resolveMethod = ConflictResolution::UsingTheirs; }
  /// With a third content, such as a merge of the two. None deletes the local one.
  void ResolveWith(std::optional<Bytes> data) {
    resolveMethod = ConflictResolution::UsingCustom;
    customData = std::move(data);
  }

  ConflictResolution ResolveMethod() const { return resolveMethod; }
  bool IsResolved() const { return resolveMethod != ConflictResolution::NotResolved; }
  const std::optional<Bytes>& CustomData() const { return customData; }

 private:
  CloudItem mine;
  CloudItem theirs;
  ConflictResolution resolveMethod = ConflictResolution::NotResolved;
  std::optional<Bytes> customData;
};

using CloudConflicts = std::vector<std::shared_ptr<CloudConflict>>;

}  // namespace zarvo::common::backend
