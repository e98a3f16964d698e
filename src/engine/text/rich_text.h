#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// A text with its tags resolved: `<color=#RRGGBB[AA]>` or a colour's name, `<size=30>`, `<size=60%>`, `<size=+4>`,
/// `<s>`, `<link="id">`, each with its closing tag, and `<sprite name="coin">`. Anything else in angle brackets is
/// text.
struct RichText {
  struct Character {
    char32_t code = 0;
    /// Its size, as a factor of the label's.
    float scale = 1;
    std::optional<Color> color;
    bool struck = false;
    /// An index into `links`.
    std::optional<int> link;
    /// Shown in place of a glyph.
    Sprite sprite;
  };

  /// `fontSize` is what absolute sizes are measured against. A sprite that does not exist is logged as an error.
  static RichText Parse(std::string_view text, float fontSize);
  static RichText Plain(std::string_view text);

  std::vector<Character> characters;
  std::vector<std::string> links;
};

}  // namespace engine
