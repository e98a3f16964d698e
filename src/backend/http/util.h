#pragma once

#include <limits>

#include "backend/http/headers.h"

namespace zarvo::common::http {

enum class ResponseCategory { Unknown, Informational, Successful, Redirection, ClientError, ServerError };

class Util {
 public:
  /// No body may be larger, as it arrives or once it is unpacked, lest a server or a small packed body use up the
  /// memory.
  static constexpr std::size_t MaxBodySize = 32 << 20;
  static constexpr int AllChars = std::numeric_limits<int>::max();

  /// Decodes by the charset of "Content-Type", or as UTF-8 when there is no known one.
  static std::string ContentAsString(ByteView bytes, const Headers& headers, int maxChars = AllChars);
  static std::string ContentAsString(ByteView bytes, const Headers& headers, int maxChars, int& totalCharCount);
  /// Throws `platform::IoError` for a gzip stream that is damaged, cut short or too large.
  static Bytes UnZip(ByteView bytes);
  /// 0 means none, so a positive time-out gives at least 1.
  static int ConvertTimeoutToMilliseconds(float seconds);
  static ResponseCategory GetResponseCategory(int status);
};

}  // namespace zarvo::common::http
