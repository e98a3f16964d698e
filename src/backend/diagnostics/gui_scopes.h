/*
 * Ties the GUI's begin and end calls, and temporary settings, to the lifetime of local variables.
 * Group scopes call the matching end function in their destructors, while setting scopes put back
 * the value that `GUISetting` saved. Each scope needs a name, because an unnamed temporary ends
 * with its own statement, before anything is drawn inside it. Nested scopes end in reverse order,
 * which keeps groups balanced even when an exception passes through.
 */
#pragma once

#include <string>
#include <utility>

#include "backend/diagnostics/gizmo_utility.h"
#include "engine/gui/gui.h"
#include "engine/render/screen.h"

// Scopes for the immediate-mode GUI: each begins a group or changes a setting, and undoes that when it ends.

namespace zarvo::common::diagnostics {

class GUIScope {
 public:
  // A copy would run the destructor a second time and so end its group twice.
  GUIScope(const GUIScope&) = delete;
  GUIScope& operator=(const GUIScope&) = delete;

 protected:
  GUIScope() = default;
  // Protected rather than virtual: no scope can be deleted through a pointer to this base.
  ~GUIScope() = default;
};

struct GUIArea : GUIScope {
  explicit GUIArea(const engine::gui::Rect& rect, const std::string& text = {}) { engine::gui::BeginArea(rect, text); }
  ~GUIArea() { engine::gui::EndArea(); }
};

struct GUIHorizontal : GUIScope {
  explicit GUIHorizontal(const std::string& text = {}) { engine::gui::BeginHorizontal(text); }
  ~GUIHorizontal() { engine::gui::EndHorizontal(); }
};

struct GUIVertical : GUIScope {
  explicit GUIVertical(const std::string& text = {}) { engine::gui::BeginVertical(text); }
  ~GUIVertical() { engine::gui::EndVertical(); }
};

struct GUIScrollView : GUIScope {
  explicit GUIScrollView(engine::Vec2 position) : scroll(engine::gui::BeginScrollView(position)) {}
  ~GUIScrollView() { engine::gui::EndScrollView(); }

  /// The position for the next frame.
  const engine::Vec2 scroll;
};

template <class T>
class GUISetting : GUIScope {
 public:
  // The setting is held by reference and must outlive the scope. With red set inside blue, the
  // inner scope brings back blue, and the outer one the original colour.
  GUISetting(T& setting, T value) : setting(setting), previous(std::exchange(setting, value)) {}
  ~GUISetting() { setting = previous; }

  const T& PreviousState() const { return previous; }

 private:
  T& setting;
  T previous;
};

struct GUIColor : GUISetting<engine::Color> {
  explicit GUIColor(engine::Color color) : GUISetting(engine::gui::Current().color, color) {}
};

struct GUIBackgroundColor : GUISetting<engine::Color> {
  explicit GUIBackgroundColor(engine::Color color) : GUISetting(engine::gui::Current().backgroundColor, color) {}
};

struct GUIContentColor : GUISetting<engine::Color> {
  explicit GUIContentColor(engine::Color color) : GUISetting(engine::gui::Current().contentColor, color) {}
};

struct GizmosColor : GUISetting<engine::Color> {
  explicit GizmosColor(engine::Color color) : GUISetting(GizmoUtility::color, color) {}
};

struct GUIDepth : GUISetting<int> {
  explicit GUIDepth(int depth) : GUISetting(engine::gui::Current().depth, depth) {}
};

struct GUIEnable : GUISetting<bool> {
  explicit GUIEnable(bool enabled) : GUISetting(engine::gui::Current().enabled, enabled) {}
};

class GUIUtil {
 public:
  // A screen 640 pixels wide gives a factor of 2.
  static constexpr float ReferenceWidth = 320;

  /// Makes the screen `ReferenceWidth` units wide for the rest of the frame, and returns the factor.
  static float ScaleGUI() { return engine::gui::Current().scale = engine::Screen::Width() / ReferenceWidth; }
};

}  // namespace zarvo::common::diagnostics
