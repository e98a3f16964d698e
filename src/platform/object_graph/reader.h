#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/object_graph/type.h"

namespace platform::object_graph {

class Schema;

/// Makes objects of a schema's classes from one stream. Whatever does not fit throws `DecodeError`.
class Reader {
 public:
  /// Parses the stream and checks every class in it, also those that no member will ask for. Notes in `nulls` where the
  /// stream has no value.
  Reader(const Schema& schema, ByteView bytes, NullPlaces* nulls = nullptr);

  const Value& Root() const { return graph.root; }

  // A stored value, which must be of that sort
  std::uint64_t Bits(const Value& stored, Primitive primitive) const;
  std::string_view Text(const Value& stored);
  const Node& Object(const Value& stored, const Type& type);
  std::span<const Value> Elements(const Value& stored);
  /// A member that the object must have.
  static const Value& Required(const Node& object, std::string_view member);

  /// `stored` is null for a member that the stream lacks.
  void ReadMember(const Type& type, const Value* stored, void* member);
  /// The object, which is made once however many refer to it. It may be of a class derived from `type`.
  std::shared_ptr<void> SharedObject(const Value& stored, const ClassType& type);

 private:
  struct Made {
    const ClassType* type = nullptr;
    std::shared_ptr<void> object;
  };

  const Node& NodeOf(const Value& stored, Node::Kind kind);

  const Schema& schema;
  NullPlaces* nulls;
  const Graph graph;
  std::unordered_map<const Layout*, std::string> plainNames;
  std::unordered_map<const Node*, Made> made;
  /// Texts and collections are copied to everyone who refers to them, so a small stream could ask for a lot.
  std::size_t workLeft;
  int depth = 0;
};

}  // namespace platform::object_graph
