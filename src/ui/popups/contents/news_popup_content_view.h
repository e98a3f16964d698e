#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class LocalTextMeshUI;
class PopupView;

/// A notice from the makers, in one text.
class NewsPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(const engine::Ref<PopupView>& popup, const std::string& newsLocalKey);

 private:
  engine::Ref<LocalTextMeshUI> _NewsLabel;
};

}  // namespace game
