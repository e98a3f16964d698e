/*
 * Turns a stream of binary records into nodes that point at one another. Input takes values off
 * the front of the bytes, and Parser reads the header and then records up to the end mark. A
 * record can stand inside a member or element of another, so ReadNode, ReadValues and ReadSlot
 * call each other in turn. References may name records that come later, so they are noted while
 * reading and resolved at the end.
 */
#include "platform/object_graph/graph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

namespace platform::object_graph {

namespace {

// Read and PrimitiveValue copy numbers from the stream byte for byte, which is right only where
// memory has the stream's byte order.
static_assert(std::endian::native == std::endian::little);

// ReadNode calls itself through ReadSlot, so this bounds the call stack.
constexpr int MaxNesting = 64;
/// A run of nulls fills many slots with a few bytes; every other value takes a byte at least.
constexpr std::size_t MaxSlotsOfNullRuns = 1 << 18;
constexpr int MaxRank = 32;

class Input {
 public:
  explicit Input(ByteView bytes) : rest(bytes) {}

  // All reading comes through here, so this one check keeps it inside the stream. What it returns
  // points into the stream and copies nothing.
  ByteView Take(std::size_t count) {
    if (count > rest.size()) throw DecodeError("the stream ends too early");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
  }

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t Count() {
    const auto count = Read<std::int32_t>();
    if (count < 0) throw DecodeError("a count is negative");
    return count;
  }

  /// The length comes first, seven bits to a byte.
  std::string_view Text() {
    std::uint64_t length = 0;
    // Five bytes at most, the lowest bits first. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300, and
    // 0x02 ends the length because its top bit is clear.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return AsText(Take(length));
    }
    throw DecodeError("a text's length does not end");
  }

  // The bits of a decimal or a character stay 0: their bytes are only skipped, so that the next
  // read starts in the right place.
  Value PrimitiveValue(Primitive primitive) {
    Value value{primitive};
    if (primitive == Primitive::Decimal) {
      Text();
    } else if (primitive == Primitive::Char) {
      // The leading ones of the first UTF-8 byte tell the length: 0x41 has none and nothing
      // follows, 0xE2 has three and two more bytes follow.
      Take(std::max(std::countl_one(Read<std::uint8_t>()), 1) - 1);
    } else {
      const ByteView bytes = Take(SizeOf(primitive));
      // A narrow value fills the low bytes and the rest stay 0, so an SByte of -1 becomes 0xFF
      // without its sign extended.
      std::memcpy(&value.bits, bytes.data(), bytes.size());
    }
    return value;
  }

  Primitive PrimitiveType() {
    const auto primitive = Read<Primitive>();
    // Called for its throw alone. It refuses None too, which ReadValues would take to mean that
    // records follow.
    SizeOf(primitive);
    return primitive;
  }

 private:
  /// 0 for those whose size varies.
  static std::size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
      case Char:
      case Decimal: return 0;
      case Boolean:
      case Byte:
      case SByte: return 1;
      case Int16:
      case UInt16: return 2;
      case Int32:
      case UInt32:
      case Single: return 4;
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime: return 8;
      default: throw DecodeError("unknown primitive type");
    }
  }

  ByteView rest;
};

class Parser {
 public:
  Parser(ByteView bytes, const Graph::MemberLookup& lookUp)
      : input(bytes), lookUp(lookUp), slotsLeft(bytes.size() + MaxSlotsOfNullRuns) {}

  Graph Parse() {
    const std::int32_t rootId = ReadHeader();
    for (RecordKind kind; (kind = NextKind()) != RecordKind::MessageEnd;) ReadNode(kind, 0);
    for (const auto& [node, index, id] : references) node->values[index].node = &NodeWithId(id);
    graph.root.node = &NodeWithId(rootId);
    // A moved deque keeps its elements where they are, so the pointers between nodes and layouts
    // still hold.
    return std::move(graph);
  }

 private:
  struct Reference {
    Node* holder;
    std::size_t index;
    std::int32_t id;
  };
  struct Declared {
    Primitive primitive = Primitive::None;
    std::string_view name;
    std::string_view library;
  };

  std::int32_t ReadHeader() {
    if (input.Read<RecordKind>() != RecordKind::Header) throw DecodeError("the stream has no header");
    const auto rootId = input.Read<std::int32_t>();
    input.Read<std::int32_t>();  // The id of the headers of a remote call.
    const auto major = input.Read<std::int32_t>();
    const auto minor = input.Read<std::int32_t>();
    if (major != MajorVersion || minor != MinorVersion) throw DecodeError("unknown format version");
    return rootId;
  }

  /// Library records may stand before any other.
  RecordKind NextKind() {
    RecordKind kind;
    while ((kind = input.Read<RecordKind>()) == RecordKind::Library) {
      const auto id = input.Read<std::int32_t>();
      const std::string_view name = input.Text();
      if (name.empty() || !libraries.emplace(id, name).second) throw DecodeError("a library is nameless or doubled");
    }
    return kind;
  }

  std::string_view ReadLibrary() {
    const auto found = libraries.find(input.Read<std::int32_t>());
    if (found == libraries.end()) throw DecodeError("a class names a library that was not declared");
    return found->second;
  }

  const Node& NodeWithId(std::int32_t id) const {
    const auto found = nodesById.find(id);
    if (found == nodesById.end()) throw DecodeError("there is no object " + std::to_string(id));
    return *found->second;
  }

  const Node& ReadNode(RecordKind kind, int depth) {
    if (depth > MaxNesting) throw DecodeError("the records are nested too deeply");
    // The node gets its id before its contents are read, and a deque does not move its elements as
    // it grows, so the reference survives the nested records.
    Node& node = graph.nodes.emplace_back();
    if (!nodesById.emplace(input.Read<std::int32_t>(), &node).second) throw DecodeError("two objects share an id");

    using enum RecordKind;
    switch (kind) {
      case String:
        node.kind = Node::Kind::Text;
        node.text = input.Text();
        break;
      case ClassWithId: {
        const Node& first = NodeWithId(input.Read<std::int32_t>());
        // An array can have a layout too, that of its elements, so the kind is tested as well. A
        // node that names its own id has no layout yet and fails here.
        if (first.kind != Node::Kind::Object || !first.layout) throw DecodeError("an object borrows no class");
        ReadMembers(node, *first.layout, depth);
        break;
      }
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: ReadMembers(node, ReadLayout(kind), depth); break;
      case Array: ReadGeneralArray(node, depth); break;
      case PrimitiveArray: {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::size_t length = input.Count();
        ReadElements(node, length, input.PrimitiveType(), depth);
        break;
      }
      case ObjectArray:
      case StringArray: ReadElements(node, input.Count(), Primitive::None, depth); break;
      default: throw DecodeError("unexpected record " + std::to_string(static_cast<int>(kind)));
    }
    return node;
  }

  const Layout& ReadLayout(RecordKind kind) {
    using enum RecordKind;
    Layout& layout = graph.layouts.emplace_back();
    layout.name = input.Text();
    for (std::size_t left = input.Count(); left > 0; --left) layout.memberNames.push_back(input.Text());

    const bool hasTypes = kind == SystemClassWithMembersAndTypes || kind == ClassWithMembersAndTypes;
    if (hasTypes) {
      // The kinds of all members stand together first, and their details follow in the same order.
      // Take has moved past the kinds before ReadDeclared reads the first detail.
      for (const std::uint8_t type : input.Take(layout.memberNames.size())) {
        layout.memberPrimitives.push_back(ReadDeclared(static_cast<TypeKind>(type)).primitive);
      }
    }
    if (kind == ClassWithMembers || kind == ClassWithMembersAndTypes) layout.library = ReadLibrary();
    // The lookup is given the layout, so it must wait until the library is known.
    if (!hasTypes) {
      for (const std::string_view member : layout.memberNames)
        layout.memberPrimitives.push_back(lookUp(layout, member));
    }
    return layout;
  }

  Declared ReadDeclared(TypeKind kind) {
    using enum TypeKind;
    switch (kind) {
      case Primitive: return {input.PrimitiveType()};
      case PrimitiveArray: input.PrimitiveType(); return {};
      case SystemClass: return {.name = input.Text()};
      case Class: return {.name = input.Text(), .library = ReadLibrary()};
      case String:
      case Object:
      case ObjectArray:
      case StringArray: return {};
    }
    throw DecodeError("unknown kind of type");
  }

  void ReadMembers(Node& node, const Layout& layout, int depth) {
    // Set before the values are read, so that a nested object can borrow the class of the one that
    // holds it.
    node.layout = &layout;
    ReadValues(node, layout.memberNames.size(), depth, [&](std::size_t i) { return layout.memberPrimitives[i]; });
  }

  /// An array of several dimensions is read as one row.
  void ReadGeneralArray(Node& node, int depth) {
    const auto shape = input.Read<ArrayShape>();
    const std::size_t rank = input.Count();
    if (shape > ArrayShape::RectangularOffset || rank < 1 || rank > MaxRank) throw DecodeError("unknown array shape");
    std::size_t length = 1;
    // The cap keeps the product small yet still too large to pass: with 262244 slots left, 65536
    // by 65536 becomes 262245, which ReadValues refuses.
    for (std::size_t i = 0; i < rank; ++i) length = std::min(length * input.Count(), slotsLeft + 1);
    if (shape >= ArrayShape::SingleOffset) input.Take(rank * sizeof(std::int32_t));

    const Declared element = ReadDeclared(input.Read<TypeKind>());
    if (!element.name.empty()) node.layout = &graph.layouts.emplace_back(Layout{element.name, element.library});
    ReadElements(node, length, element.primitive, depth);
  }

  void ReadElements(Node& node, std::size_t length, Primitive element, int depth) {
    node.kind = Node::Kind::Array;
    ReadValues(node, length, depth, [=](std::size_t) { return element; });
  }

  void ReadValues(Node& node, std::size_t count, int depth, auto primitiveAt) {
    // Checked before the memory is taken, and charged against one budget for the whole stream.
    if (count > slotsLeft) throw DecodeError("a length exceeds what the stream can hold");
    slotsLeft -= count;
    node.values.resize(count);
    for (std::size_t i = 0; i < count;) {
      if (const Primitive primitive = primitiveAt(i); primitive != Primitive::None) {
        node.values[i++] = input.PrimitiveValue(primitive);
      } else {
        const std::size_t filled = ReadSlot(node, i, depth);
        // With 2 slots left a run of 3 would end past the last one, and an empty run would fill
        // nothing.
        if (filled == 0 || filled > count - i) throw DecodeError("a run of nulls does not fit");
        i += filled;
      }
    }
  }

  /// Gives the number of slots that the record stood for.
  std::size_t ReadSlot(Node& holder, std::size_t index, int depth) {
    using enum RecordKind;
    switch (const RecordKind kind = NextKind()) {
      case ShortNullRun: return input.Read<std::uint8_t>();
      case NullRun: return input.Count();
      case Null: break;
      case Reference: references.push_back({&holder, index, input.Read<std::int32_t>()}); break;
      case TypedPrimitive: holder.values[index] = input.PrimitiveValue(input.PrimitiveType()); break;
      default: holder.values[index].node = &ReadNode(kind, depth + 1);
    }
    return 1;
  }

  Input input;
  const Graph::MemberLookup& lookUp;
  std::size_t slotsLeft;
  Graph graph;
  std::unordered_map<std::int32_t, std::string_view> libraries;
  std::unordered_map<std::int32_t, const Node*> nodesById;
  std::vector<Reference> references;
};

}  // namespace

// The position of a name in the layout is that of its value in the node. The node must have a
// layout, which a text has not.
const Value* Node::Find(std::string_view member) const {
  const auto& names = layout->memberNames;
  const auto found = std::ranges::find(names, member);
  return found == names.end() ? nullptr : &values[found - names.begin()];
}

Graph Graph::Parse(ByteView bytes, const MemberLookup& lookUp) { return Parser(bytes, lookUp).Parse(); }

}  // namespace platform::object_graph
