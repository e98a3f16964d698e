/*
 * Records the stack at a throw and turns stacks into readable text. The throw wrapper stores the
 * frames and the thrown address per thread before passing control on. `ThrowStack` later compares
 * a caught exception with that address, and uses the current stack when another throw has replaced
 * the record.
 */
#include "engine/core/stack_trace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace engine {
namespace {

struct Frames {
  std::array<void*, 48> addresses{};
  int count = 0;

  void Capture() { count = backtrace(addresses.data(), static_cast<int>(addresses.size())); }
};

thread_local Frames lastThrow;
thread_local const void* lastThrown = nullptr;

std::string Demangle(const char* symbol) {
  // The demangler allocates with `malloc`, hence `free`; when it fails, the raw symbol is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : symbol;
}

std::string Describe(const Frames& frames) {
  constexpr std::size_t LongestName = 160;
  std::string text;
  // Frame 0 belongs to the capture itself, so it is skipped.
  for (int i = 1; i < frames.count; ++i) {
    Dl_info info{};
    if (dladdr(frames.addresses[i], &info) == 0 || !info.dli_sname) continue;
    text += "  at " + Demangle(info.dli_sname).substr(0, LongestName) + "\n";
  }
  return text;
}

}  // namespace

std::string CurrentStack() {
  Frames frames;
  frames.Capture();
  return Describe(frames);
}

std::string ThrowStack(const std::exception& error) {
  // The cast yields the address of the whole object, as the throw recorded it, even if `error` is
  // a base at an offset.
  return dynamic_cast<const void*>(&error) == lastThrown ? Describe(lastThrow) : CurrentStack();
}

std::string ClassName(const std::type_info& type) {
  const std::string name = Demangle(type.name());
  // Searches only up to the first `<`, so `a::B<c::D>` becomes `B<c::D>` and not `D>`.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine

// The linker sends every `throw` through here (see CMakeLists.txt).
extern "C" [[noreturn]] void __real___cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
  engine::lastThrow.Capture();
  engine::lastThrown = thrown;
  __real___cxa_throw(thrown, type, destroy);
}
