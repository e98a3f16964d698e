/*
 * Base for popup contents with a title and a description; subclasses extend Bind, and the labels
 * are open to callers too.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace game {

class TitleDescriptionPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Present(const std::string& title, const std::string& description) const;

  engine::Ref<engine::Label> titleLabel;
  engine::Ref<engine::Label> descriptionLabel;
};

}  // namespace game
