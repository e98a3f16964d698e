/*
 * Copies the bound template on waking; an object whose optional field is empty stays unchanged.
 */
#include "foundation/core/template_copier.h"

namespace game {

ENGINE_COMPONENT(TemplateCopier);

void TemplateCopier::Bind(engine::Fields& fields) { fields.Optional("Parent", Parent); }

void TemplateCopier::Awake() {
  if (Parent) Parent.Instantiate(this)->SetName("Base");
}

}  // namespace game
