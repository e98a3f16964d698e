/*
 * Reads marked-up text from left to right into a flat list of characters, each carrying the scale,
 * colour, strike, link and sprite in force where it stands. An opening tag pushes its value on a
 * stack for its kind and a closing tag pops it, so tags of different kinds may overlap freely.
 * What is not understood as a tag stays in the text as it was written.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr char32_t InlineObject = U'\uFFFC';
constexpr float MaxScale = 20;

// Strips one matching pair; a lone quote mark is kept.
std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// At font size 20, "30" gives 1.5, "150%" gives 1.5, "-5" gives 0.75 and "-50%" gives 0.5.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const bool percent = value.ends_with('%');
  const std::optional<float> number = ParseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
  if (!number) return std::nullopt;
  const float scale = *number / (percent ? 100 : fontSize) + (relative ? 1.f : 0.f);
  // A font size of zero can make the scale infinite or not a number, which clamping would not
  // reject.
  return std::isfinite(scale) ? std::optional(std::clamp(scale, 0.f, MaxScale)) : std::nullopt;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
 public:
  // A value that could not be parsed opens nothing, and the false result makes the tag show as
  // text.
  bool Open(std::optional<T> value) {
    if (value) values.push_back(*value);
    return value.has_value();
  }
  // A closing tag with nothing open is still a tag, so it vanishes from the text.
  bool Close() {
    if (!values.empty()) values.pop_back();
    return true;
  }
  std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

 private:
  std::vector<T> values;
};

class Parser {
 public:
  explicit Parser(float fontSize) : fontSize(fontSize) {}

  RichText Run(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        // Takes one character and not the whole failed tag, so that in "<<s>" the first bracket is
        // shown and the tag after it still works.
        Append(TakeCharacter(text));
      }
    }
    return std::move(result);
  }

 private:
  /// Returns whether it was a tag.
  bool Obey(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals != std::string_view::npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    if (tag == "s") return strikes.Open(true);
    if (tag == "/s") return strikes.Close();
    if (tag == "/color") return colors.Close();
    if (tag == "/size") return scales.Close();
    if (tag == "/link") return links.Close();
    return false;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") return colors.Open(Color::Parse(value));
    if (name == "size") return scales.Open(ParseScale(value, fontSize));
    if (name == "link") {
      // Added before opening, so that the index pushed is that of the new entry.
      result.links.emplace_back(value);
      return links.Open(static_cast<int>(result.links.size()) - 1);
    }
    // The tag was split at its first equals sign, so `<sprite name="x">` arrives with a space in
    // its name.
    if (name != "sprite name" && name != "sprite") return false;
    Guarded([&] { Append(InlineObject, Sprite::Named(value)); });
    return true;
  }

  void Append(char32_t code, Sprite sprite = {}) {
    // The innermost size replaces the outer ones and is not multiplied by them. Without a colour
    // tag the colour stays empty, and `Label` uses its own.
    result.characters.push_back({code, scales.Innermost().value_or(1), colors.Innermost(),
                                 strikes.Innermost().has_value(), links.Innermost(), std::move(sprite)});
  }

  float fontSize;
  RichText result;
  OpenTags<Color> colors;
  OpenTags<float> scales;
  OpenTags<bool> strikes;
  OpenTags<int> links;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) { return Parser(fontSize).Run(text); }

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  while (!text.empty()) plain.characters.push_back({TakeCharacter(text)});
  return plain;
}

}  // namespace engine
