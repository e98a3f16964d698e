/*
 * Opens web addresses outside the game. `OpenUrl` parses the address, refuses what is not http or
 * https, and passes the normalised text to the replacement if one is set, or else to the system's
 * opener.
 */
#include "platform/url_opener.h"

#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/uri.h"

namespace platform {
namespace {

std::function<void(const std::string&)> replacement;

void StartBrowser(std::string address) {
  std::string program = "xdg-open";
  // The address is an argument of its own and no shell is involved, so its characters have no
  // special meaning.
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    engine::LogWarning("Could not open " + address + ": " + std::generic_category().message(error));
    return;
  }
  // The child may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void OpenUrl(std::string_view address) {
  const std::optional<Uri> uri = Uri::TryParse(address);
  if (!uri || !uri->IsWeb()) {
    engine::LogWarning("Not a web address: " + std::string(address));
  } else if (replacement) {
    // Comes before the placeholder check, so a replacement receives placeholder addresses too.
    replacement(uri->ToString());
  } else if (uri->IsPlaceholder()) {
    engine::LogInfo("No page is deployed at " + uri->ToString());
  } else {
    StartBrowser(uri->ToString());
  }
}

// An empty function brings back the default behaviour.
void SetUrlOpener(std::function<void(const std::string&)> opener) { replacement = std::move(opener); }

}  // namespace platform
