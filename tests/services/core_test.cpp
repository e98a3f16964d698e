/*
 * Checks the base of the services, which holds callbacks back until a service is ready, and the
 * parsers that turn configuration text into time spans and lists.
 */
#include "engine/core/format.h"
#include "services/core/list_parser.h"
#include "services/core/serializable_time_span.h"
#include "services/core/singleton.h"
#include "support/support.h"

namespace quenmark::core {
namespace {

using testing::ElementsAre;

TEST(ServiceCore, CallbacksRunOnceWhenTheServiceIsReady) {
  struct Kettle : ASingletonInitializable<Kettle> {
    using IInitializable::SetIsInitialized;
  } kettle;
  // The letters record order as well as number: a and b wait and run in the order they were added,
  // the second SetIsInitialized(true) does not run them again, and c runs at once.
  std::string heard;
  kettle.RunOnInitialized({kettle, [&] { heard += 'a'; }});
  kettle.RunOnInitialized({kettle, [&] { heard += 'b'; }});
  EXPECT_THAT([&] { kettle.ThrowIfNotInitialized(); },
              testing::ThrowsMessage<std::logic_error>("Kettle is not initialized."));

  kettle.SetIsInitialized(true);
  kettle.SetIsInitialized(true);
  kettle.RunOnInitialized({kettle, [&] { heard += 'c'; }});
  EXPECT_EQ(heard, "abc");
}

TEST(ServiceCore, ReadsTimeSpans) {
  // A bare number counts days, so "90" is 90 * 86400 seconds; blank text is zero, and units ignore
  // case.
  const std::pair<const char*, double> cases[] = {{" ", 0},      {"1.5h", 5400},    {" 30 s", 30},     {"2D", 172800},
                                                  {"-5m", -300}, {"00:05:00", 300}, {"90", 90 * 86400}};
  for (const auto& [text, seconds] : cases)
    EXPECT_EQ(SerializableTimeSpan::Parse(text).TotalSeconds(), seconds) << text;
  for (const char* text : {"10ms", "s", "later"}) EXPECT_THROW(SerializableTimeSpan::Parse(text), engine::FormatError);
}

TEST(ServiceCore, ReadsLists) {
  // String lists keep empty entries, even after a final newline; the integer list below drops
  // them.
  EXPECT_THAT(ListParser::ParseStringList("a, b;;c\n"), ElementsAre("a", "b", "", "c", ""));
  EXPECT_THAT(ListParser::ParseIntList("1,,2; 3"), ElementsAre(1, 2, 3));
  EXPECT_THAT(ListParser::ParseDoubleList("[1.5, 2]"), ElementsAre(1.5, 2));
  EXPECT_THROW(ListParser::ParseBoolList("true|perhaps", "|"), engine::FormatError);
}

}  // namespace
}  // namespace quenmark::core
