#include "backend/services/service_response.h"

#include "backend/services/json_settings.h"

namespace zarvo::common::backend {

void Error::BindJson(engine::JsonFields& fields) {
  fields("category", category);
  fields("code", code);
  fields("message", message);
}

std::string Error::ToString() const { return engine::Format("{0} error {1}: {2}", category, code, message); }

ErrorCategory Error::GetErrorCategory(std::string_view name) {
  return engine::ParseEnum<ErrorCategory>(name).value_or(ErrorCategory::Unknown);
}

std::optional<Error> GetServiceError(const http::Request& request) {
  const http::ResponsePtr response = request.GetResponse();
  if (request.IsSuccessful() || !response) return std::nullopt;
  const auto envelope = TryParseJson<ServiceResponse<engine::Json>>(*response);
  return envelope ? envelope->error : std::nullopt;
}

}  // namespace zarvo::common::backend
