/*
 * Checks type names from a stream and reduces them to a form that can be compared. PlainTypeName
 * separates array brackets, stem and generic arguments, puts the stem to the caller's check, then
 * calls itself for each argument with the library written beside it. The splitting helpers work on
 * views of the caller's text and shorten them as they go.
 */
#include "platform/object_graph/type_name.h"

#include <algorithm>
#include <array>

#include "platform/object_graph/wire.h"

namespace platform::object_graph {

namespace {

constexpr std::size_t MaxNameLength = 2048;

constexpr auto CoreTypes = std::to_array<std::string_view>({"Boolean", "Byte", "Char", "DateTime", "Decimal", "Double",
                                                            "Int16", "Int32", "Int64", "Object", "SByte", "Single",
                                                            "String", "TimeSpan", "UInt16", "UInt32", "UInt64"});
constexpr auto Collections = std::to_array<std::string_view>({"Dictionary`2", "KeyValuePair`2", "List`1", "Queue`1"});

/// Takes what stands before the first comma outside brackets off `text`, and the comma.
std::string_view TakeItem(std::string_view& text) {
  std::size_t end = 0;
  // Commas inside brackets belong to a nested argument: "[A, L],[B, M]" gives "[A, L]" and leaves
  // "[B, M]".
  for (int depth = 0; end < text.size() && (text[end] != ',' || depth > 0); ++end) {
    depth += (text[end] == '[') - (text[end] == ']');
  }
  const std::string_view item = text.substr(0, end);
  // When no comma is left the search yields npos, which `min` turns into the full length, so
  // `text` becomes empty and the caller's loop ends.
  text.remove_prefix(std::min(text.find_first_not_of(' ', end + 1), text.size()));
  return item;
}

std::string_view InsideBrackets(std::string_view text) {
  // A single character cannot pass both tests, so the length below is at least 2 and the
  // subtraction cannot wrap.
  if (!text.starts_with('[') || !text.ends_with(']')) throw DecodeError("a type's name is malformed");
  return text.substr(1, text.size() - 2);
}

}  // namespace

std::string PlainTypeName(std::string_view name, std::string_view library, const NameCheck& isKnown) {
  // An argument is shorter than the name around it, so this limit also bounds the recursion.
  if (name.size() > MaxNameLength) throw DecodeError("a type's name is too long");
  std::string suffix;
  // Array brackets come off first, or those of "Item[]" would be taken for an argument list.
  for (; name.ends_with("[]"); name.remove_suffix(2)) suffix += "[]";

  const std::string_view stem = name.substr(0, name.find('['));
  std::string plain(stem);
  if (const std::string_view from = ShortLibraryName(library); !isKnown(stem, from)) {
    throw DecodeError("unknown type " + plain + " of the library \"" + std::string(from) + '"');
  }
  if (stem.size() < name.size()) {
    for (std::string_view arguments = InsideBrackets(name.substr(stem.size())); !arguments.empty();) {
      std::string_view argument = TakeItem(arguments);
      if (argument.starts_with('[')) argument = InsideBrackets(argument);
      const std::string_view argumentName = TakeItem(argument);
      plain += '<' + PlainTypeName(argumentName, argument, isKnown) + '>';
    }
  }
  return plain + suffix;
}

std::string_view ShortLibraryName(std::string_view library) {
  library = library.substr(0, MaxNameLength);
  return library.substr(0, library.find(','));
}

bool IsCoreTypeName(std::string_view name) {
  const auto isIn = [name](std::string_view space, const auto& names) {
    return name.starts_with(space) && std::ranges::count(names, name.substr(space.size())) > 0;
  };
  // Which comparer is the default one differs between writers; none is ever read.
  const bool isComparer = name.starts_with("System.") && name.find("Comparer") != std::string_view::npos;
  return isComparer || isIn("System.", CoreTypes) || isIn(CollectionsNamespace, Collections);
}

}  // namespace platform::object_graph
