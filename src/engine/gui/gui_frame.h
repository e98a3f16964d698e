#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/gui.h"

struct ImGuiWindow;

namespace engine {

class DrawList;
class Texture;

/// Dear ImGui's context and the frame that is being described. Neither exists until the first GUI call.
class GuiFrame {
 public:
  enum class Kind { Window, Horizontal, Vertical, ScrollView };

  struct Group {
    Kind kind;
    std::function<void()> close;
    bool isEmpty = true;
  };

  /// The frame, begun if this is its first call.
  static GuiFrame& Open();

  GuiFrame();
  GuiFrame(const GuiFrame&) = delete;
  GuiFrame& operator=(const GuiFrame&) = delete;

  /// Closes the innermost group of that kind and all inside it; throws when there is none.
  void Close(Kind kind);
  void CloseDownTo(std::size_t count);
  /// A number that is the same for the same call in every frame.
  int NextId() { return ++lastId; }

  gui::Settings settings;
  std::vector<Group> groups;
  /// With their depths, in the order described.
  std::vector<std::pair<int, ImGuiWindow*>> windows;

 private:
  void LoadFont();
  void Begin();
  void End();
  void Draw(DrawList& list) const;

  std::string fontFile;
  std::shared_ptr<Texture> fontTexture;
  int lastId = 0;
  bool describing = false;
  bool showing = false;
};

}  // namespace engine
