/*
 * Builds a form body as text, one part at a time, and closes it only when the body is asked for.
 */
#include "platform/multipart_form.h"

#include <fmt/core.h>

#include "platform/crypto.h"
#include "platform/uri.h"

namespace platform {

// Contents are not searched for the boundary; its randomness is what keeps it from turning up in
// one.
MultipartForm::MultipartForm() : boundary(ToHex(RandomBytes(16))) {}

void MultipartForm::AddText(std::string_view name, std::string_view text) {
  AddPart(name, "\r\nContent-Type: text/plain; charset=utf-8", text);
}

void MultipartForm::AddFile(std::string_view name, ByteView bytes, std::string_view fileName,
                            std::string_view contentType) {
  AddPart(name, fmt::format("; filename=\"{}\"\r\nContent-Type: {}", Uri::Escape(fileName), contentType),
          AsText(bytes));
}

std::string MultipartForm::ContentType() const { return "multipart/form-data; boundary=" + boundary; }

Bytes MultipartForm::Body() const {
  // The closing line goes on a copy, so parts can still be added after a call, and Body can be
  // called again.
  const std::string body = parts + "--" + boundary + "--\r\n";
  return {body.begin(), body.end()};
}

// The text in moreHeader follows the quoted name directly. It therefore starts with a line break
// to begin a new header, as in AddText, or with a semicolon to add a parameter, as in AddFile.
void MultipartForm::AddPart(std::string_view name, std::string_view moreHeader, std::string_view content) {
  parts += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary,
                       Uri::Escape(name), moreHeader, content);
}

}  // namespace platform
