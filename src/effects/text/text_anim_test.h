#pragma once

#include <string>

#include "engine/core/math.h"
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
  void SetCharAlpha(int index, float alpha) const;

  std::string Text;
  float CharactersPerSecond = 0;
  /// Hides what is still to come by leaving it out, rather than by its alpha.
  bool UseMaxVisibleCharacters = false;

  engine::Ref<engine::Label> label;
  engine::Color color;
  float elapsed = 0;
  int lastIndex = 0;
};

}  // namespace game
