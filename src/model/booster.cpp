/*
 * Ties a booster's identifier to its definition: the constructor takes the identifier from the
 * definition, which must not be null, and PostDeserialize finds the definition again by that
 * identifier.
 */
#include "model/booster.h"

#include "model/model.h"

namespace game::model {

Booster::Booster(Shared<const BoosterDefinition> definition)
    : BoosterIdentifier(definition->identifier), definition(definition) {}

void Booster::PostDeserialize(Model& model) { definition = model.GetDefinitions().BoosterWithID(BoosterIdentifier); }

std::string Booster::ToString() const { return "Booster " + definition->name; }

}  // namespace game::model
