/*
 * Checks the facts reported about the device and the digest functions against fixed expectations.
 * The locale test writes LC_ALL for the whole process, so its last case stays in force afterwards.
 */
#include "platform/device.h"

#include <cstdlib>

#include "platform/crypto.h"
#include "support/support.h"

namespace platform {
namespace {

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
  // Encoding and modifier are dropped, so de_AT.UTF-8@euro gives de-AT. C names no language and
  // falls back to en-US without a country, while kab keeps its tag although its language name is
  // Unknown.
  const std::array<const char*, 4> cases[] = {
      {"de_AT.UTF-8@euro", "de-AT", "German", "AT"},
      {"fr", "fr", "French", ""},
      {"C.UTF-8", "en-US", "English", ""},
      {"kab_DZ", "kab-DZ", "Unknown", "DZ"},
  };
  for (const auto& [variable, locale, language, country] : cases) {
    setenv("LC_ALL", variable, 1);
    EXPECT_EQ(Device::Locale(), locale);
    EXPECT_EQ(Device::SystemLanguage(), language);
    EXPECT_EQ(Device::Country(), country);
  }
}

TEST(Device, HasTheFactsThatServicesAskFor) {
  // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
  EXPECT_THAT(Device::Identifier(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_THAT(Device::OperatingSystemVersion(), testing::MatchesRegex("[1-9][0-9]*(\\.[0-9]+){3}"));
  EXPECT_NE(Device::Model(), "");
  EXPECT_GT(Device::MemoryMegabytes(), 0);
}

TEST(Crypto, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace platform
