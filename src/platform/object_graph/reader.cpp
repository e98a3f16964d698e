/*
 * Makes objects from a parsed graph. The constructor parses the stream and works out each class's
 * plain name; SharedObject then makes an object and has its type read the members, which come back
 * through ReadMember and the typed getters. NodeOf, on the way to every node, checks its kind and
 * takes its cost from a shared budget.
 */
#include "platform/object_graph/reader.h"

#include "platform/object_graph/schema.h"

namespace platform::object_graph {

namespace {

// References can chain objects far deeper than their records are nested, so the parser's limit
// does not cover this.
constexpr int MaxDepth = 128;
constexpr std::size_t WorkPerByte = 8;
constexpr std::size_t BaseWork = 1 << 20;

}  // namespace

Reader::Reader(const Schema& schema, ByteView bytes, NullPlaces* nulls)
    : schema(schema),
      nulls(nulls),
      graph(Graph::Parse(bytes, std::bind_front(&Schema::PrimitiveOfMember, &schema))),
      workLeft(BaseWork + WorkPerByte * bytes.size()) {
  for (const Layout& layout : graph.layouts) plainNames[&layout] = schema.Resolve(layout);
}

std::uint64_t Reader::Bits(const Value& stored, Primitive primitive) const {
  if (stored.primitive != primitive) throw DecodeError("a value is not of its member's type");
  return stored.bits;
}

std::string_view Reader::Text(const Value& stored) { return NodeOf(stored, Node::Kind::Text).text; }

const Node& Reader::Object(const Value& stored, const Type& type) {
  const Node& node = NodeOf(stored, Node::Kind::Object);
  const std::string& name = plainNames.at(node.layout);
  if (name != type.plainName) throw DecodeError("expected " + type.plainName + ", found " + name);
  return node;
}

std::span<const Value> Reader::Elements(const Value& stored) { return NodeOf(stored, Node::Kind::Array).values; }

const Value& Reader::Required(const Node& object, std::string_view member) {
  if (const Value* value = object.Find(member)) return *value;
  throw DecodeError("the member " + std::string(member) + " is missing");
}

void Reader::ReadMember(const Type& type, const Value* stored, void* member) {
  if (stored && !stored->IsNull()) {
    type.Read(*this, *stored, member);
  } else if (nulls) {
    nulls->insert(member);
  }
}

std::shared_ptr<void> Reader::SharedObject(const Value& stored, const ClassType& type) {
  const Node& node = NodeOf(stored, Node::Kind::Object);
  // The entry is filled before the members are read, so a cycle ends at the object under way;
  // growing the map does not move the entry.
  Made& entry = made[&node];
  const bool isNew = !entry.object;
  if (isNew) {
    entry.type = schema.FindClass(plainNames.at(node.layout));
    if (entry.type) entry.object = entry.type->create();
  }
  // Tested on each call, as an object already made may now be asked for as another class.
  void* part = entry.type ? entry.type->CastTo(type, entry.object.get()) : nullptr;
  if (!part) throw DecodeError("expected " + type.plainName + ", found " + plainNames.at(node.layout));

  if (isNew) {
    if (++depth > MaxDepth) throw DecodeError("the objects are nested too deeply");
    entry.type->Read(*this, stored, entry.object.get());
    --depth;
  }
  // Points at the part but owns the whole object.
  return {entry.object, part};
}

const Node& Reader::NodeOf(const Value& stored, Node::Kind kind) {
  if (!stored.node || stored.node->kind != kind) throw DecodeError("a value is not of its member's type");
  // Charged again at each visit: a text of 1000 bytes costs 1001 for everyone who refers to it.
  const std::size_t work = 1 + stored.node->values.size() + stored.node->text.size();
  if (work > workLeft) throw DecodeError("the stream asks for too much");
  workLeft -= work;
  return *stored.node;
}

}  // namespace platform::object_graph
