/*
 * Reads and writes a sample record through the JSON binding, where one BindJson serves both
 * directions. The tests cover exact round trips, lenient input, a hook that decides about members
 * that fail to convert, and text the parser must refuse.
 */
#include <gtest/gtest.h>

#include "engine/core/json_binding.h"

namespace engine {
namespace {

// The values are separate bits, so Read and Write together (3) are written as "Read, Write".
enum class Access { None = 0, Read = 1, Write = 2 };
ENGINE_ENUM(Access, None, Read, Write)

struct Entry {
  int size = 7;
  float weight = 0.1f;
  Access access = Access::None;
  std::optional<Bytes> data;
  std::optional<DateTime> expires;
  OrderedMap<std::string, Json> extra;
  std::vector<Entry> children;

  // The order of these calls is the order of members in the written text, which the tests compare
  // character by character.
  void BindJson(JsonFields& fields) {
    fields("size", size);
    fields("weight", weight);
    fields("access", access);
    fields("data", data);
    fields("expires", expires);
    fields("extra", extra);
    fields("children", children);
  }
};

TEST(Json, RecordsSurviveTheRoundTrip) {
  // The base64 text holds bytes 1 to 4. In "extra", z must stay before a, and 2.0 must not shrink
  // to 2.
  const std::string text = R"({"size":1,"weight":0.3,"access":"Read, Write","data":"AQIDBA==",)"
                           R"("expires":"2024-03-05T13:07:09.0000000Z","extra":{"z":2.0,"a":2},"children":[]})";
  const auto entry = ParseJson<Entry>(text);
  EXPECT_EQ(entry.data, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(ToJsonText(entry, Json::Layout::Compact), text);
}

TEST(Json, ReadingIsLenientAndNullsAreLeftOut) {
  // Names match regardless of case, a number may come as a string, an empty date reads as none,
  // and an unknown member is skipped.
  const auto entry = ParseJson<Entry>(R"({"SIZE":"3","access":2,"expires":"","unknown":[]})");
  EXPECT_EQ(ToJson(entry).ToString(), R"({"size":3,"weight":0.1,"access":"Write","extra":{},"children":[]})");
}

TEST(Json, TheHookDecidesForEachBadMember) {
  const auto text = R"({"size":4294967296,"weight":2,"children":[{"access":"Fly"}]})";
  std::vector<std::string> heard;
  const auto entry = ParseJson<Entry>(text, [&](const JsonMemberError& error) {
    heard.emplace_back(error.member);
    // True keeps the member's old value and reads on, so "size", which is 2^32 and too large,
    // stays 7. False makes the child fail, and that failure is then reported as the parent's
    // "children".
    return error.member != "access";
  });
  EXPECT_EQ(heard, (std::vector<std::string>{"size", "access", "children"}));
  EXPECT_EQ(entry.size, 7);
  EXPECT_EQ(entry.weight, 2);
  EXPECT_THROW(ParseJson<Entry>(text), JsonError);
}

TEST(Json, RefusesMalformedAndBottomlessText) {
  // The deep nesting must end in an error rather than exhaust the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_THROW(Json::Parse(text), JsonError);
  }
}

}  // namespace
}  // namespace engine
