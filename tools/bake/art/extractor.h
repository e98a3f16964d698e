#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/element.h"
#include "bake/art/palettes.h"

namespace bake {

/// Cuts self-contained drawings out of an SVG file. Each carries only the definitions that it reaches, so an edit
/// elsewhere in the file, or in a shared one, leaves its text and thus its place in the cache as they were.
class Extractor {
 public:
  /// `root` must outlive the extractor.
  explicit Extractor(const Element& root);

  /// SVG text, without a root, that draws `body` with the styles that the file gives it.
  std::string Extract(const Element& body, const ColorSwap& swap) const;

 private:
  void Index(const Element& parent);
  const Element& Resolve(const std::string& id, const Element& user) const;

  const Element& root;
  std::multimap<std::string, const Element*> byId;
  std::vector<const Element*> styles;
};

}  // namespace bake
