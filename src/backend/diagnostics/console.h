#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/utility/flags.h"
#include "engine/core/enum.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace zarvo::common::diagnostics {

/// Which kinds of line the console captures. `All` leaves exceptions out.
enum class ConsoleFilter {
  None = 0,
  Errors = 1,
  Asserts = 2,
  Warnings = 4,
  Logs = 8,
  Exceptions = 16,
  AllErrors = 7,
  All = 15
};
ENGINE_ENUM(ConsoleFilter, None, Errors, Asserts, Warnings, Logs, Exceptions, AllErrors, All)
ZARVO_FLAGS(ConsoleFilter)

/// A window with the engine's log, which a key opens and closes. Put it on any object of a scene.
class Console final : public engine::Component {
 public:
  using Filter = ConsoleFilter;

  void Bind(engine::Fields& fields) override;

  bool IsShown() const { return show; }
  void SetShown(bool value) { show = value; }
  /// Oldest first; with `collapse`, without repeats.
  std::vector<engine::LogEntry> VisibleEntries() const;
  void Clear();

  static Filter GetFilterFromLogType(engine::LogType type);
  static bool IsRetina();

  engine::Key toggleKey = engine::Key::BackQuote;
  bool showStacktraces = false;
  bool collapse = true;

  // Any thread that logs reads these, so change them only while none does
  Filter filter = Filter::All;
  int maxMessages = 100;
  /// In characters; 0 is no limit.
  int maxMessageLength = 0;
  bool showOnError = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { listener.reset(); }
  void Update() override;
  void OnGui() override;

  void HandleLog(engine::LogEntry entry);
  void ConsoleView(bool showHideButton);
  void DrawEntries();

  bool showAtFirst = false;
  std::atomic<bool> show = false;
  engine::gui::Rect windowRect;
  engine::Vec2 scrollPosition{0};
  mutable std::mutex lock;
  std::deque<engine::LogEntry> entries;
  std::optional<engine::LogListener> listener;
};

}  // namespace zarvo::common::diagnostics
