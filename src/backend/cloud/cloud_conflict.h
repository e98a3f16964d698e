#pragma once

#include <memory>

#include "backend/cloud/cloud_item.h"
#include "engine/core/clock.h"

namespace zarvo::common::backend {

enum class ConflictResolution { NotResolved, UsingMine, UsingTheirs, UsingCustom };

/// An item that was changed both here and by another installation.
class CloudConflict {
 public:
  CloudConflict(CloudItem mine, CloudItem theirs) : mine(std::move(mine)), theirs(std::move(theirs)) {}

  const std::string& Name() const { return mine.name; }
  const CloudItem& Mine() const { return mine; }
  const CloudItem& Theirs() const { return theirs; }

  /// The local content stays, now based on the server's revision.
  void ResolveUsingMine() {
    resolution = Rebased(mine.timestamp);
    resolveMethod = ConflictResolution::UsingMine;
  }
  void ResolveUsingTheirs() {
    resolution = theirs;
    resolveMethod = ConflictResolution::UsingTheirs;
  }
  /// With a third content, such as a merge of the two, copied now. None deletes the local one.
  void ResolveWith(std::optional<Bytes> data) {
    resolution = Rebased(engine::Clock::UtcNow());
    resolution->SetBytes(std::move(data));
    resolveMethod = ConflictResolution::UsingCustom;
  }

  ConflictResolution ResolveMethod() const { return resolveMethod; }
  /// The item to save; none until the conflict is resolved.
  const std::optional<CloudItem>& Resolution() const { return resolution; }

 private:
  CloudItem Rebased(DateTime timestamp) const {
    CloudItem item = mine;
    item.revision = theirs.revision;
    item.timestamp = timestamp;
    item.isModified = true;
    item.isOutOfDate = false;
    return item;
  }

  CloudItem mine;
  CloudItem theirs;
  std::optional<CloudItem> resolution;
  ConflictResolution resolveMethod = ConflictResolution::NotResolved;
};

using CloudConflicts = std::vector<std::shared_ptr<CloudConflict>>;

}  // namespace zarvo::common::backend
