/*
 * Checks the text formatter and the string helpers with tables of inputs and exact results. Format
 * picks an argument by index, applies an optional width and style by the argument's type, and
 * throws FormatError on a bad pattern, while the number parsers answer bad text with an empty
 * result.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

enum class Side { Left, Right };
ENGINE_ENUM(Side, Left, Right)

TEST(Format, WritesEachStyle) {
  // Some rows pin down edges: 2.5 under F0 gives 2, -0.2 loses its sign when it rounds to zero,
  // zero takes the first of two sections, and a width of 3 pads "ñ" by two because it counts
  // characters, not bytes.
  const std::tuple<const char*, FormatArg, const char*> cases[] = {
      {"{0}", 0.1f, "0.1"},           {"{0}", 2.0, "2"},
      {"{0}", 1e-5f, "0.00001"},      {"{0}", true, "True"},
      {"{0:D2}", -5, "-05"},          {"{0:D2}", Side::Right, "Right"},
      {"{0:x2}", 10, "0a"},           {"{0:F1}", 9.96f, "10.0"},
      {"{0:F0}", 2.5, "2"},           {"{0:F0}", -0.2, "0"},
      {"{0:C}", 1234.5, "$1,234.50"}, {"{0:P0}", 0.4f, "40%"},
      {"{0:0.}", 3.5f, "4"},          {"{0:00}", 7, "07"},
      {"{0:0.##%}", 0.075f, "7.5%"},  {"{0:+0.##%;-0.##%}", -0.15f, "-15%"},
      {"{0:+#;-#}", 12, "+12"},       {"{0:+00;-00}", 0, "+00"},
      {"{{{0,3}}}", "ñ", "{  ñ}"},    {"{0:MMM d}", DateTime(2024, 3, 5), "Mar 5"},
  };
  for (const auto& [format, argument, text] : cases) EXPECT_EQ(Format(format, argument), text) << format;
  EXPECT_EQ(Format("{1}{0}{1}", std::vector<FormatArg>{1, "a"}), "a1a");
}

TEST(Format, RejectsBadFormats) {
  // D2 is valid for the integers above but not for this float.
  for (const char* format : {"{1}", "{", "}", "{}", "{-1}", "{0:D2}", "{0,x}"}) {
    EXPECT_THROW(Format(format, 1.5f), FormatError) << format;
  }
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // The last number is one more than a 32-bit int holds.
  for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, WorksOnCharactersNotBytes) {
  // The sign ÷ sits among the lowercase Latin-1 letters, so a blanket shift by 32 would turn it
  // into ×.
  EXPECT_EQ(ToUpper("¡año, pingüino ÷ él!"), "¡AÑO, PINGÜINO ÷ ÉL!");
  EXPECT_EQ(Utf8Prefix("añ—😀z", 4), "añ—😀");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ—😀")), "añ—😀");
  // An overlong pair and a cut-off sequence each become one replacement character.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace engine
