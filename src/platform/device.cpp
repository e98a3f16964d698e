/*
 * Answers questions about the machine from the system's own sources: environment variables for the
 * language, `uname` for the system, `sysconf` for memory and SDL for the clipboard. Where a source
 * has nothing to say, most answers fall back to a fixed or computed value. Three things are state
 * rather than lookups: the identifier, which lives in the preferences, and the network override
 * and the program's own clipboard, which last as long as the process.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/local_settings.h"
#include "platform/preferences.h"

namespace platform {
namespace {

constexpr std::string_view IdentifierKey = "DeviceIdentifier";

// Matched by exact code, so the three codes for Norwegian each need an entry.
constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},    {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},  {"et", "Estonian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},    {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},    {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},     {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

struct NetworkSettings {
  void BindJson(engine::JsonFields& fields) { fields("reachable", reachable); }

  bool reachable = true;
};

// Empty until `SetNetworkReachable` is called; from then on it wins over the local settings.
std::optional<bool> reachableOverride;
std::string ownClipboard;

struct UserLocale {
  std::string language;
  std::string country;
};

/// Reads a name such as "de_AT.UTF-8@euro". "C" and "POSIX" name no language.
UserLocale ReadLocale() {
  // The order is the system's own precedence. The first variable that is not empty decides, even
  // when it names no language: with LC_ALL as "C", a LANG of "de_DE" is not looked at.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (!name || !*name) continue;
    // Each buffer has room for the width in the format plus the closing zero. "de_AT.UTF-8" gives
    // "de" and "AT"; "C" matches nothing and leaves both empty.
    char language[4] = "", country[3] = "";
    std::sscanf(name, "%3[a-z]_%2[A-Z]", language, country);
    return {language, country};
  }
  return {};
}

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

int Megabytes(int pageCountName) {
  // The product is formed in 64 bits, as a count of bytes soon outgrows an `int`. For example,
  // 4,194,304 pages of 4,096 bytes, shifted by 20, give 16,384 megabytes.
  return static_cast<int>(static_cast<std::int64_t>(sysconf(pageCountName)) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace

std::string Device::Identifier() {
  // The first call creates the identifier and stores it, so that later ones return the same value.
  if (Preferences::GetString(IdentifierKey).empty()) Preferences::SetString(IdentifierKey, NewGuid());
  return Preferences::GetString(IdentifierKey);
}

std::string Device::Name() {
  const std::string name = System().nodename;
  return name.empty() ? Model() : name;
}

std::string Device::Model() {
  std::string product;
  // An unreadable or blank file leaves the text empty, and the machine's architecture is named
  // instead, as in "Desktop (x86_64)".
  std::getline(std::ifstream("/sys/class/dmi/id/product_name") >> std::ws, product);
  return product.empty() ? fmt::format("Desktop ({})", System().machine) : product;
}

std::string Device::OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string Device::OperatingSystemVersion() {
  std::array<unsigned, 4> parts{};
  std::sscanf(System().release, "%u.%u.%u%*[.-]%u", &parts[0], &parts[1], &parts[2], &parts[3]);
  return fmt::format("{}", fmt::join(parts, "."));
}

std::string Device::Locale() {
  const auto [language, country] = ReadLocale();
  if (language.empty()) return "en-US";
  return country.empty() ? language : language + "-" + country;
}

std::string Device::SystemLanguage() {
  const std::string locale = Locale();
  // Without a dash `find` returns `npos`, and the whole locale is taken as the language.
  const std::string language = locale.substr(0, locale.find('-'));
  for (const auto& [code, name] : LanguageNames) {
    if (code == language) return std::string(name);
  }
  return "Unknown";
}

std::string Device::Country() { return ReadLocale().country; }

// The standard library may report 0 when it cannot tell.
int Device::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int Device::MemoryMegabytes() { return Megabytes(_SC_PHYS_PAGES); }

int Device::FreeMemoryMegabytes() { return Megabytes(_SC_AVPHYS_PAGES); }

bool Device::IsNetworkReachable() {
  return reachableOverride ? *reachableOverride : LocalSettings::Read<NetworkSettings>("network").reachable;
}

void Device::SetNetworkReachable(bool reachable) { reachableOverride = reachable; }

std::string Device::Clipboard() {
  // SDL reaches the system's clipboard only through its video subsystem.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
  // SDL allocates this text, so SDL must free it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  // Kept even when a window exists, so that `Clipboard` still has the last text set here once
  // video has shut down.
  ownClipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
