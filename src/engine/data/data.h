#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in authored content. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One node of authored content: nothing, a text, a list or an ordered map. It is immutable, cheap to copy, and knows
/// where it was written. Every accessor throws `ContentError` when the node is not of the kind asked for.
class Data {
 public:
  struct Source {
    std::shared_ptr<const std::string> file;
    int line;
  };
  struct Member;

  Data() = default;
  static Data Null(Source source);
  static Data Scalar(std::string text, Source source = {});
  static Data List(std::vector<Data> items, Source source = {});
  static Data Map(std::vector<Member> members, Source source = {});

  // Kind
  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  explicit operator bool() const { return !IsNull(); }

  // Scalars
  const std::string& Text() const;
  int Int() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  bool Bool() const;

  // Lists and maps; a null node reads as an empty one
  std::span<const Data> Items() const;
  std::span<const Member> Members() const;
  /// The member, or a null node when there is none.
  Data operator[](std::string_view key) const;
  Data Required(std::string_view key) const;
  bool Has(std::string_view key) const;
  /// Throws for a member whose key is not among `known`.
  void AllowOnly(std::initializer_list<std::string_view> known) const;

  // Reporting
  Source Origin() const;
  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view reason) const;

  // The pack's binary form
  std::string Encode() const;
  static Data Decode(std::string_view bytes);

 private:
  struct Node;
  std::shared_ptr<const Node> node;
};

struct Data::Member {
  std::string key;
  Data value;
};

}  // namespace engine
