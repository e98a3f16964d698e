/*
 * Looks up a named entry among the text styles and fills a `TextStyle` from it, first binding keys
 * to members and then reading.
 */
#include "engine/text/text_style.h"

#include <string>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace engine {

TextStyle TextStyle::Named(std::string_view name) { return FromData(Data::Scalar(std::string(name))); }

TextStyle TextStyle::FromData(const Data& name) {
  const Data entry = Content::Document("styles/text")[name.Text()];
  if (!entry) name.Fail("there is no text style '" + name.Text() + "'");
  TextStyle style;
  Fields fields;
  // `BindSetting` leaves the colour out, so it is bound here, and before `Read`, which goes by the
  // bindings made so far.
  fields("color", style.color);
  style.BindSetting(fields);
  fields.Read(entry);
  return style;
}

void TextStyle::BindSetting(Fields& fields) {
  fields("size", size);
  fields("align", align);
  fields("wrap", wrap);
  fields("shrink", shrink);
  fields("minSize", minSize);
  fields("lineHeight", lineHeight);
  fields("spacing", spacing);
  fields("outline", outline);
  fields("shadow", shadow);
  fields("outlineColor", outlineColor);
  fields("topColor", topColor);
  fields("bottomColor", bottomColor);
}

}  // namespace engine
