/*
 * Implements a tree of immutable content nodes that remember their file and line, along with its
 * binary form. A Data is a shared pointer to a constant Node, so copies share their subtree.
 * Accessors check the node's kind and report a mismatch through Fail, which puts the position in
 * front of the message. Encoder walks the tree depth first and Decoder reads the same fields in
 * the same order, so a change to one needs the matching change in the other.
 */
#include "engine/data/data.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

// The numeric values go into the encoded bytes, so reordering them changes the meaning of packs
// already written.
enum class Kind : std::uint8_t { Null, Scalar, List, Map };

// "Whole" refers to the text: it must be used up to its end, blanks included, so " 5" fails. The
// same template also reads fractions.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Writes counts seven bits to a byte, and each file name once.
class Encoder {
 public:
  void Write(const Data& data) {
    const Kind kind = data.IsScalar() ? Kind::Scalar
                      : data.IsList() ? Kind::List
                      : data.IsMap()  ? Kind::Map
                                      : Kind::Null;
    WriteCount(static_cast<std::size_t>(kind));
    WriteSource(data.Origin());
    if (kind == Kind::Scalar) {
      WriteText(data.Text());
    } else if (kind == Kind::List) {
      WriteCount(data.Items().size());
      for (const Data& item : data.Items()) Write(item);
    } else if (kind == Kind::Map) {
      WriteCount(data.Members().size());
      for (const auto& [key, value] : data.Members()) {
        WriteText(key);
        Write(value);
      }
    }
  }

  std::string bytes;

 private:
  void WriteCount(std::size_t count) {
    // The low seven bits go first, and a set high bit says that more follow: 300 becomes AC 02.
    for (; count >= 0x80; count >>= 7) bytes.push_back(static_cast<char>(count | 0x80));
    bytes.push_back(static_cast<char>(count));
  }

  void WriteText(std::string_view text) {
    WriteCount(text.size());
    bytes.append(text);
  }

  void WriteSource(const Data::Source& source) {
    // The size before insertion becomes a new file's index, and its name follows that index once.
    // Later nodes from the file write the index alone. A node without a file uses the empty name.
    const auto [entry, added] = files.try_emplace(source.file ? *source.file : "", files.size());
    WriteCount(entry->second);
    if (added) WriteText(entry->first);
    WriteCount(source.line);
  }

  std::unordered_map<std::string, std::size_t> files;
};

// Consumes the bytes from the front and throws ContentError when they run out or do not fit
// together. File names are kept in order of appearance, which gives them the indexes that Encoder
// used.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : rest(bytes) {}

  Data Read() {
    const auto kind = static_cast<Kind>(ReadCount());
    Data::Source source = ReadSource();
    switch (kind) {
      case Kind::Null: return Data::Null(std::move(source));
      case Kind::Scalar: return Data::Scalar(std::string(ReadText()), std::move(source));
      case Kind::List: {
        std::vector<Data> items(ReadLength());
        for (Data& item : items) item = Read();
        return Data::List(std::move(items), std::move(source));
      }
      case Kind::Map: {
        std::vector<Data::Member> members(ReadLength());
        for (auto& [key, value] : members) {
          key = ReadText();
          value = Read();
        }
        return Data::Map(std::move(members), std::move(source));
      }
    }
    // Reached when the kind matches no enumerator, since the cast does not check it.
    Damaged();
  }

 private:
  [[noreturn]] static void Damaged() { throw ContentError("the content pack is damaged; bake it again"); }

  std::size_t ReadCount() {
    std::size_t count = 0;
    // Five groups of seven bits are the most a count may take. A longer one, or input that ends in
    // the middle of a count, is damage.
    for (int shift = 0; shift < 35 && !rest.empty(); shift += 7) {
      const auto byte = static_cast<std::uint8_t>(rest.front());
      rest.remove_prefix(1);
      count |= static_cast<std::size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return count;
    }
    Damaged();
  }

  std::size_t ReadLength() {
    const std::size_t length = ReadCount();
    // An item takes at least one byte, just as a character does, so a length beyond the remaining
    // bytes cannot be right. Checking here stops a bad count before it sizes a vector.
    if (length > rest.size()) Damaged();
    return length;
  }

  // The result points into the input, so callers copy it into strings of their own.
  std::string_view ReadText() {
    const std::size_t length = ReadLength();
    const std::string_view text = rest.substr(0, length);
    rest.remove_prefix(length);
    return text;
  }

  Data::Source ReadSource() {
    const std::size_t file = ReadCount();
    if (file > files.size()) Damaged();
    // An index equal to the table's size announces a new name. The string is shared by the nodes
    // that came from that file.
    if (file == files.size()) files.push_back(std::make_shared<const std::string>(ReadText()));
    return {files[file], static_cast<int>(ReadCount())};
  }

  std::string_view rest;
  std::vector<std::shared_ptr<const std::string>> files;
};

}  // namespace

// The factories fill just the field that belongs to the kind; the others stay empty.
struct Data::Node {
  Kind kind = Kind::Null;
  Source source;
  std::string text;
  std::vector<Data> items;
  std::vector<Member> members;
};

// Unlike a default Data, which has no node, this null keeps its position, so errors about it can
// name a line.
Data Data::Null(Source source) {
  Data data;
  data.node = std::make_shared<const Node>(Node{.source = std::move(source)});
  return data;
}

Data Data::Scalar(std::string text, Source source) {
  Data data;
  data.node = std::make_shared<const Node>(Node{Kind::Scalar, std::move(source), std::move(text)});
  return data;
}

Data Data::List(std::vector<Data> items, Source source) {
  Data data;
  data.node = std::make_shared<const Node>(Node{Kind::List, std::move(source), {}, std::move(items)});
  return data;
}

Data Data::Map(std::vector<Member> members, Source source) {
  Data data;
  data.node = std::make_shared<const Node>(Node{Kind::Map, std::move(source), {}, {}, std::move(members)});
  return data;
}

bool Data::IsNull() const { return !node || node->kind == Kind::Null; }
bool Data::IsScalar() const { return node && node->kind == Kind::Scalar; }
bool Data::IsList() const { return node && node->kind == Kind::List; }
bool Data::IsMap() const { return node && node->kind == Kind::Map; }

// The reference points into the shared node and holds as long as some Data keeps that node alive.
const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a text");
  return node->text;
}

int Data::Int() const {
  // "3.0" fails here, since the characters after the 3 are left over.
  if (const auto value = ParseWhole<int>(Text())) return *value;
  Fail("expected a whole number, found '" + Text() + "'");
}

double Data::Number() const {
  if (const auto value = ParseWhole<double>(Text())) return *value;
  Fail("expected a number, found '" + Text() + "'");
}

bool Data::Bool() const {
  if (Text() != "true" && Text() != "false") Fail("expected true or false, found '" + Text() + "'");
  return Text() == "true";
}

std::span<const Data> Data::Items() const {
  if (IsNull()) return {};
  if (!IsList()) Fail("expected a list");
  return node->items;
}

std::span<const Data::Member> Data::Members() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail("expected a map");
  return node->members;
}

Data Data::operator[](std::string_view key) const {
  const auto members = Members();
  // A linear search in written order, so the first of two equal keys wins. A missing key gives a
  // Data without a position.
  const auto found = std::ranges::find(members, key, &Member::key);
  return found == members.end() ? Data() : found->value;
}

Data Data::Required(std::string_view key) const {
  Data value = (*this)[key];
  // The map reports the error, since a missing member has no position. A member that is present
  // but null counts as missing too.
  if (!value) Fail("'" + std::string(key) + "' is missing");
  return value;
}

// A member with a null value still counts here, in contrast to Required.
bool Data::Has(std::string_view key) const {
  const auto members = Members();
  return std::ranges::find(members, key, &Member::key) != members.end();
}

void Data::AllowOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : Members()) {
    // The error carries the position of the unknown member, not that of the map.
    if (std::ranges::find(known, key) == known.end()) value.Fail("unknown field '" + key + "'");
  }
}

Data::Source Data::Origin() const { return node ? node->source : Source{}; }

std::string Data::Where() const {
  const Source source = Origin();
  return (source.file ? *source.file : "content") + ":" + std::to_string(source.line);
}

void Data::Fail(std::string_view reason) const { throw ContentError(Where() + ": " + std::string(reason)); }

std::string Data::Encode() const {
  Encoder encoder;
  encoder.Write(*this);
  // Without the move the whole buffer would be copied, as a member of a local object is not moved
  // on return.
  return std::move(encoder.bytes);
}

// Texts and names are copied while reading, so `bytes` may go away afterwards.
Data Data::Decode(std::string_view bytes) { return Decoder(bytes).Read(); }

}  // namespace engine
