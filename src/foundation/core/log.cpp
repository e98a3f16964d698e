/*
 * Formats levelled lines, stamps them with the local time and hands them to the engine's log.
 * `init` installs a listener that copies what the engine logs into the file, so a line written
 * here reaches the file by way of the engine. Exception entries heard by that listener are also
 * posted to the frame loop, where they are written out with their stack and, in a debug build,
 * start a bug report. Verbosity, file and listener are shared by the whole program.
 */
#include "foundation/core/log.h"

#include <memory>

#include "engine/core/stack_trace.h"
#include "engine/core/strings.h"
#include "engine/scene/frame_loop.h"
#include "foundation/core/logger_file.h"
#include "platform/build_info.h"

namespace game {
namespace {

std::unique_ptr<LoggerFile> loggerFile;
/// After the file, so that it stops listening before the file closes.
std::unique_ptr<engine::LogListener> listener;

// Reaches each nested exception by rethrowing and catching it, then calls itself one level deeper.
// The outermost keeps the bare name; for "Load" the next one is headed "Load (InnerException: 1)".
void LogChain(std::string_view name, const std::exception& error, int depth) {
  Log::LogException(depth == 0 ? std::string(name) : engine::Format("{0} (InnerException: {1})", name, depth), error);
  const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
  // `rethrow_nested` terminates the program when nothing was captured, so an empty pointer has to
  // end the chain here.
  if (!nested || !nested->nested_ptr()) return;
  try {
    nested->rethrow_nested();
  } catch (const std::exception& inner) {
    LogChain(name, inner, depth + 1);
  }
}

}  // namespace

void Log::close() {
  verbosity = log_verbosity::debug;
  listener.reset();
  loggerFile.reset();
}

void Log::init(log_verbosity least) {
  verbosity = least;
  // The old listener writes through `loggerFile`, so it must be gone before the file is replaced.
  listener.reset();
  loggerFile = std::make_unique<LoggerFile>(FileName, false);
  // Entries from before the listener existed are replayed first, which keeps them ahead of the new
  // ones.
  for (const engine::LogEntry& entry : engine::EarlyLog()) loggerFile->Log(entry);
  listener = std::make_unique<engine::LogListener>([](const engine::LogEntry& entry) {
    // Posted, since this may be any thread, and listeners do not hear what a listener writes.
    if (entry.type == engine::LogType::Exception) {
      engine::FrameLoop::Post({engine::Owner::Program(), [entry] { LogMessageReceived(entry); }});
    }
    loggerFile->Log(entry);
  });
}

std::string Log::all() { return loggerFile ? loggerFile->GetAll() : ""; }

engine::Bytes Log::allBytes() { return loggerFile ? loggerFile->GetAllBytes() : engine::Bytes(); }

std::string Log::Fill(std::string_view format, std::span<const engine::FormatArg> args) {
  std::string text = '[' + LogTimeStamp() + "] ";
  std::size_t used = 0;
  bool inConversion = false;
  // Whatever stands between a % and its @, d or s is skipped, so "%02d" fills like "%d", without
  // padding. Arguments left over are ignored.
  for (char c : format) {
    if (c == '%') {
      if (inConversion) text += c;
      inConversion = !inConversion;
    } else if (!inConversion) {
      text += c;
    } else if (c == '@' || c == 'd' || c == 's') {
      if (used == args.size()) throw engine::FormatError(engine::Format("too few arguments for \"{0}\"", format));
      text += args[used++].Text();
      inConversion = false;
    }
  }
  return text;
}

void Log::Emit(log_verbosity level, const std::string& message) {
  switch (level) {
    case log_verbosity::error: return engine::LogError(message);
    case log_verbosity::warning: return engine::LogWarning(message);
    // Debug, verbose and info all become the engine's info level.
    default: return engine::LogInfo(message);
  }
}

void Log::LogMessageReceived(const engine::LogEntry& entry) {
  e("[EXCEPTION]: %@: %@\n-----------------\n\n", "Exception", entry.message);
  e("[CALLSTACK]: %@\n-----------------\n\n", entry.stack);
  if (platform::IsDebugBuild()) CaptureBugReport();
}

void Log::LogException(std::string_view name, const std::exception& error) {
  e("[EXCEPTION] %@: %@", name, error.what());
  LogCallstack(engine::ThrowStack(error));
}

void Log::LogExceptionAndInners(std::string_view name, const std::exception& error) { LogChain(name, error, 0); }

void Log::LogCallstack(std::string_view stack) {
  auto frames = engine::SplitWords(engine::CurrentStack(), "\r\n");
  if (frames.empty()) frames = engine::SplitWords(stack, "\r\n");
  if (!frames.empty()) e("[CALLSTACK]: %@\n", engine::Join(frames, "\n"));
}

void Log::TraceType(const std::type_info& type) {
  const std::string stack = engine::CurrentStack();
  auto frames = engine::SplitWords(stack, "\n");
  // Without the frames of the tracing itself, the first one left is the caller.
  std::erase_if(frames, [](const std::string& frame) {
    return engine::Contains(frame, "Log::Trace") || engine::Contains(frame, "CurrentStack");
  });
  engine::LogInfo(
      engine::Format("{0}::{1}", engine::ClassName(type), frames.empty() ? "" : engine::Trim(frames.front())));
  engine::LogInfo(stack);
}

}  // namespace game
