/*
 * Sets an offer's end date from its length in seconds and counts down to it.
 */
#include "model/store_offer.h"

#include "model/countdown.h"

namespace game::model {

StoreOffer::StoreOffer(std::int64_t durationInSec)
    : UntilDate(SecondsFromNow(durationInSec)), DurationInSec(static_cast<int>(durationInSec)) {}

std::int64_t StoreOffer::SecondsActive() { return CountDown(UntilDate, DurationInSec); }

}  // namespace game::model
