/*
 * Keeps header values as lists under normalised names and converts them to text, dates, parameters
 * and a binary form. Add splits text into the list of its name, while Get and ToPairs join that
 * list again, so most readers see one string per name. GetInteger, GetDate and ContentType all
 * parse what Get returns.
 */
#include "backend/http/headers.h"

#include <algorithm>
#include <cctype>

#include "backend/utility/binary_io.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"

namespace zarvo::common::http {
namespace {

using engine::Trim;
using utility::TimeUtility;

// Spellings that Capitalized would get wrong, such as "Etag" for "ETag". NicifyName looks here
// first.
constexpr std::string_view NiceNameExceptions[] = {"ETag", "P3P", "Content-MD5", "WWW-Authenticate", "TE"};
constexpr std::string_view ValueSeparator = ", ";

std::string Capitalized(std::string_view name) {
  std::string nice;
  // The letters are unsigned because toupper and tolower are undefined for negative values other
  // than EOF.
  for (const unsigned char letter : name) {
    nice += static_cast<char>(nice.empty() || nice.back() == '-' ? std::toupper(letter) : std::tolower(letter));
  }
  return nice;
}

}  // namespace

int Headers::Count() const {
  std::size_t count = 0;
  // Two names with two values and one value count as 3.
  for (const auto& [name, values] : headers) count += values.size();
  return static_cast<int>(count);
}

std::string Headers::Get(std::string_view name, std::string_view defaultValue) const {
  const Values* values = headers.Find(name);
  return values ? engine::Join(*values, ValueSeparator) : std::string(defaultValue);
}

std::int64_t Headers::GetInteger(std::string_view name, std::int64_t defaultValue) const {
  return engine::ParseInt64(Get(name)).value_or(defaultValue);
}

std::optional<DateTime> Headers::GetDate(std::string_view name, bool allowDeltaTimeSeconds) const {
  // A date was split at its comma when added; Get joins it with the same separator, so it parses
  // again.
  if (const auto date = TimeUtility::TryParseRFC1123(Get(name))) return date;
  const std::int64_t seconds = allowDeltaTimeSeconds ? GetInteger(name, -1) : -1;
  // -1 stands for a number that is absent, unreadable or not allowed. The upper bound keeps the
  // multiplication below from overflowing, and TryAdd covers a sum past the last date. With delta
  // seconds allowed, "120" gives two minutes from now.
  if (seconds < 0 || seconds > DateTime::MaxTicks / TimeSpan::TicksPerSecond) return std::nullopt;
  return engine::Clock::UtcNow().TryAdd(TimeSpan::FromTicks(seconds * TimeSpan::TicksPerSecond));
}

Headers::Values Headers::GetAll(std::string_view name) const {
  const Values* values = headers.Find(name);
  return values ? *values : Values();
}

// For "text/html; charset=utf-8" this gives "Content-Type" as text/html and "charset" as utf-8. A
// parameter without "=" gets an empty value, and a repeated one keeps its last.
Headers::Parameters Headers::ContentType() const {
  const std::vector<std::string> pieces = engine::Split(Get("Content-Type"), ';');
  Parameters parameters;
  parameters["Content-Type"] = Trim(pieces.front());
  for (const std::string_view piece : std::span(pieces).subspan(1)) {
    const std::size_t equals = piece.find('=');
    parameters[std::string(Trim(piece.substr(0, equals)))] = equals == piece.npos ? "" : Trim(piece.substr(equals + 1));
  }
  return parameters;
}

Headers::Pairs Headers::ToPairs() const {
  Pairs pairs;
  for (const auto& [name, values] : headers) pairs.emplace_back(name, engine::Join(values, ValueSeparator));
  return pairs;
}

std::string Headers::ToString() const {
  std::vector<std::string> lines;
  for (const auto& [name, value] : ToPairs()) lines.push_back(name + ": " + value);
  return engine::Join(lines, "\n");
}

Headers& Headers::AddAll(const Pairs& pairs) {
  for (const auto& [name, value] : pairs) Add(name, value);
  return *this;
}

Headers& Headers::SetAll(std::string_view name, Values values) {
  ValuesOf(name) = std::move(values);
  return *this;
}

Headers& Headers::SetAll(const Dictionary& dictionary) {
  for (const auto& [name, values] : dictionary) SetAll(name, values);
  return *this;
}

// Values are grouped by name first, because SetAll for a single name replaces its list: two pairs
// of the same name would otherwise leave just the second value.
Headers& Headers::SetAll(const Pairs& pairs) {
  engine::OrderedMap<std::string, Values> groups;
  for (const auto& [name, value] : pairs) groups[name].push_back(value);
  for (const auto& [name, values] : groups) SetAll(name, values);
  return *this;
}

// The layout is the number of names, then for each its name, its number of values and the values.
// ReadFrom must read in this same order, so change both together.
void Headers::WriteTo(utility::BinaryWriter& writer) const {
  writer.WriteCount(headers.size());
  for (const auto& [name, values] : headers) {
    writer.WriteString(name);
    writer.WriteCount(values.size());
    for (const std::string& value : values) writer.WriteString(value);
  }
}

void Headers::ReadFrom(utility::BinaryReader& reader) {
  // Whatever was held before is dropped, so old and stored headers do not mix.
  Clear();
  for (std::size_t names = reader.ReadCount(); names > 0; --names) {
    const std::string name = reader.ReadString();
    // Add creates the entry, so a name stored with no values does not come back.
    for (std::size_t values = reader.ReadCount(); values > 0; --values) Add(name, reader.ReadString());
  }
}

std::string Headers::ConvertValue(DateTime date) { return TimeUtility::ToRFC1123(date); }

bool Headers::IsNameNice(std::string_view name) { return Capitalized(name) == name; }

std::string Headers::NicifyName(std::string_view name) {
  for (const std::string_view exception : NiceNameExceptions) {
    if (engine::EqualsIgnoreCase(name, exception)) return std::string(exception);
  }
  return Capitalized(name);
}

void Headers::Append(Values& values, std::string_view text) {
  for (const std::string& piece : engine::Split(text, ',')) values.emplace_back(Trim(piece));
}

}  // namespace zarvo::common::http
