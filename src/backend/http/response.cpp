/*
 * Classifies a body by its "Content-Type" and decodes pictures.
 */
#include "backend/http/response.h"

#include "engine/render/texture.h"

namespace zarvo::common::http {

bool Response::IsJSON() const {
  const std::string type = headers["Content-Type"];
  // A substring test, so "application/json; charset=utf-8" matches as well.
  return engine::Contains(type, "json") || engine::Contains(type, "javascript");
}

bool Response::IsTexture() const {
  const std::string type = headers["Content-Type"];
  return type == "image/jpeg" || type == "image/png";
}

std::shared_ptr<engine::Texture> Response::AsTexture() const {
  // Decoding depends on the bytes alone; `IsTexture` isn't consulted.
  return bytes.empty() ? nullptr : engine::Texture::FromBytes(AsText(bytes));
}

}  // namespace zarvo::common::http
