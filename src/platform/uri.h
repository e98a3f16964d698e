#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class UriFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An absolute address with a host (RFC 3986), in normal form: scheme and host in lower case, no default port, no dot
/// segments, a path of at least "/", and whatever may not stand in an address escaped.
class Uri {
 public:
  /// Throws `UriFormatError`.
  explicit Uri(std::string_view text);
  static std::optional<Uri> TryParse(std::string_view text);

  // Parts
  const std::string& Scheme() const { return scheme; }
  /// An IPv6 address keeps its brackets.
  const std::string& Host() const { return host; }
  /// The scheme's own when none is given; 0 when that is not known.
  int Port() const { return port; }
  const std::string& AbsolutePath() const { return path; }
  /// With its "?", or empty.
  const std::string& Query() const { return query; }
  std::string PathAndQuery() const { return path + query; }
  std::string ToString() const;

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  /// Whether the host lies under ".invalid", which by RFC 6761 names nothing.
  bool IsPlaceholder() const;

  // Deriving
  /// The address that `reference`, relative or absolute, means when read at this one. Throws `UriFormatError`.
  Uri Resolve(std::string_view reference) const;
  /// `newQuery` has no "?"; an empty one removes the query.
  Uri WithQuery(std::string_view newQuery) const;

  /// Makes `text` safe as one key, value or path segment: all but letters, digits and "-._~" is escaped.
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);

  bool operator==(const Uri&) const = default;

 private:
  void SetAuthority(std::string_view authority);
  std::string Origin() const;

  std::string scheme;
  /// With its "@", or empty.
  std::string user;
  std::string host;
  int port = 0;
  std::string path;
  std::string query;
  /// With its "#", or empty.
  std::string fragment;
};

}  // namespace platform
