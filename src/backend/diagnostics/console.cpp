/*
 * Captures the engine's log and draws it in a window. While the component is enabled, its listener
 * passes entries to `HandleLog`, which filters, shortens and stores them in a bounded queue. The
 * GUI draws from a copy of that queue, and both sides take the same lock because logging may
 * happen on any thread.
 */
#include "backend/diagnostics/console.h"

#include <algorithm>

#include "backend/diagnostics/gui_scopes.h"
#include "backend/utility/types.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace zarvo::common::diagnostics {
namespace {

namespace gui = engine::gui;
using engine::Color;
using engine::LogEntry;
using engine::LogType;
using engine::Screen;

constexpr int WindowId = 123456;
constexpr int MARGIN = 20;
constexpr int HALFMARGIN = 10;
constexpr float RetinaDpi = 180;
constexpr int RetinaScale = 2;

// An area of 800 by 600 with a margin of 20 gives a rectangle at (20, 20) that is 760 wide and 560
// high.
gui::Rect Inset(int width, int height, int margin) {
  const auto units = [](int value) { return static_cast<float>(value); };
  return {units(margin), units(margin), units(width - 2 * margin), units(height - 2 * margin)};
}

Color ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return Color::Bytes(255, 0, 0);
    case LogType::Warning: return Color::Bytes(255, 235, 4);
    default: return Color::White();
  }
}

}  // namespace

ENGINE_COMPONENT(Console);

void Console::Bind(engine::Fields& fields) {
  fields("toggleKey", toggleKey);
  fields("show", showAtFirst);
  fields("filter", filter);
  fields("maxMessages", maxMessages);
  fields("maxMessageLength", maxMessageLength);
  fields("showOnError", showOnError);
  fields("showStacktraces", showStacktraces);
  fields("collapse", collapse);
}

std::vector<LogEntry> Console::VisibleEntries() const {
  // The lock covers only the copying, so an entry logged while the result is being drawn can still
  // take it.
  const std::scoped_lock guard(lock);
  std::vector<LogEntry> visible;
  for (const LogEntry& entry : entries) {
    // Each message is compared with the last one kept, so A, A, B, A shows as A, B, A. Of a run,
    // the first entry stays, with its type and stack.
    if (!collapse || visible.empty() || visible.back().message != entry.message) visible.push_back(entry);
  }
  return visible;
}

void Console::Clear() {
  const std::scoped_lock guard(lock);
  entries.clear();
}

Console::Filter Console::GetFilterFromLogType(LogType type) {
  switch (type) {
    case LogType::Error: return Filter::Errors;
    case LogType::Assert: return Filter::Asserts;
    case LogType::Warning: return Filter::Warnings;
    case LogType::Log: return Filter::Logs;
    case LogType::Exception: return Filter::Exceptions;
  }
  return Filter::None;
}

bool Console::IsRetina() { return Screen::Dpi() > RetinaDpi; }

void Console::Awake() {
  show = showAtFirst;
  windowRect = Inset(Screen::Width(), Screen::Height(), MARGIN);
}

void Console::OnEnable() {
  listener.emplace([this](const LogEntry& entry) { HandleLog(entry); });
}

void Console::Update() {
  if (!engine::Input::KeyDown(toggleKey)) return;
  show = !show;
  engine::LogInfo(show ? "Console toggled: on" : "Console toggled: off");
}

void Console::OnGui() {
  if (!show) return;
  try {
    const GUISetting<float> scale(gui::Current().scale, IsRetina() ? RetinaScale : 1);
    // The scale doubles everything drawn, so the window is laid out in half the pixels: 2000
    // pixels across become 1000 units, of which 980 remain between the margins.
    if (IsRetina()) windowRect = Inset(Screen::Width() / RetinaScale, Screen::Height() / RetinaScale, HALFMARGIN);
    windowRect = gui::Window(WindowId, windowRect, "Console", [this] { ConsoleView(true); });
  } catch (const std::exception&) {
    // Logging it would add a line to this very window in every frame.
  }
}

void Console::HandleLog(LogEntry entry) {
  const Filter kind = GetFilterFromLogType(entry.type);
  // A kind that the filter leaves out ends here, so it cannot open the window either.
  if (!HasFlags(filter, kind)) return;
  if (showOnError && HasFlags(Filter::AllErrors, kind)) show = true;
  if (maxMessageLength > 0) entry.message.resize(engine::Utf8Prefix(entry.message, maxMessageLength).size());
  const std::scoped_lock guard(lock);
  // Adding and trimming share one lock, so readers never see more than `maxMessages` entries. A
  // limit of zero or less keeps none.
  entries.push_back(std::move(entry));
  while (std::ssize(entries) > std::max(maxMessages, 0)) entries.pop_front();
}

void Console::ConsoleView(bool showHideButton) {
  // The scroll view is closed when this returns, so the row of buttons lies outside it.
  DrawEntries();
  const GUIHorizontal row;
  if (gui::Button("Clear", {.tooltip = "Clear the contents of the console."})) Clear();
  if (showHideButton && gui::Button("Hide", {.tooltip = "Hide the console window"})) show = false;
  collapse = gui::Toggle(collapse, "Collapse", {.expandWidth = false, .tooltip = "Hide repeated messages."});
  showStacktraces = gui::Toggle(showStacktraces, "Stacktrace", {.expandWidth = false, .tooltip = "Shows stacktraces."});
}

void Console::DrawEntries() {
  const GUIScrollView view(scrollPosition);
  scrollPosition = view.scroll;
  for (const LogEntry& entry : VisibleEntries()) {
    const GUIContentColor color(ColorOf(entry.type));
    if (!entry.message.empty()) gui::Label(entry.message);
    if (showStacktraces && !entry.stack.empty()) gui::Label(entry.stack);
  }
}

}  // namespace zarvo::common::diagnostics
