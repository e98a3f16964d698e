#pragma once

#include "engine/ui/layout_element.h"
#include "ui/popups/contents/title_description_popup_content_view.h"

namespace game {

/// For a description whose height the caller chooses.
class TitleDescriptionHeightPopupContentView : public TitleDescriptionPopupContentView {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::LayoutElement> descriptionLayout;
};

}  // namespace game
