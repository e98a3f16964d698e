#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenmark::core {

enum class SplitOptions { None, RemoveEmptyEntries };

/// Reads a list written as a JSON array, or with separators. A piece that does not parse throws `engine::FormatError`,
/// and a broken array `engine::JsonError`.
class ListParser {
 public:
  static constexpr std::string_view DefaultListSeparatorCharacters = ",;\n";

  // Empty `separators` stand for the default ones
  static std::vector<std::string> ParseStringList(std::string_view text, std::string_view separators = {},
                                                  SplitOptions options = SplitOptions::None);
  static std::vector<bool> ParseBoolList(std::string_view text, std::string_view separators = {});
  static std::vector<int> ParseIntList(std::string_view text, std::string_view separators = {});
  static std::vector<std::int64_t> ParseLongList(std::string_view text, std::string_view separators = {});
  static std::vector<float> ParseFloatList(std::string_view text, std::string_view separators = {});
  static std::vector<double> ParseDoubleList(std::string_view text, std::string_view separators = {});
};

}  // namespace quenmark::core
