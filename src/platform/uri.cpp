/*
 * Parses absolute addresses into normalised parts and puts them together again. The constructor
 * cuts the text from the back: fragment, query, path, and what remains is the authority. `Resolve`
 * builds a full text from the parts and parses it anew, which relies on escaping being repeatable:
 * parts already escaped pass through unchanged. `Escape` is stricter and is meant for single
 * components, since it escapes delimiters and percent signs too.
 */
#include "platform/uri.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace platform {
namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsAlphanumericOr(char c, std::string_view others) {
  return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != None;
}

bool AllAlphanumericOr(std::string_view text, std::string_view others) {
  return std::ranges::all_of(text, [&](char c) { return IsAlphanumericOr(c, others); });
}

/// The byte that a leading "%xx" stands for.
std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  std::uint8_t byte = 0;
  // Both digits must be consumed: "%41" gives "A", while "%4G" stops after the 4 and is no escape.
  if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
  return static_cast<char>(byte);
}

std::string Escaped(char c) { return fmt::format("%{:02X}", static_cast<std::uint8_t>(c)); }

/// Escapes what may not stand in an address, and leaves delimiters and escapes as they are.
std::string EscapeIllegal(std::string_view text) {
  std::string result;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
    // A percent sign is kept only where it starts a valid escape: "%20" stays, but "100%" becomes
    // "100%25".
    result += IsAlphanumericOr(c, "-._~:/?@[]!$&'()*+,;=") || LeadingEscape(text) ? std::string{c} : Escaped(c);
  }
  return result;
}

/// Removes and returns the part of `text` from the first of `delimiters` on.
std::string_view CutTail(std::string_view& text, std::string_view delimiters) {
  // Without a delimiter the cut falls at the end, so the tail is empty and `text` stays whole.
  const std::string_view tail = text.substr(std::min(text.find_first_of(delimiters), text.size()));
  text.remove_suffix(tail.size());
  return tail;
}

/// Without its colon; empty when `text` is a relative reference.
std::string_view LeadingScheme(std::string_view text) {
  const bool hasColon = !CutTail(text, ":").empty();
  // A colon alone is not enough: in "a/b:c" the part before it holds a slash, so the text is
  // relative.
  return hasColon && !text.empty() && IsLetter(text.front()) && AllAlphanumericOr(text, "+-.") ? text : "";
}

/// `path` is empty or starts with a slash.
std::string RemoveDotSegments(std::string_view path) {
  // "/a/b/../c" keeps a and b, drops b, then adds c, giving "/a/c". A ".." with nothing left to
  // drop is ignored, and an empty path gives "/".
  std::vector<std::string_view> kept;
  while (!path.empty()) {
    std::string_view segment = path.substr(1);
    path = CutTail(segment, "/");
    if (segment == ".." && !kept.empty()) kept.pop_back();
    if (segment != "." && segment != "..") {
      kept.push_back(segment);
    } else if (path.empty()) {
      // A final dot segment names a directory, so an empty segment keeps the closing slash:
      // "/a/b/.." gives "/a/".
      kept.emplace_back();
    }
  }
  return fmt::format("/{}", fmt::join(kept, "/"));
}

int DefaultPort(std::string_view scheme) { return scheme == "https" ? 443 : scheme == "http" ? 80 : 0; }

bool IsHost(std::string_view host) {
  if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
    return AllAlphanumericOr(host.substr(1, host.size() - 2), ":.");
  }
  return !host.empty() && AllAlphanumericOr(host, "-._");
}

}  // namespace

Uri::Uri(std::string_view text) : scheme(engine::ToLower(LeadingScheme(text))) {
  if (scheme.empty() || !text.substr(scheme.size()).starts_with("://")) {
    throw UriFormatError("Invalid URI: it does not start with a scheme and a host");
  }
  text.remove_prefix(scheme.size() + 3);
  // The order of cuts matters, since a fragment may contain "?" and "/", and a query may contain
  // "/". The "#" is added outside the escaping, which would turn it into "%23".
  if (const std::string_view tail = CutTail(text, "#"); !tail.empty()) fragment = "#" + EscapeIllegal(tail.substr(1));
  query = EscapeIllegal(CutTail(text, "?"));
  path = EscapeIllegal(RemoveDotSegments(CutTail(text, "/")));
  SetAuthority(text);
}

void Uri::SetAuthority(std::string_view authority) {
  // The last "@" separates the user part, so earlier ones stay within it.
  if (const std::size_t at = authority.rfind('@'); at != None) {
    user = EscapeIllegal(authority.substr(0, at + 1));
    authority.remove_prefix(at + 1);
  }
  port = DefaultPort(scheme);
  // In "[::1]" the last colon belongs to the address, which the closing bracket reveals; in
  // "[::1]:8080" it starts the port.
  if (const std::size_t colon = authority.rfind(':'); colon != None && !authority.ends_with(']')) {
    const std::string_view digits = authority.substr(colon + 1);
    // Starting from the default lets "host:" with no digits keep it. The 16-bit type makes 65536
    // fail as out of range, and the check of `end` refuses "80x".
    std::uint16_t number = port;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!digits.empty() && (error != std::errc() || end != digits.data() + digits.size())) {
      throw UriFormatError("Invalid URI: the port is not valid");
    }
    port = number;
    authority = authority.substr(0, colon);
  }
  if (!IsHost(authority)) throw UriFormatError("Invalid URI: the host is not valid");
  host = engine::ToLower(authority);
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
  try {
    return Uri(text);
  } catch (const UriFormatError&) {
    return std::nullopt;
  }
}

std::string Uri::Origin() const {
  return scheme + "://" + user + host + (port == DefaultPort(scheme) ? "" : ":" + std::to_string(port));
}

std::string Uri::ToString() const { return Origin() + path + query + fragment; }

bool Uri::IsPlaceholder() const {
  // The added dot lets the bare host "invalid" match but not "notinvalid". The second form allows
  // for the trailing dot of a fully qualified name.
  const std::string dotted = "." + host;
  return dotted.ends_with(".invalid") || dotted.ends_with(".invalid.");
}

Uri Uri::Resolve(std::string_view reference) const {
  const std::string rest(reference);
  if (!LeadingScheme(rest).empty()) return Uri(rest);
  if (rest.starts_with("//")) return Uri(scheme + ":" + rest);
  if (rest.starts_with('/')) return Uri(Origin() + rest);
  if (rest.starts_with('?')) return Uri(Origin() + path + rest);
  if (rest.starts_with('#') || rest.empty()) return Uri(Origin() + path + query + rest);
  return Uri(Origin() + path.substr(0, path.rfind('/') + 1) + rest);
}

Uri Uri::WithQuery(std::string_view newQuery) const {
  Uri result = *this;
  // A "#" in `newQuery` is escaped, so it cannot start a fragment.
  result.query = newQuery.empty() ? "" : "?" + EscapeIllegal(newQuery);
  return result;
}

std::string Uri::Escape(std::string_view text) {
  std::string result;
  // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes; "a b/c"
  // becomes "a%20b%2Fc".
  for (const char c : text) result += IsAlphanumericOr(c, "-._~") ? std::string{c} : Escaped(c);
  return result;
}

std::string Uri::Unescape(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::optional<char> escape = LeadingEscape(text);
    // A percent sign that starts no valid escape is copied as it is, and a "+" is not turned into
    // a space.
    result += escape.value_or(text.front());
    text.remove_prefix(escape ? 3 : 1);
  }
  return result;
}

}  // namespace platform
