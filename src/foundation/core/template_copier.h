#pragma once

#include "engine/scene/template.h"

namespace game {

/// Puts a copy of a template, named "Base", under its own object when it wakes.
class TemplateCopier : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Awake() override;

  engine::Template<> Parent;
};

}  // namespace game
