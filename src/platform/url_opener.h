#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Shows an http or https address in the user's browser. Any other text is refused, with a line in the log.
void OpenUrl(std::string_view address);

/// Sends the addresses to `opener` instead of the browser; an empty function brings the browser back.
void SetUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace platform
