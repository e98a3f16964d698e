/*
 * Times a deal by its end date. SecondsActive first passes that date through ClampMax and stores
 * the result, so even asking IsActive can rewrite UntilDate.
 */
#include "store/store_deal.h"

#include "foundation/core/date_time_extensions.h"

namespace game {

using namespace DateTimeExtensions;

StoreDeal::StoreDeal() : UntilDate(NowWithDelta().AddDays(-2)) {}

StoreDeal::StoreDeal(std::int64_t durationInSec)
    : UntilDate(NowWithDelta().AddSeconds(static_cast<double>(durationInSec))),
      DurationInSec(static_cast<int>(durationInSec)) {}

std::int64_t StoreDeal::SecondsActive() {
  UntilDate = ClampMax(UntilDate, DurationInSec);
  return SecondsTill(UntilDate);
}

}  // namespace game
