#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class DiamondPack;

/// Shows how many diamonds a pack holds.
class IAPPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Present(const DiamondPack& diamondPack) const;

 private:
  engine::Ref<engine::Label> diamondCount;
};

}  // namespace game
