/*
 * Builds the SVG text of one drawing together with the definitions it needs. `Index` first
 * collects pointers to the ids and styles below the root, so that tree must stay in place while
 * the extractor is used. `Extract` wraps the body in a group, and `Links` gathers the ids it
 * defines and refers to; those not yet defined are resolved and appended until no reference is
 * open. Colours are swapped last, in the drawing and its definitions alike.
 */
#include "bake/art/extractor.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

/// The ids that the elements seen so far define and refer to.
struct Links {
  struct Reference {
    std::string id;
    const Element* user;
  };

  void Scan(const Element& element) {
    for (const auto& [attribute, value] : element.attributes) {
      if (attribute == "id") {
        defined.insert(value);
      } else if (attribute == "href") {
        if (!value.starts_with('#')) element.Fail("'href' must name an element, as #id");
        references.push_back({value.substr(1), &element});
      } else {
        ScanUrls(value, element);
      }
    }
    ScanUrls(element.text, element);
    for (const Element& child : element.children) Scan(child);
  }

  void ScanUrls(std::string_view text, const Element& user) {
    constexpr std::string_view Opening = "url(#";
    for (std::size_t at; (at = text.find(Opening)) != std::string_view::npos;) {
      text.remove_prefix(at + Opening.size());
      references.push_back({std::string(text.substr(0, text.find(')'))), &user});
    }
  }

  std::set<std::string> defined;
  std::vector<Reference> references;
};

}  // namespace

Extractor::Extractor(const Element& root) : root(root) { Index(root); }

std::string Extractor::Extract(const Element& body, const ColorSwap& swap) const {
  Element group{.name = "g", .attributes = root.attributes, .children = {body}, .source = root.source};
  // The root's other attributes, such as a fill, stay on the group for the body to inherit.
  for (const char* own : {"id", "x", "y", "width", "height", "viewBox"}) group.attributes.erase(own);
  for (const Element* style : styles) group.children.push_back(*style);

  Links links;
  links.Scan(group);
  std::string markup;
  group.WriteTo(markup);
  markup += "<defs>";
  // Scanning a definition lengthens the list, so this goes by index and takes a copy of the entry.
  // The scan also marks the id as defined, which writes it once and ends circles of references.
  for (std::size_t i = 0; i < links.references.size(); ++i) {
    const auto [id, user] = links.references[i];
    if (links.defined.contains(id)) continue;
    const Element& definition = Resolve(id, *user);
    links.Scan(definition);
    definition.WriteTo(markup);
  }
  markup += "</defs>";
  SwapColors(swap, markup);
  return markup;
}

void Extractor::Index(const Element& parent) {
  for (const Element& child : parent.children) {
    if (child.Has("id")) byId.emplace(child.Get("id"), &child);
    if (child.name == "style") styles.push_back(&child);
    Index(child);
  }
}

const Element& Extractor::Resolve(const std::string& id, const Element& user) const {
  // A sprite may bear the name of a definition, and a file may replace a definition that it includes.
  const auto rank = [&](const Element* element) {
    // False sorts before true, so an included definition (0, 1) wins over a sprite of the root's
    // own file (1, 0). On a tie the first in the document wins.
    return std::pair(element->name == "svg", element->source.file != root.source.file);
  };
  std::vector<const Element*> candidates;
  for (auto [entry, end] = byId.equal_range(id); entry != end; ++entry) candidates.push_back(entry->second);
  if (candidates.empty()) user.Fail("nothing has the id '" + id + "'");
  return **std::ranges::min_element(candidates, {}, rank);
}

}  // namespace bake
