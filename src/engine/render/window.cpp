/*
 * Opens an SDL window or an offscreen surface with an OpenGL ES 3 context, and draws the scenes
 * into a centred play area of fixed shape. The constructor builds Native first, because the draw
 * list takes its batch limit from the device. Present and Screenshot draw through the same list;
 * Present then swaps and measures the surface again. Pointer positions go through the same play
 * area, so they match what was last laid out.
 */
#include "engine/render/window.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "engine/render/gl_device.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float PortraitAspect = 9.f / 16;
constexpr int TitleBarHeight = 40;
constexpr int MinimumHeight = 320;
/// Atlases are decoded into buffers of tens of megabytes, on threads of their own. Past their first free the allocator
/// would raise its threshold and serve the next from heaps that never give pages back.
constexpr int LargestHeapBlock = 1 << 20;

Window* current = nullptr;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// SDL's video system, for as long as it lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      // The override priority beats a driver named in the environment, which a plain hint would
      // not.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint, which includes SDL's environment variable, counts as a deliberate
    // choice and is let through.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      // A constructor that throws gets no destructor call, so the subsystem is released here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Shrinks by height and keeps the shape: 540 x 960 on 760 usable rows becomes 720 high, a factor
// of 0.75, and so 405 wide.
Vec2 FittedToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= static_cast<float>(desktop.h)) return size;
  return size * (static_cast<float>(std::max(desktop.h - TitleBarHeight, MinimumHeight)) / size.y);
}

SDL_Window* Open(const Window::Options& options) {
  // SDL applies these attributes to windows created afterwards, so they must precede
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const Vec2 wanted(options.width, options.height);
  const Vec2 size = options.offscreen ? wanted : FittedToDesktop(wanted);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                          RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The sprite's texels, with straight alpha.
Picture CutOut(const Sprite& sprite) {
  const Picture atlas = sprite.GetTexture()->Load();
  const Vec2 whole(atlas.width, atlas.height);
  // Uv counts from the bottom and picture rows from the top: with 1024 rows, v from 0.25 to 0.5
  // starts at row 512 and covers 256.
  const Vec2 corner = Vec2(sprite.Uv().min.x, 1 - sprite.Uv().max.y) * whole;
  const Vec2 size = sprite.Uv().Size() * whole;
  Picture part{RoundToInt(size.x), RoundToInt(size.y)};
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const Color texel = atlas.At(RoundToInt(corner.x) + x, RoundToInt(corner.y) + y).ToColor();
      // Load gives premultiplied texels, so colour is divided by alpha: 0.25 at alpha 0.5 becomes
      // 0.5. Clear texels are kept as they are, to avoid dividing by zero.
      part.pixels.push_back(Color32::From(texel.a > 0 ? (texel * (1 / texel.a)).WithAlpha(texel.a) : texel));
    }
  }
  return part;
}

void SetIcon(SDL_Window* window, Picture icon) {
  // The surface borrows the icon's pixels, so it must not outlive them. A row is four bytes a
  // pixel, without padding.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window, surface.get());
}

// At least 1 each way, so that callers can divide by the result.
Vec2 SizeBy(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace

struct Window::Native {
  explicit Native(const Options& options)
      : video(options.offscreen), window(Open(options), SDL_DestroyWindow), offscreen(options.offscreen) {
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // A failed window also ends here, since the context then stays null.
    if (!context) Fail("Cannot draw: the game needs a graphics driver with OpenGL ES 3");
    device.emplace();
  }

  // Members are destroyed in reverse order: the device while its context exists, then the context,
  // the window and the video system. Keep this order.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<GlDevice> device;
  bool offscreen;
};

// A portrait window keeps its own shape; any other gets 9:16 between bars, so 1280 x 720 has a
// play area 405 wide.
Window::Window(const Options& options)
    : native(std::make_unique<Native>(options)),
      aspect(options.width < options.height ? static_cast<float>(options.width) / static_cast<float>(options.height)
                                            : PortraitAspect),
      list(native->device->TexturesPerBatch()) {
  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(native->window.get(), RoundToInt(MinimumHeight * aspect), MinimumHeight);
    SDL_GL_SetSwapInterval(1);
    if (options.icon) Guarded([&] { SetIcon(native->window.get(), CutOut(options.icon)); });
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  }
  FitPlayArea();
  // Set last, so that a constructor that throws leaves the previous value in place.
  current = this;
}

Window::~Window() {
  if (current == this) current = nullptr;
}

Window* Window::Current() { return current; }

void Window::FitPlayArea() {
  const Vec2 whole = SizeBy(SDL_GL_GetDrawableSize, native->window.get());
  // The side that is too long is cut: at 9:16, a 1000 x 960 surface gives 540 x 960 with its
  // corner at x 230.
  const Vec2 size(std::min(whole.x, std::round(whole.y * aspect)), std::min(whole.y, std::round(whole.x / aspect)));
  const Vec2 corner(std::floor((whole.x - size.x) / 2), std::floor((whole.y - size.y) / 2));
  playArea = {corner, corner + size};
  Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
}

void Window::Draw() {
  DrawScenes(list);
  native->device->Draw(list, playArea.min);
}

void Window::Present() {
  Draw();
  SDL_GL_SwapWindow(native->window.get());
  // A surface with no display swaps nothing, so a software driver would queue frame after frame without drawing any.
  if (native->offscreen) glFinish();
  // A new size holds from the next frame, whose layout comes before its drawing.
  FitPlayArea();
}

Picture Window::Screenshot() {
  // Read straight after drawing, with no swap between, as a swap leaves the back buffer's content
  // undefined.
  Draw();
  return native->device->Read(playArea);
}

int Window::LoadedTextures() const { return native->device->Textures().Count(); }

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  // Window points and drawable pixels differ on high-density displays, so the point becomes a
  // share of the window first.
  return ShareToScreen(windowPoint / SizeBy(SDL_GetWindowSize, native->window.get()));
}

Vec2 Window::ShareToScreen(Vec2 windowShare) const {
  // On a 1000 x 960 surface with the play area from x 230, the share (0.5, 0.25) becomes (500,
  // 720) and then (270, 720).
  return Vec2(windowShare.x, 1 - windowShare.y) * SizeBy(SDL_GL_GetDrawableSize, native->window.get()) - playArea.min;
}

}  // namespace engine
