#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/object_graph/wire.h"

namespace platform::object_graph {

struct Node;

/// A member or an element: a primitive, an object, or null.
struct Value {
  bool IsNull() const { return primitive == Primitive::None && !node; }

  Primitive primitive = Primitive::None;
  std::uint64_t bits = 0;
  const Node* node = nullptr;
};

/// What all objects of one class share.
struct Layout {
  std::string_view name;
  /// Empty for a class of the core library.
  std::string_view library;
  std::vector<std::string_view> memberNames;
  /// `None` for a member whose value is a record.
  std::vector<Primitive> memberPrimitives;
};

struct Node {
  enum class Kind { Object, Array, Text };

  /// Null when the object has no such member.
  const Value* Find(std::string_view member) const;

  Kind kind = Kind::Object;
  /// An object's class, or the declared class of an array's elements when they have one.
  const Layout* layout = nullptr;
  std::vector<Value> values;
  std::string_view text;
};

/// A stream's records with their references resolved, before any class of ours is involved. It points into the stream's
/// bytes. Memory and depth are bounded by the stream's size, whatever lengths it claims.
struct Graph {
  /// Tells what a member is, for a class record that does not say so itself.
  using MemberLookup = std::function<Primitive(const Layout& layout, std::string_view member)>;

  /// Throws `DecodeError`.
  static Graph Parse(ByteView bytes, const MemberLookup& lookUp);

  std::deque<Layout> layouts;
  std::deque<Node> nodes;
  Value root;
};

}  // namespace platform::object_graph
