#pragma once

#include <string>

#include "engine/render/quad.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// For developers: types a text into the label on its object, fading in each character.
class TextAnimTest : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void SetCharAlpha(int index, std::uint8_t alpha) const;

  std::string Text;
  float CharactersPerSecond = 0;
  /// Hides what is still to come by leaving it out, rather than by its alpha.
  bool UseMaxVisibleCharacters = false;

  engine::Ref<engine::Label> label;
  engine::Color32 color;
  float elapsed = 0;
  int lastIndex = 0;
};

}  // namespace game
