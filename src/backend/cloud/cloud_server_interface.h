#pragma once

#include "backend/cloud/cloud_item.h"
#include "engine/core/enum.h"

namespace zarvo::common::backend {

enum class CloudServerResult { OK, OutOfDate, Error };
ENGINE_ENUM(CloudServerResult, OK, OutOfDate, Error)

struct CloudServerAnswer {
  CloudServerResult result = CloudServerResult::Error;
  std::optional<CloudItems> items;
};

/// Called once, on the main thread.
using CloudServerItemsRequestCompleteHandler = Callback<const CloudServerAnswer&>;

/// A store of one user's items.
class ICloudServer {
 public:
  virtual ~ICloudServer() = default;

  // Describes every item, without its content
  virtual RoutineHandle ListItemsAsync(CloudServerItemsRequestCompleteHandler completeHandler) = 0;
  virtual CloudServerAnswer ListItems() = 0;

  // Gives, with their content, the items that are not among `items` in the same revision
  virtual RoutineHandle UpdateItemsAsync(const CloudItems& items,
                                         CloudServerItemsRequestCompleteHandler completeHandler) = 0;
  virtual CloudServerAnswer UpdateItems(const CloudItems& items) = 0;

  // Stores `items`, unless one is based on a revision that is no longer current, and then describes every item
  virtual RoutineHandle CommitItemsAsync(const CloudItems& items,
                                         CloudServerItemsRequestCompleteHandler completeHandler) = 0;
  virtual CloudServerAnswer CommitItems(const CloudItems& items) = 0;
};

}  // namespace zarvo::common::backend
