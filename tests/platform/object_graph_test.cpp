/*
 * Builds serialized object streams record by record, checks that legal ones decode and malformed
 * ones throw DecodeError, then encodes a graph and inspects the result. Stream gathers the bytes,
 * Root begins one that lacks just its member's value, and Decode closes it and reads it through a
 * schema for Link. The collection test goes the other way, from objects to bytes, and looks at
 * them as text, as parsed nodes and as decoded objects.
 */
#include <map>

#include "engine/core/ordered_map.h"
#include "platform/object_graph/graph.h"
#include "platform/object_graph/schema.h"
#include "support/support.h"

namespace platform::object_graph {

namespace {

struct Link {
  int number = 7;
  std::vector<int> numbers;
  std::shared_ptr<Link> next;
};

/// A stream put together by hand, whose root is object 1 and whose library is number 2.
class Stream {
 public:
  Stream() { Add(RecordKind::Header, 1, -1, 1, 0, RecordKind::Library, 2, "Chain, Version=9.0.0.0"); }

  // The fold writes the values in argument order, and each argument's type sets its width in the
  // stream: a plain 2 takes the four bytes of an int, an enum value the size of its underlying
  // type.
  Stream& Add(const auto&... values) {
    (Put(values), ...);
    return *this;
  }

  // Appends the end record to this very stream, so call it once and after everything else has been
  // added.
  std::shared_ptr<Link> Decode() {
    Schema schema("Chain, Version=1.0.0.0");
    schema.Class<Link>("Link")
        .Field("number", &Link::number)
        .ArrayField("numbers", &Link::numbers)
        .Field("next", &Link::next);
    return schema.Decode<Link>(Add(RecordKind::MessageEnd).bytes);
  }

 private:
  template <class T>
  void Put(const T& value) {
    // A string literal arrives as an array that includes its final zero: "Link" has size 5, so the
    // length byte is 4 and four characters follow. A single length byte is enough for texts of up
    // to 127 characters.
    if constexpr (std::is_array_v<T>) bytes.push_back(sizeof value - 1);
    const auto* start = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), start, start + sizeof value - std::is_array_v<T>);
  }

  Bytes bytes;
};

using enum RecordKind;

/// The root, up to the value of its only member.
Stream Root(const auto& member) {
  // The values after the record kind are object id 1, class name, member count 1, member name,
  // member type and library 2. As the member is typed Object, its value is a whole record that
  // names its own kind.
  return Stream().Add(ClassWithMembersAndTypes, 1, "Link", 1, member, TypeKind::Object, 2);
}

TEST(ObjectGraph, RecordsMayComeInAnyOrderAndWithoutTypes) {
  // Array 900 precedes the object that refers to it, and object 40 lists its members without types
  // and in another order than the schema. Object 1 borrows that layout, so its values are next =
  // object 40, numbers = null, number = 22.
  const auto root = Stream()
                        .Add(PrimitiveArray, 900, 2, Primitive::Int32, 5, 6)
                        .Add(ClassWithMembers, 40, "Link", 3, "next", "numbers", "number", 2, Null, Reference, 900, 11)
                        .Add(ClassWithId, 1, 40, Reference, 40, Null, 22)
                        .Decode();
  EXPECT_EQ(root->number, 22);
  EXPECT_EQ(root->next->number, 11);
  EXPECT_THAT(root->next->numbers, testing::ElementsAre(5, 6));
  EXPECT_EQ(Root("number").Add(TypedPrimitive, Primitive::Int32, 3).Decode()->number, 3);
}

TEST(ObjectGraph, HostileStreamsFail) {
  constexpr int Huge = 0x7fffffff;
  Stream nested = Root("next");
  Stream chained = Root("next");
  // Ids start at 3 because 1 is the root and 2 the library. In nested, each object stands inside
  // the previous one's member, 49,997 levels deep; in chained, the member is a forward reference
  // and the object follows as a record of its own, so the depth lies in the links.
  for (int id = 3; id < 50'000; ++id) {
    nested.Add(ClassWithId, id, 1);
    chained.Add(Reference, id, ClassWithId, id, 1);
  }

  // The huge cases claim 0x7fffffff elements in a few bytes, so a length cannot be believed before
  // memory is reserved for it. In "own metadata", object 1 names itself as the source of its
  // layout.
  std::pair<const char*, Stream> cases[] = {
      {"huge array", Root("numbers").Add(PrimitiveArray, 3, Huge, Primitive::Int32)},
      {"huge run of nulls", Root("other").Add(ObjectArray, 3, Huge, NullRun, Huge)},
      {"run past the end", Root("other").Add(ObjectArray, 3, 2, NullRun, 3)},
      {"negative length", Root("other").Add(ObjectArray, 3, -1)},
      {"huge member count", Stream().Add(ClassWithMembersAndTypes, 1, "Link", Huge)},
      {"deep nesting", nested.Add(Null)},
      {"long chain", chained.Add(Null)},
      {"dangling reference", Root("next").Add(Reference, 77)},
      {"doubled id", Root("other").Add(String, 1, "text")},
      {"own metadata", Stream().Add(ClassWithId, 1, 1)},
      {"wrong type", Root("next").Add(String, 3, "text")},
      {"unknown class", Root("other").Add(ClassWithMembersAndTypes, 3, "Stranger", 0, 2)},
      {"unknown core class", Root("other").Add(SystemClassWithMembersAndTypes, 3, "System.IO.FileInfo", 0)},
  };
  for (auto& [name, stream] : cases) EXPECT_THROW(stream.Decode(), DecodeError) << name;
}

struct Shelf {
  engine::List<std::shared_ptr<Shelf>> boxes;
  engine::OrderedMap<int, int> counts;
  engine::OrderedMap<int, std::shared_ptr<Shelf>> named;
  engine::OrderedMap<int, int> unused;
};

TEST(ObjectGraph, CollectionsAreWrittenAsTheCoreLibraryWritesThem) {
  Schema schema("Chain, Version=1.0.0.0");
  schema.Class<Shelf>("Shelf")
      .Field("boxes", &Shelf::boxes)
      .Field("counts", &Shelf::counts)
      .Field("named", &Shelf::named)
      .Field("unused", &Shelf::unused);
  Shelf shelf;
  shelf.boxes.push_back(std::make_shared<Shelf>());
  shelf.counts[1] = 2;
  // A null value still makes an entry, so this map is written with pairs.
  shelf.named[1] = nullptr;
  const Bytes bytes = schema.Encode(shelf);

  // The list's three empty slots are one run of nulls.
  EXPECT_NE(AsText(bytes).find("\x0d\x03"), std::string_view::npos);
  // Two single null records in a row would be neighbours that were not merged into a run.
  EXPECT_EQ(AsText(bytes).find("\x0a\x0a"), std::string_view::npos);

  std::map<std::string, int> objects;
  const Graph graph = Graph::Parse(bytes, {});
  for (const Node& node : graph.nodes) {
    if (node.kind != Node::Kind::Object || !node.layout) continue;
    // Cuts the type arguments off a generic name at the backtick. Without a backtick, find gives
    // npos and the whole name stays.
    const std::string name(node.layout->name.substr(0, node.layout->name.find('`')));
    ++objects[name + (node.Find("HashSize") && !node.Find("KeyValuePairs") ? " without pairs" : "")];
  }
  // All maps of int keys share the key type's one comparer; those that never held an entry (the box's three and the
  // shelf's unused one) have no pairs.
  EXPECT_EQ(objects["System.Collections.Generic.GenericEqualityComparer"], 1);
  EXPECT_EQ(objects["System.Collections.Generic.Dictionary without pairs"], 4);
  EXPECT_EQ(objects["System.Collections.Generic.Dictionary"], 2);

  const auto read = schema.Decode<Shelf>(bytes);
  // One push_back gave the list capacity 4, for one box and three empty slots, and version 1; both
  // must survive the round trip. A map that never held an entry reads back with hash size 0, one
  // with a single entry with 3.
  EXPECT_EQ(std::tuple(read->boxes.Capacity(), read->boxes.Version(), read->unused.HashSize(), read->counts.HashSize()),
            std::tuple(4u, 1, 0, 3));
}

}  // namespace

}  // namespace platform::object_graph
