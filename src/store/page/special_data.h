#pragma once

#include <cstdint>
#include <string>

#include "foundation/config/general_settings.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace game {

/// A special offer, whether it is stored with the player or comes from the settings. It may be neither.
class SpecialData {
 public:
  SpecialData() = default;
  SpecialData(std::string iapID, model::Shared<model::StoreOffer> offer)
      : iapID(std::move(iapID)), offer(std::move(offer)) {}
  SpecialData(std::string iapID, settings::StoreSpecial special)
      : iapID(std::move(iapID)), special(std::move(special)) {}

  /// Its key among the player's offers.
  const std::string& IapID() const { return iapID; }
  bool IsLocal() const { return offer != nullptr; }
  bool IsActive() const;
  /// -1 unless it is local.
  std::int64_t SecondsActive() const;
  /// What it holds and costs, as of now.
  settings::StoreSpecial Terms() const;

 private:
  std::string iapID;
  model::Shared<model::StoreOffer> offer;
  settings::StoreSpecial special;
};

}  // namespace game
