/*
 * Checks that equivalent addresses come out as one text, that references resolve against a base,
 * and that the opener passes on web addresses alone. Most cases are tables of an input and the
 * exact text expected.
 */
#include "platform/uri.h"

#include "platform/url_opener.h"
#include "support/support.h"

namespace platform {
namespace {

TEST(Uri, HasOneNormalForm) {
  // Scheme and host become lower case, the default port 443 goes and an empty path becomes a
  // slash. An existing %20 stays as it is, but a lone % becomes %25 and the second # becomes %23.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTPS://Example.ORG:443", "https://example.org/"},
      {"http://me@h:81/a/./b/../c d?q=é%20%#x#", "http://me@h:81/a/c%20d?q=%C3%A9%20%25#x%23"},
      {"http://[::1]:8080/\r\n", "http://[::1]:8080/%0D%0A"},
  };
  for (const auto& [text, normal] : cases) {
    EXPECT_EQ(Uri(text).ToString(), normal);
    EXPECT_EQ(Uri(normal), Uri(text));
  }
  for (const char* bad : {"", "/path", "http:h", "http://", "http://h:65536", "http://h:8x", "http://a b/"}) {
    EXPECT_EQ(Uri::TryParse(bad), std::nullopt) << bad;
  }
}

TEST(Uri, ResolvesReferences) {
  const Uri base("http://a/b/c/d?q");
  // Surplus ".." steps stop at the root, and dots after the question mark are plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"g", "http://a/b/c/g"},      {"/g", "http://a/g"},
      {"//g", "http://g/"},         {"?y", "http://a/b/c/d?y"},
      {"#s", "http://a/b/c/d?q#s"}, {"..", "http://a/b/"},
      {"../../../g", "http://a/g"}, {"g?x/../y", "http://a/b/c/g?x/../y"},
      {"https://z/", "https://z/"},
  };
  for (const auto& [reference, expected] : cases) EXPECT_EQ(base.Resolve(reference).ToString(), expected);
  EXPECT_EQ(base.WithQuery("b=" + Uri::Escape("x y&/")).PathAndQuery(), "/b/c/d?b=x%20y%26%2F");
  // %zz and the cut-off %2 are not hexadecimal pairs, so they stay unchanged.
  EXPECT_EQ(Uri::Unescape("x%20y%2f%zz%2"), "x y/%zz%2");
}

TEST(UrlOpener, OpensWebAddressesOnly) {
  std::vector<std::string> opened;
  SetUrlOpener([&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"--help", "file://host/etc/passwd", "https://example.org/a b"}) OpenUrl(address);
  // The opener holds a reference to the local vector and must be cleared before that goes out of
  // scope.
  SetUrlOpener({});
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a%20b"));
}

}  // namespace
}  // namespace platform
