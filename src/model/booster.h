#pragma once

#include <string>

#include "foundation/content/definition_records.h"
#include "model/card_interfaces.h"

namespace game::model {

/// A kind of booster. It is not saved: the stock is `Player::Boosters`.
class Booster : public IDeserializable {
 public:
  explicit Booster(Shared<const BoosterDefinition> definition);

  Shared<const BoosterDefinition> Definition() const { return definition; }
  void PostDeserialize(Model& model) override;
  std::string ToString() const;

  int BoosterIdentifier = 0;

 private:
  Shared<const BoosterDefinition> definition;
};

}  // namespace game::model
