/*
 * Checks that saves from another writer keep their values, class names and collection sizes
 * through a round trip, and that damaged input is handled. Listing walks the parsed stream itself
 * and fills two maps, `lines` with values by path and `forms` with the inner state of collections.
 * Comparing these with the sample's own shows losses that decoding a second time could hide, since
 * reading and writing may share a mistake.
 */
#include <map>
#include <set>
#include <sstream>

#include "model/quest_states.h"
#include "model_fixture.h"
#include "platform/object_graph/graph.h"

namespace game::model {

namespace {

namespace graph = platform::object_graph;
using platform::Bytes;

/// A stream's values by path, in the notation of veteran.txt. It knows nothing of the member tables.
class Listing {
 public:
  // The parsed graph is a temporary that lives until List returns. The keys of `paths` point into
  // it, so they are of use only during that walk.
  explicit Listing(const Bytes& bytes) { List("Player", graph::Graph::Parse(bytes, {}).root); }

  std::map<std::string, std::string> lines;
  /// What each collection keeps beside its entries.
  std::map<std::string, std::string> forms;

 private:
  static std::string PrimitiveText(const graph::Value& value) {
    using enum graph::Primitive;
    constexpr std::array Kinds{" Unspecified", " Utc", " Local"};
    switch (value.primitive) {
      case Boolean: return value.bits ? "true" : "false";
      case SByte: return std::to_string(static_cast<std::int8_t>(value.bits));
      case Int32: return std::to_string(static_cast<std::int32_t>(value.bits));
      case Single: return engine::ToText(std::bit_cast<float>(static_cast<std::uint32_t>(value.bits)));
      case Double: return engine::ToText(std::bit_cast<double>(value.bits));
      // The top two bits are the kind and the other 62 the ticks; shifting left and back clears
      // the kind. A kind of 1 gives " Utc", and 3 makes at() throw.
      case DateTime: return std::to_string(value.bits << 2 >> 2) + Kinds.at(value.bits >> 62);
      default: return std::to_string(value.bits);
    }
  }

  void List(const std::string& path, const graph::Value& value) {
    const graph::Node* node = value.node;
    if (!node) {
      lines[path] = value.IsNull() ? "null" : PrimitiveText(value);
    } else if (node->kind == graph::Node::Kind::Text) {
      lines[path] = '"' + std::string(node->text) + '"';
    } else if (node->kind == graph::Node::Kind::Array) {
      ListItems(path, *node, 0, node->values.size());
    } else {
      // An object met again gets a $same line naming its first path, so lost sharing shows up as a
      // difference. It is still listed in full under the new path, so the graph must have no
      // cycles.
      if (const auto [first, isFirst] = paths.emplace(node, path); !isFirst) lines[path + ".$same"] = first->second;
      ListObject(path, *node);
    }
  }

  void ListObject(const std::string& path, const graph::Node& node) {
    // An enum is stored as an object around the member value__, and is listed as a plain number.
    if (const auto* number = node.Find("value__")) return List(path, *number);
    const auto number = [&](std::string_view member) { return std::to_string(node.Find(member)->bits); };
    // Only the first _size slots are entries; the spare room behind them shows in `forms` alone.
    if (const auto* items = node.Find("_items")) {
      forms[path] = engine::Format("room {0}, version {1}", items->node->values.size(), number("_version"));
      return ListItems(path, *items->node, 0, node.Find("_size")->bits);
    }
    if (const auto* ring = node.Find("_array")) {
      forms[path] = engine::Format("room {0}, head {1}, tail {2}, version {3}", ring->node->values.size(),
                                   number("_head"), number("_tail"), number("_version"));
      return ListItems(path, *ring->node, node.Find("_head")->bits, node.Find("_size")->bits);
    }
    if (node.Find("HashSize")) {
      forms[path] = engine::Format("table {0}, version {1}{2}", number("HashSize"), number("Version"),
                                   node.Find("KeyValuePairs") ? "" : ", no pairs");
      return ListEntries(path, node.Find("KeyValuePairs"));
    }

    if (node.layout->name.ends_with("+State")) lines[path + ".$type"] = node.layout->name;
    for (std::string_view name : node.layout->memberNames) {
      // A name that starts with '<' is cut to the part between the brackets. For <Scale> the '>'
      // is at 6, so five characters from position 1 are taken: Scale.
      List(path + '.' + std::string(name.starts_with('<') ? name.substr(1, name.find('>') - 1) : name),
           *node.Find(name));
    }
  }

  void ListItems(const std::string& path, const graph::Node& array, std::size_t head, std::size_t count) {
    lines[path + ".$count"] = std::to_string(count);
    // The remainder makes a ring wrap: with room 20, head 18 and 5 entries, the slots are 18, 19,
    // 0, 1 and 2. With a count of 0 it is not reached, so an array without room does not divide by
    // zero.
    for (std::size_t i = 0; i < count; ++i)
      List(engine::Format("{0}[{1}]", path, i), array.values[(head + i) % array.values.size()]);
  }

  void ListEntries(const std::string& path, const graph::Value* pairs) {
    lines[path + ".$count"] = std::to_string(pairs ? pairs->node->values.size() : 0);
    if (!pairs) return;
    for (const graph::Value& pair : pairs->node->values) {
      const graph::Value& key = *pair.node->Find("key");
      const std::string text = key.node ? '"' + std::string(key.node->text) + '"' : PrimitiveText(key);
      List(path + '[' + text + ']', *pair.node->Find("value"));
    }
  }

  std::map<const graph::Node*, std::string> paths;
};

std::map<std::string, std::string> VeteranValues() {
  std::map<std::string, std::string> values;
  std::istringstream text(platform::ReadText(FIXTURES "/veteran.txt"));
  // Splits at the first " = ", so a value may contain that text itself. Each line must have it.
  for (std::string line; std::getline(text, line);)
    values[line.substr(0, line.find(" = "))] = line.substr(line.find(" = ") + 3);
  return values;
}

/// Each class with its members, in their order.
std::map<std::string, std::vector<std::string>> Classes(const Bytes& bytes) {
  std::map<std::string, std::vector<std::string>> classes;
  for (const graph::Layout& layout : graph::Graph::Parse(bytes, {}).layouts) {
    auto& members = classes[std::string(layout.name) + " of " + std::string(layout.library)];
    // If a class has several layouts in the stream, the longest member list stands for it.
    if (layout.memberNames.size() > members.size())
      members.assign(layout.memberNames.begin(), layout.memberNames.end());
  }
  return classes;
}

// Overwrites the first match in place and leaves the size of the file alone. The old text must
// occur, and a longer new text would run over the bytes behind it.
Bytes Replaced(Bytes bytes, std::string_view from, std::string_view to) {
  std::ranges::copy(to, bytes.begin() + platform::AsText(bytes).find(from));
  return bytes;
}

TEST(PlayerFileTest, AnotherWritersFileKeepsEveryValue) {
  const auto player = PlayerFile::Decode(Sample("veteran.sav"));
  EXPECT_EQ(player->Gold, 43210);
  EXPECT_EQ(player->Name, "Rowan");
  EXPECT_EQ(player->Islands[0]->quests[2]->StateAs<DefeatEnemyQuestState>()->claimed, true);
  EXPECT_THAT(Listing(PlayerFile::Encode(*player)).lines, testing::ContainerEq(VeteranValues()));
}

TEST(PlayerFileTest, ClassesAreWrittenAsTheOtherWriterNamesThem) {
  const auto ours = Classes(PlayerFile::Resave(Sample("veteran.sav")));
  // Ours may hold further classes, but each of theirs must be there with the same members in the
  // same order.
  for (const auto& theirs : Classes(Sample("veteran.sav"))) EXPECT_THAT(ours, testing::Contains(theirs));
}

TEST(PlayerFileTest, CollectionsKeepTheRoomAndTheChangesThatTheFileGaveThem) {
  const Bytes bytes = Sample("veteran.sav");
  const auto theirs = Listing(bytes).forms;
  EXPECT_EQ(theirs.at("Player.MissingEnergyStamp"), "room 20, head 18, tail 3, version 41");
  EXPECT_EQ(theirs.at("Player.Offers"), "table 0, version 0, no pairs");
  EXPECT_EQ(Listing(PlayerFile::Resave(bytes)).forms, theirs);

  // Changes go on from there.
  const auto player = PlayerFile::Decode(bytes);
  player->Islands.push_back(Make<Island>(21));
  player->Boosters[3] = 1;
  player->Boosters.erase(1);
  // Taking one out moves the head from 18 to 19 and the version from 41 to 42, and leaves the tail
  // at 3.
  player->MissingEnergyStamp.pop_front();
  player->Offers[Config::InAppSpecial1] = Make<StoreOffer>();
  const auto ours = Listing(PlayerFile::Encode(*player)).forms;
  EXPECT_EQ(ours.at("Player.Islands"), "room 32, version 21");
  EXPECT_EQ(ours.at("Player.Boosters"), "table 3, version 4");
  EXPECT_EQ(ours.at("Player.MissingEnergyStamp"), "room 20, head 19, tail 3, version 42");
  EXPECT_EQ(ours.at("Player.Offers"), "table 3, version 1");
}

TEST(PlayerFileTest, TheFormerLibraryNameNeedsTheRepair) {
  Bytes bytes = Sample("legacy-assembly.sav");
  EXPECT_THROW(PlayerFile::Decode(bytes), graph::DecodeError);
  // The long search text only picks the place. The 21 characters written cover the class and
  // library name, and the rest of the old text stays.
  EXPECT_THROW(
      PlayerFile::Decode(Replaced(Sample("veteran.sav"),
                                  "Item, VarnothAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]\x03",
                                  "Item, Assembly-Quilex")),
      graph::DecodeError);
  PlayerFile::RepairLibraryName(bytes);
  EXPECT_EQ(Listing(PlayerFile::Resave(bytes)).lines, VeteranValues());
}

TEST(PlayerFileTest, AnUnknownMemberIsSkippedAndAMissingOneIsZero) {
  // Each new name is as long as the old one, so the stream stays well formed and only the lookup
  // by name misses. The missing Heroes read as an empty list but are written back as null.
  const Bytes bytes = Replaced(Replaced(Replaced(Sample("veteran.sav"), "<Scale>", "<Other>"), "<Heroes>", "<Horses>"),
                               "_version", "_unknown");
  const auto player = PlayerFile::Decode(bytes);
  EXPECT_EQ(player->Scale, 0);
  EXPECT_THAT(player->Heroes, IsEmpty());
  EXPECT_EQ(std::tuple(player->Items.size(), player->Items.Version()), std::tuple(3u, 0));
  EXPECT_EQ(player->Diamonds, 321);
  EXPECT_EQ(Listing(PlayerFile::Resave(bytes)).lines.at("Player.Heroes"), "null");
}

TEST(PlayerFileTest, ACutFileFails) {
  const Bytes bytes = Sample("veteran.sav");
  // Each proper prefix, down to the empty one, must fail with this exception and no other.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_THROW(PlayerFile::Decode(std::span(bytes).first(size)), graph::DecodeError) << size;
  }
}

TEST(PlayerFileTest, AFlippedBitFailsCleanlyOrChangesAValue) {
  Bytes bytes = Sample("veteran.sav");
  for (std::size_t i = 0; i < bytes.size(); i += 5) {
    // Steps of 5 bytes with bit i % 8 go through all eight bit positions: 0, 5, 2, 7, 4, 1, 6, 3.
    // An exception other than DecodeError escapes and fails the test.
    bytes[i] ^= 1 << i % 8;
    try {
      PlayerFile::Resave(bytes);
    } catch (const graph::DecodeError&) {
    }
    // The same flip again restores the byte, so each pass tests a single changed bit.
    bytes[i] ^= 1 << i % 8;
  }
}

}  // namespace

}  // namespace game::model
