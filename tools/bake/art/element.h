#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sources.h"
#include "engine/data/data.h"

namespace bake {

/// An SVG element, or a run of text when it has no name.
struct Element {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string text;
  engine::Data::Source source{};

  /// Reads a file. Each `xi:include` becomes a `defs` that holds the children of the included root.
  static Element Load(const Path& file, const Sources& sources);

  // Attributes
  bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  bool Flag(std::string_view attribute) const;
  /// Fails unless the attribute holds exactly `count` numbers.
  std::vector<double> Numbers(std::string_view attribute, std::size_t count) const;
  /// Fails unless the number is above zero.
  double Positive(std::string_view attribute, double fallback) const;
  /// Fails for a `data-` attribute that is not among `known`.
  void AllowData(std::initializer_list<std::string_view> known) const;
  /// As `AllowData`, for every element below this one.
  void AllowDataBelow(std::initializer_list<std::string_view> known) const;

  /// Appends the element as XML.
  void WriteTo(std::string& markup) const;

  [[noreturn]] void Fail(std::string_view reason) const { engine::Data::Null(source).Fail(reason); }
};

/// The parts of `text` between spaces and commas.
std::vector<std::string> Words(std::string_view text);

}  // namespace bake
