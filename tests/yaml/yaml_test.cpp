/*
 * Checks parsing and family expansion together by loading short texts and comparing the resulting
 * tree in a one-line form. Load runs both steps against one small table, Print flattens the tree,
 * and faults are expected as ContentError messages that begin with file and line.
 */
#include "yaml/yaml.h"

#include <gmock/gmock.h>

namespace {

using engine::Data;

// Null prints as ~ but empty text prints as nothing, so "{z: , none: ~}" tells the two apart.
std::string Print(const Data& node) {
  if (!node) return "~";
  if (node.IsScalar()) return node.Text();
  std::string inner;
  const auto add = [&](const std::string& part) { inner += (inner.empty() ? "" : ", ") + part; };
  if (node.IsList()) {
    for (const Data& item : node.Items()) add(Print(item));
    return "[" + inner + "]";
  }
  for (const auto& [key, value] : node.Members()) add(key + ": " + Print(value));
  return "{" + inner + "}";
}

Data Load(std::string_view text) {
  const Data tables = yaml::Parse("colors: [{n: 1, word: red}, {n: 2, word: blue}]", "tables.yaml");
  return yaml::ExpandFamilies(yaml::Parse(text, "a.yaml"), tables);
}

TEST(Yaml, KeepsOrderLinesAndTheDifferenceBetweenEmptyAndNull) {
  const Data root = Load("z: \"\"\nnone: ~\nblank:\nblock:\n  inner: 1\n");
  EXPECT_EQ(Print(root), "{z: , none: ~, blank: ~, block: {inner: 1}}");
  EXPECT_EQ(root["blank"].Where(), "a.yaml:3");
  EXPECT_EQ(root["block"].Where(), "a.yaml:4");
  EXPECT_EQ(root["block"]["inner"].Where(), "a.yaml:5");
}

TEST(Yaml, ExpandsFamilies) {
  // The last variable runs fastest, so a: 1..2 with b: [x, y] gives x_1, y_1, x_2, y_2. An inner
  // range may use an outer variable: 1..$a gives one entry under A1 and two under A2.
  const std::pair<const char*, const char*> cases[] = {
      {"S$n: {each: colors, is: a-$word}", "{S1: {is: a-red}, S2: {is: a-blue}}"},
      {"- {each: {a: 1..2, b: [x, y]}, v: $(b)_$a}", "[{v: x_1}, {v: y_1}, {v: x_2}, {v: y_2}]"},
      {"- {each: [{at: [1, 2]}], v: $at, price: $$5}", "[{v: [1, 2], price: $5}]"},
      {"A$a: {each: {a: 1..2}, B$b: {each: {b: 1..$a}, v: $(a * 10 + b)}}",
       "{A1: {B1: {v: 11}}, A2: {B1: {v: 21}, B2: {v: 22}}}"},
      {"- {each: {n: [3]}, v: '$(n:02) $(n * 0.1) $(-(n + 1) % 3) $(max(1, pow(n, 2))) $(floor(n / 2))'}",
       "[{v: 03 0.3 -1 9 1}]"},
      {"outside: $word $(1)", "{outside: $word $(1)}"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Print(Load(text)), expected);
}

TEST(Yaml, ReportsFaultsWithFileAndLine) {
  // The expected texts are prefixes, so the second case fixes just the place. The table has two
  // rows, so a key without a variable comes out twice and counts as a duplicate.
  const std::pair<const char*, const char*> cases[] = {
      {"a: 1\na: 2", "a.yaml:2: duplicate key 'a'"},
      {"a: 1\nb: c: d", "a.yaml:2: "},
      {"a:\n  each: shapes", "a.yaml:2: unknown table 'shapes'"},
      {"a$n:\n  each: colors\n  v: $size", "a.yaml:3: the family has no 'size'"},
      {"a: {each: colors}", "a.yaml:1: duplicate key 'a'"},
      {"a$(n / 0): {each: colors}", "a.yaml:1: in $(n / 0): the result is not a number"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Load(fault.first); },
                testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(fault.second)));
  }
}

}  // namespace
