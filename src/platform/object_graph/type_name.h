#pragma once

#include <functional>
#include <string>
#include <string_view>

// Stored names carry each generic argument's library, as in "List`1[[Game.Item, Library, Version=0.0.0.0]]".

namespace platform::object_graph {

inline constexpr std::string_view CoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view CollectionsNamespace = "System.Collections.Generic.";

/// Whether a class, named without arguments, may be read. Its library is named without a version, and may be empty.
using NameCheck = std::function<bool(std::string_view name, std::string_view library)>;

/// The name without its arguments' libraries, so that two spellings of one type compare equal. Throws `DecodeError`
/// when it is malformed or `isKnown` refuses one of the classes in it.
std::string PlainTypeName(std::string_view name, std::string_view library, const NameCheck& isKnown);

/// "Library" of "Library, Version=0.0.0.0".
std::string_view ShortLibraryName(std::string_view library);

/// The primitives, texts, collections and comparers of the core library.
bool IsCoreTypeName(std::string_view name);

}  // namespace platform::object_graph
