#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
class Canvas;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class DebugLogRow;

/// The developer's console: lists and counts every line of the log, shows one with its stack, and leads to the debug
/// menu.
class DebugLog : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  bool IsOpen() const;
  /// The game polls no input while it is open.
  void SetIsOpen(bool open);

  // The caption that names the running level
  void StartLevel(int id);
  void StopLevel();

 private:
  struct Counter {
    void Bind(engine::Fields& fields);
    void Set(int value);

    engine::Ref<engine::Label> label;
    int count = 0;
  };

  void Awake() override;
  void OnEnable() override { currentlyEnabled = true; }
  void OnDisable() override { currentlyEnabled = false; }
  void OnDestroy() override { sink.reset(); }
  void ShowViews(bool open);

  // Lines
  void Log(const engine::LogEntry& message);
  Counter& CounterFor(engine::LogType severity);
  void AddLog(const engine::LogEntry& message);
  void ScrollToNewest();
  void ShowLog(const engine::LogEntry& message);

  // Buttons
  void ClearSelected();
  void CopySelected();
  void MessageSelected();
  void ShowDebug();

  engine::Template<DebugLogRow> rowTemplate;
  engine::Ref<engine::Canvas> CurrentCanvas;
  engine::Ref<engine::Object> ActiveView;
  engine::Ref<engine::Object> InactiveView;
  engine::Ref<engine::Button> ShowButton;
  engine::Ref<engine::Button> DebugButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> ClearButton;
  engine::Ref<engine::Button> CopyButton;
  engine::Ref<engine::Button> MessageButton;
  engine::Ref<engine::Object> LogViewContentView;
  engine::Ref<engine::ScrollView> LogScrollRect;
  engine::Ref<engine::Label> MessageViewText;
  engine::Ref<engine::ScrollView> MessageScrollRect;
  engine::Ref<engine::Label> VersionLabel;
  engine::Ref<engine::Label> LevelLabel;

  Counter errors;
  Counter warnings;
  Counter logs;
  /// Every line listed, oldest first.
  std::vector<engine::LogEntry> Logs;
  bool nextRowIsDark = false;
  /// What the detail view shows.
  std::string callstackString;
  std::optional<engine::LogListener> sink;
  /// Lines that come while the console is inactive are dropped as they come, from whichever thread.
  std::atomic<bool> currentlyEnabled = true;
};

}  // namespace game
