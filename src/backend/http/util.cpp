#include "backend/http/util.h"

#include <algorithm>

#include "backend/utility/encoding.h"
#include "platform/gzip.h"

namespace zarvo::common::http {

using utility::Encoding;

std::string Util::ContentAsString(ByteView bytes, const Headers& headers, int maxChars) {
  int total = 0;
  return ContentAsString(bytes, headers, maxChars, total);
}

std::string Util::ContentAsString(ByteView bytes, const Headers& headers, int maxChars, int& totalCharCount) {
  const Encoding* named = Encoding::Find(headers.ContentType()["charset"]);
  std::string text = (named ? *named : Encoding::Utf8()).GetString(bytes);
  totalCharCount = static_cast<int>(engine::Utf8Length(text));
  if (maxChars < totalCharCount) text.resize(engine::Utf8Prefix(text, std::max(maxChars, 0)).size());
  return text;
}

Bytes Util::UnZip(ByteView bytes) { return platform::Gunzip(bytes, MaxBodySize); }

int Util::ConvertTimeoutToMilliseconds(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::clamp<double>(seconds * 1000, 1, std::numeric_limits<int>::max()));
}

ResponseCategory Util::GetResponseCategory(int status) {
  return status >= 100 && status < 600 ? static_cast<ResponseCategory>(status / 100) : ResponseCategory::Unknown;
}

}  // namespace zarvo::common::http
