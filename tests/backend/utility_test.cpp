/*
 * Checks the backend's helpers through what they store, print or return: saved files, binary
 * dictionaries, text forms, log entries, lists and scene objects. The container tests save to a
 * scratch folder, damage or move the raw files and load them again. Dictionary entries are read
 * from one stream in the order they were written. Expected values are written out by hand, so a
 * change to a stored or printed form shows up here.
 */
#include "backend/extensions/collection_extensions.h"
#include "backend/extensions/misc_extensions.h"
#include "backend/extensions/number_extensions.h"
#include "backend/extensions/scene_extensions.h"
#include "backend/extensions/string_extensions.h"
#include "backend/http/request.h"
#include "backend/utility/binary_dictionaries.h"
#include "backend/utility/checksum.h"
#include "backend/utility/file_util.h"
#include "backend/utility/logger.h"
#include "backend/utility/string_utility.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "support/support.h"

namespace zarvo::common::utility {
namespace {

using platform::FileNotFoundError;
using platform::IoError;
using testing::ElementsAre;

std::string Text(const Bytes& bytes) { return std::string(AsText(bytes)); }

TEST(Container, HoldsARangeBehindItsDigest) {
  const Path file = test::Scratch() / "x";
  EXPECT_THROW(FileUtil::Load(file), FileNotFoundError);
  // Offset 2 and length 2 pick "bc" out of "..bc..".
  FileUtil::Save(file, AsBytes("..bc.."), {.secret = "a", .offset = 2, .length = 2});
  // The file is a little-endian digest length (0x14 = 20), the digest, the content length (2) and
  // the content. The digest is the SHA-1 of "abc", the secret "a" followed by the stored "bc", so
  // loading with the secret "b" fails.
  EXPECT_EQ(StringUtility::ToHexString(platform::ReadBytes(file)),
            "14000000A9993E364706816ABA3E25717850C26C9CD0D89D020000006263");
  EXPECT_EQ(Text(FileUtil::Load(file, "a")), "bc");
  EXPECT_THROW(FileUtil::Load(file, "b"), IoError);
  // The range would end at 2 + 2 = 4, past the three bytes given.
  EXPECT_THROW(FileUtil::Save(file, AsBytes("abc"), {.offset = 2, .length = 2}), std::out_of_range);
  // The parent of this path is a regular file, so nothing can be created below it.
  EXPECT_THROW(FileUtil::Save(file / "nowhere", {}), IoError);
}

TEST(Container, NoticesEveryCutAndEveryChangedByte) {
  FileUtil::Save(test::Scratch() / "x", AsBytes("hello"));
  const Bytes whole = platform::ReadBytes(test::Scratch() / "x");
  for (std::size_t i = 0; i < whole.size(); ++i) {
    Bytes changed = whole;
    changed[i] ^= 0x7f;
    // The first view cuts the file to i bytes, from empty to one byte short; the second keeps the
    // length but has byte i altered. Length fields are hit as well as digest and content, so a
    // wrong length must be refused too.
    for (const ByteView damaged : {ByteView(whole).first(i), ByteView(changed)}) {
      MemoryStream stream(damaged);
      EXPECT_FALSE(FileUtil::TryLoadStream(stream, {})) << i;
    }
  }
}

TEST(Container, GoesRoundItsSlotsAndFallsBackOnOlderCopies) {
  const Path file = test::Scratch() / "save1";
  for (int round = 0; round < 10; ++round) {
    // From round 5 on the clock is a day behind the earlier saves, yet the newest save must still
    // win.
    if (round == 5) engine::Clock::Advance(TimeSpan::FromDays(-1));
    FileUtil::Save(file, AsBytes(std::to_string(round)), {.redundancy = 1, .slots = 3});
    // Redundancy 1 writes two copies per save, which move round the three slots: round 0 fills 0
    // and 1, round 1 fills 2 and 0, round 2 fills 1 and 2. The last slot written is therefore (2 *
    // round + 1) % 3.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(file, false), (2 * round + 1) % 3);
    EXPECT_EQ(Text(FileUtil::Load(file)), std::to_string(round));
  }
  // These names resemble slots of "save1" but must not be taken for them.
  for (const char* stranger : {"save10.0", "save1.bak", "save1.old.2"})
    FileUtil::Save(test::Scratch() / stranger, AsBytes("?"));
  // Round 9 wrote slots 0 and 1. With both damaged, slot 2 still holds the second copy of round 8.
  for (const char* newest : {"save1.1", "save1.0"}) platform::WriteText(test::Scratch() / newest, "damaged");
  EXPECT_EQ(Text(FileUtil::Load(file)), "8");
  EXPECT_EQ(Text(FileUtil::Load(test::Scratch() / "moved", {}, file, true)), "8");
}

TEST(BinaryDictionaries, TreatUnknownNamesEachInItsOwnWay) {
  using http::RequestState;
  BinaryWriter writer;
  // Names are matched by case: "done" is no state, so the string reader drops that entry. It must
  // still consume its value, or the next dictionary would be read from the wrong position.
  WriteStringStringDictionary(writer, {{"done", "a"}, {"Error", std::string(200, 'b')}});
  WriteEnumIntDictionary<RequestState>(writer, {{RequestState::Done, -2}});
  WriteStringStringDictionary(writer, {{"Lost", "abc"}});
  MemoryStream stream(writer.Written());
  BinaryReader reader(stream);
  EXPECT_THAT(ReadEnumStringDictionary<RequestState>(reader),
              ElementsAre(std::pair(RequestState::Error, std::string(200, 'b'))));
  EXPECT_EQ(ReadEnumIntDictionary<RequestState>(reader).at(RequestState::Done), -2);
  // The integer reader throws on the unknown name "Lost" instead of skipping it.
  EXPECT_THROW(ReadEnumIntDictionary<RequestState>(reader), std::invalid_argument);
  EXPECT_THROW(WriteEnumIntDictionary<RequestState>(writer, {{RequestState(99), 1}}), IoError);
}

TEST(TextForms, ReadBackWhatTheyWrite) {
  // The brackets inside the value are also the format's own delimiters, so they have to survive
  // the round trip.
  const TextMap properties{{"a", "x[y]z"}, {"b", "2"}};
  EXPECT_EQ(StringUtility::ParseProperties(StringUtility::FormatProperties(properties)), properties);
  EXPECT_TRUE(StringUtility::ParseProperties("[open").empty());
  EXPECT_THAT(StringUtility::ParseSets("(a;;b)(c)"), ElementsAre(ElementsAre("a", "", "b"), ElementsAre("c")));
  EXPECT_EQ(StringUtility::FromHexString("00aBfF"), (Bytes{0, 0xab, 0xff}));
  // One text has an odd number of digits, the other a character that is no hex digit.
  for (const char* bad : {"abc", "0g"}) EXPECT_THROW(StringUtility::FromHexString(bad), std::invalid_argument);

  // Fourteen digits give date and time, and the last seven the fraction of a second.
  const DateTime time = TimeUtility::TryParseSortableNumber("202403051307091234567").value();
  EXPECT_EQ(TimeUtility::ToJSON(time), "2024-03-05T13:07:09.1234567Z");
  // Half a second before the epoch gives 0, where rounding down would give -1.
  EXPECT_EQ(TimeUtility::ToUnixTime(TimeUtility::epoch.AddSeconds(-0.5)), 0);

  engine::Color color;
  // The alpha digits are accepted on reading but left out by ToHex.
  EXPECT_TRUE(extensions::TryParseHexToColor("#ff8000aa", color));
  EXPECT_EQ(extensions::ToHex(color), "#FF8000");
  EXPECT_FALSE(extensions::TryParseHexToColor("#F80", color));
}

TEST(Logger, CutsLongInformationIntoMarkedPieces) {
  constexpr Logger logger{"EventLogger", 800};
  // Accented letters take two bytes each: a piece counts characters.
  const std::pair<char32_t, std::size_t> cases[] = {{U'a', 799},  {U'a', 800},      {U'a', 801}, {U'a', 1600},
                                                    {U'a', 1601}, {U'\u00e0', 801}, {U'a', 0}};
  for (const auto& [first, length] : cases) {
    std::u32string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char32_t>(first + i % 26);
    std::vector<std::string> expected{"[EventLogger] " + engine::EncodeUtf8(text.substr(0, 800))};
    // No empty piece follows an exact multiple: 1600 characters give two entries, 1601 give three.
    // An empty text still gives one entry, as the first piece is added before this loop.
    for (std::size_t from = 800; from < length; from += 800) {
      expected.push_back("[EventLogger] (continue)\n" + engine::EncodeUtf8(text.substr(from, 800)));
    }

    // A capture for each round keeps the entries of earlier lengths out of the comparison.
    const test::LogCapture log;
    logger.Log(engine::EncodeUtf8(text));
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.entries) {
      EXPECT_EQ(entry.type, engine::LogType::Log);
      lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, expected) << length;
  }
  const test::LogCapture log;
  // Without a limit, the text stays in one entry.
  constexpr Logger whole{"WebClient"};
  whole.Log(std::string(1601, 'a'));
  ASSERT_EQ(log.entries.size(), 1u);
}

TEST(Extensions, TidyTextsNumbersAndLists) {
  using namespace extensions;
  EXPECT_EQ(ToTitleCase(FilterWhiteSpaces("  the   KING's ñu ")), "The King's Ñu");
  // Zero gets no suffix, and 112 takes "th" although it ends in 2.
  EXPECT_EQ(ToOrdinal(0) + ToOrdinal(101) + ToOrdinal(112) + ToOrdinal(23), "0101st112th23rd");
  // In the last call the lower bound 5 exceeds the upper bound 3, and the upper one wins.
  EXPECT_EQ(std::vector({Clamp(0, 1, 3), Clamp(9, 1, 3), Clamp(2, 1, 3), Clamp(0, 5, 3)}), std::vector({1, 3, 2, 3}));
  std::vector list{1, 3, 5};
  for (const int item : {4, 0, 5}) AddSorted(list, item);
  // The first 6 is added and the second refused; false reports that not every item went in.
  EXPECT_FALSE(AddRangeDistinct(list, {6, 6}));
  EXPECT_THAT(list, ElementsAre(0, 1, 3, 4, 5, 5, 6));
  Shuffle(list);
  EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 3, 4, 5, 5, 6));

  constexpr int Draws = 2000;
  double sum = 0;
  for (int i = 0; i < Draws; ++i) sum += ZRandom::RangeTriangle(0.f, 9.f, 3.f);
  // The mean of a triangular distribution is (0 + 9 + 3) / 3 = 4. Over 2000 draws its standard
  // error is about 0.04, so 0.2 leaves ample room.
  EXPECT_NEAR(sum / Draws, 4, 0.2);
}

TEST(Extensions, WalkTheSceneTree) {
  using engine::Layer;
  engine::Object& top = engine::Object::Create("Top");
  engine::Object& panel = engine::Object::Create("Panel", top);
  engine::Object& button = engine::Object::Create("Button_OK", panel);
  panel.SetLayer(Layer::UI);
  extensions::SetLayerRecursively(top, Layer::Tiles, Layer::UI);
  // The panel's UI layer is spared, but the walk still goes on to the button below it.
  EXPECT_EQ(std::pair(panel.GetLayer(), button.GetLayer()), std::pair(Layer::UI, Layer::Tiles));
  extensions::Duplicate(panel);
  // The copy brings its own button: two panels and two buttons.
  EXPECT_EQ(extensions::CountAllChildren(top), 4);
  EXPECT_EQ(extensions::FindChild(top, "button_", StringUtility::MatchType::BeginsWith).Get(), &button);
}

}  // namespace
}  // namespace zarvo::common::utility
