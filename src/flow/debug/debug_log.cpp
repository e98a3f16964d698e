/*
 * Takes log lines from any thread, posts them to the frame loop and shows them there as counted,
 * coloured rows. Lines logged before the console woke go through the same path first, and then the
 * listener takes over. A press on a row fills the detail view, and the same text is what the
 * message button copies. Of the open and the inactive view one is shown at a time, and opening the
 * console also turns the game's input off.
 */
#include "flow/debug/debug_log.h"

#include "backend/native/native.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "flow/debug/debug_log_row.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "meta/main_menu.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using zarvo::common::Native;

namespace {

/// A scroll view knows its new length only once it has been laid out.
constexpr int LayoutFrames = 2;
// Black at two strengths, so that neighbouring rows can be told apart whatever lies behind them.
constexpr Color LightRow{0, 0, 0, 0.15f};
constexpr Color DarkRow{0, 0, 0, 0.3f};

Color GetColorForSeverity(LogType severity) {
  switch (severity) {
    case LogType::Log: return {1, 1, 1, 1};
    case LogType::Warning: return {1, 0.72f, 0, 1};
    // Whatever is neither a plain line nor a warning is red, in step with CounterFor, which counts
    // it as an error.
    default: return {1, 0, 0, 1};
  }
}

}  // namespace

ENGINE_COMPONENT(DebugLog);

void DebugLog::Counter::Bind(Fields& fields) { fields("label", label); }

void DebugLog::Counter::Set(int value) {
  count = value;
  label->SetText(ToText(count));
}

void DebugLog::Bind(Fields& fields) {
  fields("rowTemplate", rowTemplate);
  fields("CurrentCanvas", CurrentCanvas);
  fields("ActiveView", ActiveView);
  fields("InactiveView", InactiveView);
  fields("ShowButton", ShowButton);
  fields("DebugButton", DebugButton);
  fields("CloseButton", CloseButton);
  fields("ClearButton", ClearButton);
  fields("CopyButton", CopyButton);
  fields("MessageButton", MessageButton);
  fields("errors", errors);
  fields("warnings", warnings);
  fields("logs", logs);
  fields("LogViewContentView", LogViewContentView);
  fields("LogScrollRect", LogScrollRect);
  fields("MessageViewText", MessageViewText);
  fields("MessageScrollRect", MessageScrollRect);
  fields("VersionLabel", VersionLabel);
  fields("LevelLabel", LevelLabel);
}

void DebugLog::Awake() {
  CurrentCanvas->SetCamera(GameManager::MainCamera()->nonBlurCamera);
  // The views are set directly, since SetIsOpen(false) would also turn the game's input on.
  ShowViews(false);
  ShowButton->OnClick.Listen(this, [this] { SetIsOpen(true); });
  CloseButton->OnClick.Listen(this, [this] { SetIsOpen(false); });
  DebugButton->OnClick.Listen(this, &DebugLog::ShowDebug);
  ClearButton->OnClick.Listen(this, &DebugLog::ClearSelected);
  CopyButton->OnClick.Listen(this, &DebugLog::CopySelected);
  MessageButton->OnClick.Listen(this, &DebugLog::MessageSelected);

  // A line may come from any thread, and from the middle of any engine call.
  const auto deliver = [this](const LogEntry& message) {
    // The flag is read on the thread that logs, which is why it is atomic. The entry is copied
    // into the callback, because the callback runs after this call has returned.
    if (currentlyEnabled) FrameLoop::Post({this, [this, message] { Log(message); }});
  };
  // Early lines are delivered before the listener exists, which keeps them ahead of the newer ones
  // in the list.
  std::ranges::for_each(EarlyLog(), deliver);
  sink.emplace(deliver);

  StopLevel();
  VersionLabel->SetText(Format("v{0} ({1})", Native::VersionName(), Native::VersionCode()));
}

bool DebugLog::IsOpen() const { return ActiveView->IsActive(); }

void DebugLog::SetIsOpen(bool open) {
  ShowViews(open);
  Utils::SetInputEnabled(!open);
}

void DebugLog::ShowViews(bool open) {
  ActiveView->SetActive(open);
  InactiveView->SetActive(!open);
}

void DebugLog::StartLevel(int id) { LevelLabel->SetText(Format("Level {0}", id)); }

void DebugLog::StopLevel() { LevelLabel->SetText(""); }

// Reached only through the posted callback, so labels and rows are not changed from the middle of
// another engine call.
void DebugLog::Log(const LogEntry& message) {
  Counter& counter = CounterFor(message.type);
  counter.Set(counter.count + 1);
  AddLog(message);
}

DebugLog::Counter& DebugLog::CounterFor(LogType severity) {
  switch (severity) {
    case LogType::Log: return logs;
    case LogType::Warning: return warnings;
    default: return errors;
  }
}

void DebugLog::AddLog(const LogEntry& message) {
  Logs.push_back(message);
  const auto row = rowTemplate.Instantiate(LogViewContentView);
  row->Text->SetText(message.message);
  row->Text->SetColor(GetColorForSeverity(message.type));
  row->Background->SetColor(nextRowIsDark ? DarkRow : LightRow);
  // The row's callback holds its own copy of the entry, since a reference into Logs would dangle
  // once the vector grows or is cleared.
  row->Button->OnClick.Listen(this, [this, message] { ShowLog(message); });
  nextRowIsDark = !nextRowIsDark;
  ScrollToNewest();
}

void DebugLog::ScrollToNewest() {
  // Position 0 is the end of the list and 1 its start. Setting it at once would scroll by the old
  // length, without the new row.
  Utils::DispatchAfterFrame(*this, [this] { LogScrollRect->SetVerticalPosition(0); }, LayoutFrames);
}

void DebugLog::ShowLog(const LogEntry& message) {
  callstackString = message.message + "\n\n" + message.stack;
  MessageViewText->SetText(callstackString);
  // A long stack may have been scrolled both ways, so the next message is put back to its top left
  // corner.
  const auto scrollToStart = [this] {
    MessageScrollRect->SetVerticalPosition(1);
    MessageScrollRect->SetHorizontalPosition(0);
  };
  Utils::DispatchAfterFrame(*this, scrollToStart, LayoutFrames);
}

void DebugLog::ClearSelected() {
  // Counters, lines and rows go together, so that the counts keep matching what is listed. The
  // detail text is left, and can still be copied.
  for (Counter* counter : {&errors, &warnings, &logs}) counter->Set(0);
  Logs.clear();
  LogViewContentView->DestroyChildren();
}

// Copies the game's own log and not the list above, so clearing the console does not empty what is
// copied. The namespace is needed because plain Log names a member function in this class.
void DebugLog::CopySelected() { Native::SetClipboard(game::Log::all()); }

void DebugLog::MessageSelected() {
  Native::SetClipboard(callstackString);
  GameManager::FloatingLabelManager()->ShowMessage("Log copied to clipboard", true);
}

void DebugLog::ShowDebug() {
  const auto popups = GameManager::PopupManager();
  // Does nothing without a popup manager, or while the debug menu is already up beneath it, so
  // that a second press does not open another menu.
  if (!popups || popups->Host().GetInChildren<DebugMenuPopoverContentView>()) return;
  GameManager::MainMenu()->PresentDebugMenuPopup();
}

}  // namespace game
