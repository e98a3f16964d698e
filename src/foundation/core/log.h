#pragma once

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/base64.h"
#include "engine/core/callback.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {
class Component;
}

namespace game {

enum class log_verbosity { debug, verbose, info, warning, error };

/// The game's levelled log, which feeds the engine's log and through it "game.log". In a format, each of %@, %d and %s
/// takes the next argument, of any type that `engine::Format` knows, and %% is a percent sign.
class Log {
 public:
  static constexpr char FileName[] = "game.log";

  /// Sets the least level that is written, and opens the file. Until then every level is written.
  static void init(log_verbosity least);
  /// Closes the file; from then on every level is written again, as before `init`.
  static void close();
  /// The whole text of the file.
  static std::string all();
  /// Both leave the log as it is.
  static void Clear() {}
  static void Stop() {}

  // Lines; one below the verbosity costs a comparison
  static void d(std::string_view format, const auto&... args) { Write(log_verbosity::debug, format, args...); }
  static void v(std::string_view format, const auto&... args) { Write(log_verbosity::verbose, format, args...); }
  static void i(std::string_view format, const auto&... args) { Write(log_verbosity::info, format, args...); }
  static void w(std::string_view format, const auto&... args) { Write(log_verbosity::warning, format, args...); }
  static void e(std::string_view format, const auto&... args) { Write(log_verbosity::error, format, args...); }
  /// The time stamp and the filled format. Throws `engine::FormatError` when the arguments run out.
  static std::string sprintf(std::string_view format, const auto&... args) {
    return Fill(format, std::array<engine::FormatArg, sizeof...(args)>{engine::FormatArg(args)...});
  }

  // Exceptions and stacks
  static void LogException(std::string_view name, const std::exception& error);
  /// Follows the exceptions that were nested with `std::throw_with_nested`.
  static void LogExceptionAndInners(std::string_view name, const std::exception& error);
  /// Writes the current stack, a frame to a line, or the given one when the current one shows no frame.
  static void LogCallstack(std::string_view stack = {});
  /// Writes who is calling on `object`, whatever the verbosity.
  static void Trace(const auto& object) { TraceType(typeid(object)); }

  // Bug reports: a screenshot, the tester's note and the file, sent when a debug build meets an exception
  using NoteCallback = engine::Callback<const std::string&>;
  /// Reports run on `host`. `askForNote` shows the crash popup; without it, or when it throws, the note is empty.
  static void BeginBugReports(engine::Component& host, engine::Callback<NoteCallback> askForNote = {});
  static void CaptureBugReport();
  /// Captures the screen into "screenshot.png" in the data folder, or leaves an empty file there when it cannot.
  static std::string TakeScreenshot();
  /// The file's bytes, for a report; nothing before `init`.
  static engine::Bytes allBytes();

  /// A request's address and body, which nothing fills.
  struct Request {
    std::string url;
    std::string data;
  };

 private:
  static void Write(log_verbosity level, std::string_view format, const auto&... args) {
    if (level >= verbosity) Emit(level, sprintf(format, args...));
  }
  static std::string Fill(std::string_view format, std::span<const engine::FormatArg> args);
  static void Emit(log_verbosity level, const std::string& message);
  static void TraceType(const std::type_info& type);
  static void LogMessageReceived(const engine::LogEntry& entry);

  static inline log_verbosity verbosity = log_verbosity::debug;
};

}  // namespace game
