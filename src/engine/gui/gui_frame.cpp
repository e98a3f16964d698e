/*
 * Runs Dear ImGui one frame at a time and hands its triangles to the overlay. The first `Open` of
 * a frame calls `Begin`, which feeds in the input and starts an ImGui frame. The `AfterGui` phase
 * calls `End`, which closes open groups, orders the windows and renders; `Draw` then copies the
 * result into the draw list. `describing` and `showing` carry the state between these steps, so a
 * frame without GUI calls draws nothing.
 */
#include "engine/gui/gui_frame.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float FontSize = 14;
constexpr float FontTexelHeight = 30;

// ImGui counts y from the top and the screen from the bottom, so both position and texture row are
// flipped: on a screen 1080 high, y 100 becomes 980.
Vertex ToVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {{vertex.pos.x, Screen::Size().y - vertex.pos.y},
          {vertex.uv.x, 1 - vertex.uv.y},
          {color.x, color.y, color.z, color.w}};
}

}  // namespace

GuiFrame& GuiFrame::Open() {
  [[clang::no_destroy]] static GuiFrame frame;
  if (!frame.describing) frame.Begin();
  return frame;
}

GuiFrame::GuiFrame() : fontFile(Content::ReadFile("fonts/main.otf")) {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly = true;
  ImGui::GetStyle().AntiAliasedLinesUseTex = false;
  ImGui::GetStyle().FramePadding = {8, 6};
  ImGui::GetStyle().FrameRounding = 4;
  // Lists longer than 16-bit indices reach are split.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // Glyphs are rasterised 30 texels high and shown at 14, a factor of about 0.47, which leaves
  // texels to spare when text is enlarged.
  ImGui::GetIO().FontGlobalScale = FontSize / FontTexelHeight;
  LoadFont();
  FrameLoop::At(Phase::AfterGui).Listen(Owner::Program(), [this] { End(); });
  OverlayDrawing().Listen(Owner::Program(), [this](DrawList& list) { Draw(list); });
}

void GuiFrame::LoadFont() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  // The atlas reads straight from `fontFile` and must not free it, so that string has to outlive
  // the atlas.
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  atlas.TexGlyphPadding = 2;
  atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), FontTexelHeight, &config);

  Picture picture;
  unsigned char* texels = nullptr;
  atlas.GetTexDataAsRGBA32(&texels, &picture.width, &picture.height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  std::memcpy(picture.pixels.data(), texels, picture.pixels.size() * sizeof(Color32));
  fontTexture = Texture::FromPicture(std::move(picture));
}

void GuiFrame::Begin() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  // ImGui needs a positive step after its first frame, so a delta of 0 is replaced by the nominal
  // one.
  io.DeltaTime = Time::UnscaledDelta() > 0 ? Time::UnscaledDelta() : Time::FrameSeconds;
  io.MousePos = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
  io.MouseDown[0] = Input::PointerHeld();
  io.MouseWheel = Input::Wheel().y;
  ImGui::NewFrame();
  settings = {};
  windows.clear();
  lastId = 0;
  describing = true;
}

// With Window, Vertical and Horizontal open, closing Vertical finds index 1, so Horizontal and
// then Vertical are closed and Window stays.
void GuiFrame::Close(Kind kind) {
  const auto group = std::ranges::find(groups.rbegin(), groups.rend(), kind, &Group::kind);
  if (group == groups.rend()) throw std::logic_error("a GUI group was ended that was not begun");
  CloseDownTo(groups.rend() - group - 1);
}

void GuiFrame::CloseDownTo(std::size_t count) {
  for (; groups.size() > count; groups.pop_back()) groups.back().close();
}

void GuiFrame::End() {
  showing = std::exchange(describing, false);
  if (!showing) return;
  CloseDownTo(0);
  // Each window brought to the front covers those before it, so the highest depth goes first: 5,
  // then 0, then -1 on top. At equal depth, the one begun later lies higher.
  std::ranges::sort(windows, {},
                    [](const auto& entry) { return std::pair(-entry.first, entry.second->BeginOrderWithinContext); });
  for (const auto& [depth, window] : windows) ImGui::BringWindowToDisplayFront(window);
  ImGui::Render();
}

void GuiFrame::Draw(DrawList& list) const {
  // While a new frame is being described, ImGui's draw data from the last one is no longer valid.
  if (!showing || describing) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  const float height = Screen::Size().y;
  for (const ImDrawList* layer : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : layer->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      const DrawList::Style style{Screen::Area().Intersection({{clip.x, height - clip.w}, {clip.z, height - clip.y}})};
      const auto corner = [&](unsigned index) {
        return ToVertex(layer->VtxBuffer.Data[command.VtxOffset + layer->IdxBuffer.Data[command.IdxOffset + index]]);
      };
      for (unsigned i = 0; i < command.ElemCount; i += 3) {
        // The list takes four corners, so a triangle repeats its last one. Plain shapes use the
        // font texture too, since the atlas holds a white texel for them.
        list.Add(fontTexture, {corner(i), corner(i + 1), corner(i + 2), corner(i + 2)}, style);
      }
    }
  }
}

}  // namespace engine
