/*
 * Offers immediate-mode GUI calls on top of Dear ImGui, drawing and testing controls as they are
 * called. The frame from GuiFrame::Open holds the shared state: the settings, the windows and a
 * stack of open groups. Begin functions push a group with the action that closes it, and End
 * functions name the kind to close, so the calls must nest. A control first calls PlaceNext for
 * its position, then takes its colours from the settings. Sizes come in unscaled units and are
 * multiplied by the scale on their way to ImGui.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/log.h"
#include "engine/gui/gui_frame.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine::gui {
namespace {

using Kind = GuiFrame::Kind;

constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;
// These parts take the background tint. The destructor of Coloring counts this array, so an added
// entry is popped as well.
constexpr ImGuiCol BackgroundColors[] = {ImGuiCol_WindowBg, ImGuiCol_Button,        ImGuiCol_ButtonHovered,
                                         ImGuiCol_FrameBg,  ImGuiCol_ButtonActive,  ImGuiCol_FrameBgHovered,
                                         ImGuiCol_TitleBg,  ImGuiCol_TitleBgActive, ImGuiCol_FrameBgActive};

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }
ImVec2 ToPixels(float x, float y) { return {x * Current().scale, y * Current().scale}; }

/// Applies the settings' colours for as long as it lives.
class Coloring {
 public:
  Coloring() {
    Multiply(ImGuiCol_Text, Current().contentColor);
    for (ImGuiCol part : BackgroundColors) Multiply(part, Current().backgroundColor);
  }
  // A copy would pop the same colours a second time.
  Coloring(const Coloring&) = delete;
  Coloring& operator=(const Coloring&) = delete;
  // Pops must match pushes: one text colour and nine backgrounds make ten.
  ~Coloring() { ImGui::PopStyleColor(1 + std::size(BackgroundColors)); }

 private:
  static void Multiply(ImGuiCol part, Color factor) {
    const ImVec4 base = ImGui::GetStyleColorVec4(part);
    ImGui::PushStyleColor(part, ToImGui(Color{base.x, base.y, base.z, base.w} * factor * Current().color));
  }
};

void BeginWindow(const std::string& name, const Rect& rect, ImGuiWindowFlags flags) {
  GuiFrame& frame = GuiFrame::Open();
  // A window that is being dragged has already moved in this frame.
  const ImGuiWindow* dragged = ImGui::GetCurrentContext()->MovingWindow;
  // Placing a window under the mouse at `rect` would undo the drag, so it is skipped for that
  // window.
  if (!dragged || dragged != ImGui::FindWindowByName(name.c_str())) ImGui::SetNextWindowPos(ToPixels(rect.x, rect.y));
  ImGui::SetNextWindowSize(ToPixels(rect.width, rect.height));
  {
    // Begin draws the frame and background, so the tint is needed just around it. Left in force,
    // it would be multiplied into the controls' own tint a second time.
    const Coloring coloring;
    ImGui::Begin(name.c_str(), nullptr, flags);
  }
  ImGui::SetWindowFontScale(frame.settings.scale);
  frame.windows.emplace_back(frame.settings.depth, ImGui::GetCurrentWindow());
  // The closing action notes where the content ended before it ends the window. BeginScrollView
  // reads that height in the next frame.
  frame.groups.push_back({Kind::Window, [] {
                            ImGui::GetStateStorage()->SetFloat(ImGui::GetID("end"), ImGui::GetCursorPosY());
                            ImGui::End();
                          }});
}

void BeginFixed(const Rect& rect, ImGuiWindowFlags flags) {
  BeginWindow("###area" + std::to_string(GuiFrame::Open().NextId()), rect, Fixed | flags);
}

/// Finds the next control its place, and returns whether that is in a row.
bool PlaceNext() {
  GuiFrame& frame = GuiFrame::Open();
  if (frame.groups.empty()) {
    // Dividing by the scale cancels the multiplication in BeginWindow: 1920 pixels at scale 2
    // become 960 units and then 1920 pixels again.
    const Vec2 size = Screen::Size() / frame.settings.scale;
    BeginFixed({0, 0, size.x, size.y}, ImGuiWindowFlags_NoBackground);
  }
  GuiFrame::Group& group = frame.groups.back();
  const bool inRow = group.kind == Kind::Horizontal;
  // The flag is cleared in columns too. A row's first item skips SameLine, which would otherwise
  // put it beside whatever came before it.
  if (!std::exchange(group.isEmpty, false) && inRow) ImGui::SameLine();
  return inRow;
}

void BeginGroup(Kind kind, const std::string& title) {
  // The group takes a place in its parent before it is pushed, so a column inside a row counts as
  // one item.
  PlaceNext();
  ImGui::BeginGroup();
  // The title bypasses PlaceNext and leaves the group marked as empty, so a row's first control
  // starts below it.
  if (!title.empty()) ImGui::TextUnformatted(title.c_str());
  GuiFrame::Open().groups.push_back({kind, ImGui::EndGroup});
}

bool Control(const Options& options, const std::function<bool()>& describe) {
  const Coloring coloring;
  // The pushed id keeps controls with equal text apart.
  ImGui::PushID(GuiFrame::Open().NextId());
  ImGui::BeginDisabled(!Current().enabled);
  const bool result = describe();
  ImGui::EndDisabled();
  ImGui::PopID();
  // This asks about the item drawn last, so `describe` must end with the control itself. ImGui
  // reports disabled items as not hovered, so they show no tooltip.
  if (!options.tooltip.empty() && ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    // Font scale belongs to a window, and the tooltip is a window of its own.
    ImGui::SetWindowFontScale(Current().scale);
    ImGui::TextUnformatted(options.tooltip.c_str());
    ImGui::EndTooltip();
  }
  return result;
}

}  // namespace

// Returns a reference, so a change affects the calls that follow.
Settings& Current() { return GuiFrame::Open().settings; }

void BeginArea(const Rect& rect, const std::string& title) {
  BeginFixed(rect, title.empty() ? ImGuiWindowFlags_NoBackground : 0);
  if (!title.empty()) Label(title);
}

void EndArea() { GuiFrame::Open().Close(Kind::Window); }

void BeginHorizontal(const std::string& title) { BeginGroup(Kind::Horizontal, title); }

void EndHorizontal() { GuiFrame::Open().Close(Kind::Horizontal); }

void BeginVertical(const std::string& title) { BeginGroup(Kind::Vertical, title); }

void EndVertical() { GuiFrame::Open().Close(Kind::Vertical); }

Vec2 BeginScrollView(Vec2 position) {
  PlaceNext();
  // What follows the view is known only from the frame before.
  ImGuiStorage& memory = *ImGui::GetStateStorage();
  const ImGuiID viewEnd = ImGui::GetID("view end");
  // The space below the view is measured from the last frame: content ending at 500 and a view
  // ending at 440 reserve 60 pixels. The negative height tells ImGui to leave that much free.
  // Without stored values nothing is reserved.
  const float following = std::max(memory.GetFloat(ImGui::GetID("end")) - memory.GetFloat(viewEnd), 0.f);
  ImGui::BeginChild("view", {0, -following});
  GuiFrame::Open().groups.push_back({Kind::ScrollView, [viewEnd] {
                                       ImGui::EndChild();
                                       // After EndChild the parent is current again, so the value
                                       // lands in the storage it was read from.
                                       ImGui::GetStateStorage()->SetFloat(viewEnd, ImGui::GetCursorPosY());
                                     }});

  float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
  // A position that differs from the last one returned means the caller wants to scroll. Otherwise
  // the user's scrolling is read back.
  if (position.y != reported) {
    ImGui::SetScrollY(position.y * Current().scale);
    // SetScrollY takes effect later, so the requested position is returned instead of the old one
    // from GetScrollY.
    reported = position.y;
  } else {
    reported = ImGui::GetScrollY() / Current().scale;
  }
  return {0, reported};
}

void EndScrollView() { GuiFrame::Open().Close(Kind::ScrollView); }

Rect Window(int id, const Rect& rect, const std::string& title, const std::function<void()>& body) {
  GuiFrame& frame = GuiFrame::Open();
  // Counted before the window adds its own group, so closing down to it ends the window and also
  // groups that `body` left open.
  const std::size_t outerGroups = frame.groups.size();
  // ImGui identifies the window by the part from "###" on, so the title may change without making
  // it a new window.
  BeginWindow(title + "###window" + std::to_string(id), rect,
              ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
  // After a drag the caller must pass this corner back in `rect`, or the window returns to its old
  // place.
  const Vec2 corner = Vec2(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y) / frame.settings.scale;
  Guarded(body);
  frame.CloseDownTo(outerGroups);
  return {corner.x, corner.y, rect.width, rect.height};
}

void Label(const std::string& text) {
  PlaceNext();
  const Coloring coloring;
  ImGui::PushTextWrapPos();
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
}

bool Button(const std::string& text, const Options& options) {
  // PlaceNext must run before the width is measured, since it may open a window and moves the
  // cursor. In a row the button keeps its natural width, or it would take the space of those after
  // it.
  const bool expands = !PlaceNext() && options.expandWidth;
  const ImVec2 size(expands ? ImGui::GetContentRegionAvail().x : 0,
                    std::max(options.minHeight * Current().scale, ImGui::GetFrameHeight()));
  return Control(options, [&] { return ImGui::Button(text.c_str(), size); });
}

bool Toggle(bool value, const std::string& text, const Options& options) {
  PlaceNext();
  // The checkbox changes `value` through the capture; its own result, whether it was clicked, is
  // not needed.
  Control(options, [&] { return ImGui::Checkbox(text.c_str(), &value); });
  return value;
}

void Space(float size) { ImGui::Dummy(PlaceNext() ? ToPixels(size, 0) : ToPixels(0, size)); }

void Panel(const Rect& rect, const std::string& title) {
  BeginFixed(rect, ImGuiWindowFlags_NoInputs);
  Label(title);
  EndArea();
}

// Draws above the windows without taking a place in the layout. Text wraps at the rectangle's
// width, and its height is not used.
void Label(const Rect& rect, const std::string& text, float fontSize, Color color) {
  const Settings& settings = Current();
  ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), fontSize * settings.scale, ToPixels(rect.x, rect.y),
                                          ImColor(ToImGui(color * settings.contentColor * settings.color)),
                                          text.c_str(), nullptr, rect.width * settings.scale);
}

void DebugLine(Vec2 from, Vec2 to, Color color) {
  GuiFrame::Open();
  const auto project = [](Vec2 worldPoint) {
    const Vec2 point = Camera::MainView().WorldToScreen(worldPoint);
    // ImGui counts y from the top, so the point is flipped: y = 100 on a screen 1080 high becomes
    // 980.
    return ImVec2(point.x, Screen::Size().y - point.y);
  };
  ImGui::GetBackgroundDrawList()->AddLine(project(from), project(to), ImColor(ToImGui(color)));
}

}  // namespace engine::gui
