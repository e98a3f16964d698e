#pragma once

#include <memory>

#include "backend/http/headers.h"
#include "backend/http/util.h"

namespace engine {
class Texture;
}

namespace zarvo::common::http {

/// A server's whole answer, whatever its status.
struct Response {
  int status = 200;
  std::string message = "OK";
  Headers headers;
  /// Already unpacked.
  Bytes bytes;

  ResponseCategory Category() const { return Util::GetResponseCategory(status); }

  // The body, by its "Content-Type"
  bool IsJSON() const;
  bool IsTexture() const;
  std::string AsString() const { return Util::ContentAsString(bytes, headers); }
  /// Null unless the body is a PNG or JPEG picture.
  std::shared_ptr<engine::Texture> AsTexture() const;
};

using ResponsePtr = std::shared_ptr<const Response>;

}  // namespace zarvo::common::http
