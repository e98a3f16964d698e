/*
 * Expands families: a map that carries 'each' is repeated once per row of variables. Expander
 * walks from the root down and hands a scope along. ForEachCopy turns an 'each' into rows and
 * calls back into the list or map builder, which expands the node under each row and puts the
 * copies where the original stood. Texts are substituted only where a scope exists.
 */
#include <set>

#include "yaml/substitution.h"
#include "yaml/yaml.h"

namespace yaml {
namespace {

using engine::Data;

/// Empty outside a family, where a dollar sign is an ordinary character.
using Scope = std::optional<Variables>;

constexpr std::string_view Each = "each";

bool IsFamily(const Data& node) { return node.IsMap() && node.Has(Each); }

/// The values of a list or of a range such as `1..20`.
std::vector<Data> Choices(const Data& values) {
  if (values.IsList()) return {values.Items().begin(), values.Items().end()};
  const std::string& range = values.Text();
  const std::size_t dots = range.find("..");
  if (dots == std::string::npos) values.Fail("expected a list or a range such as 1..20, found '" + range + "'");
  const int first = Data::Scalar(range.substr(0, dots), values.Origin()).Int();
  const int last = Data::Scalar(range.substr(dots + 2), values.Origin()).Int();
  std::vector<Data> choices;
  // Both ends are included: '1..3' gives 1, 2 and 3. A range such as '3..1' gives nothing, and the
  // node that uses it then vanishes.
  for (int number = first; number <= last; ++number) {
    choices.push_back(Data::Scalar(std::to_string(number), values.Origin()));
  }
  return choices;
}

class Expander {
 public:
  explicit Expander(const Data& tables) : tables(tables) {}

  Data Expand(const Data& node, const Scope& scope) const {
    if (node.IsMap()) return ExpandMap(node, scope);
    if (node.IsList()) return ExpandList(node, scope);
    return node.IsScalar() && scope ? SubstituteScalar(node, *scope) : node;
  }

 private:
  Data ExpandList(const Data& list, const Scope& scope) const {
    std::vector<Data> items;
    for (const Data& item : list.Items()) {
      ForEachCopy(item, scope, [&](const Scope& inner) { items.push_back(Expand(item, inner)); });
    }
    return Data::List(std::move(items), list.Origin());
  }

  Data ExpandMap(const Data& map, const Scope& scope) const {
    std::vector<Data::Member> members;
    std::set<std::string> keys;
    for (const Data::Member& member : map.Members()) {
      if (member.key == Each) continue;
      ForEachCopy(member.value, scope, [&](const Scope& inner) {
        // The key is read under the copy's own scope: with n from 1 to 2, 'unit_$n' becomes
        // 'unit_1' and 'unit_2'. A key without a variable collides on the second copy and is
        // refused below.
        std::string key = inner ? SubstituteText(member.key, *inner, member.value) : member.key;
        if (!keys.insert(key).second) member.value.Fail("duplicate key '" + key + "'");
        members.push_back({std::move(key), Expand(member.value, inner)});
      });
    }
    return Data::Map(std::move(members), map.Origin());
  }

  void ForEachCopy(const Data& node, const Scope& scope, const std::function<void(const Scope&)>& visit) const {
    if (!IsFamily(node)) return visit(scope);
    // Expanded in the outer scope first, so a nested family can use outer variables in its own
    // 'each', as in '1..$n'.
    const Data each = Expand(node.Required(Each), scope);
    const Variables outer = scope.value_or(Variables());
    for (Variables& row : each.IsMap() ? Combinations(each, outer) : Rows(each, outer)) visit(std::move(row));
  }

  // Gives the cross product of the names, the last one varying fastest: a of 1, 2 and b of x, y
  // gives 1x, 1y, 2x, 2y. An empty list of choices leaves no rows.
  static std::vector<Variables> Combinations(const Data& each, const Variables& outer) {
    std::vector<Variables> rows{outer};
    for (const auto& [name, values] : each.Members()) {
      const std::vector<Data> choices = Choices(values);
      std::vector<Variables> longer;
      for (const Variables& row : rows) {
        for (const Data& choice : choices) longer.emplace_back(row)[name] = choice;
      }
      rows = std::move(longer);
    }
    return rows;
  }

  std::vector<Variables> Rows(const Data& each, const Variables& outer) const {
    if (each.IsScalar() && !tables.Has(each.Text())) each.Fail("unknown table '" + each.Text() + "'");
    const Data table = each.IsScalar() ? tables[each.Text()] : each;
    std::vector<Variables> rows;
    for (const Data& row : table.Items()) {
      Variables& variables = rows.emplace_back(outer);
      // Columns are written over a copy of the outer variables, so an inner name hides the same
      // outer name.
      for (const auto& [name, value] : row.Members()) variables[name] = value;
    }
    return rows;
  }

  const Data& tables;
};

}  // namespace

Data ExpandFamilies(const Data& document, const Data& tables) {
  if (IsFamily(document)) document[Each].Fail("'each' belongs in a map entry or a list element, not at the root");
  return Expander(tables).Expand(document, std::nullopt);
}

}  // namespace yaml
