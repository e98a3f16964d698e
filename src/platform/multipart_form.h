/*
 * Collects texts and files under one boundary, drawn when the form is made, so ContentType and
 * Body must be taken from the same form.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

/// The body of a multipart/form-data POST; see `WebRequest::Options::SetForm`.
class MultipartForm {
 public:
  MultipartForm();

  void AddText(std::string_view name, std::string_view text);
  void AddFile(std::string_view name, ByteView bytes, std::string_view fileName,
               std::string_view contentType = "application/octet-stream");

  std::string ContentType() const;
  Bytes Body() const;

 private:
  void AddPart(std::string_view name, std::string_view moreHeader, std::string_view content);

  std::string boundary;
  // The parts so far, without the closing line.
  std::string parts;
};

}  // namespace platform
