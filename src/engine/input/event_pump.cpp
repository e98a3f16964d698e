#include "engine/input/event_pump.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_e: return Key::E;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyOf(event.keysym.sym);
  if (!key) return;
  if (event.repeat && key == Key::Backspace) Input::FeedKey(*key, false);
  Input::FeedKey(*key, event.state == SDL_PRESSED);
}

/// The left button presses; the right one presses as a finger that presses harder the longer it is held. While one
/// holds the pointer, the other is not heard.
void HandleMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
  static std::optional<Uint8> holding;
  if ((event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) || event.which == SDL_TOUCH_MOUSEID) return;
  if (event.state == SDL_PRESSED && !holding) {
    holding = event.button;
    const Vec2 position = window.ToScreen(Vec2(event.x, event.y));
    event.button == SDL_BUTTON_LEFT ? Input::FeedPress(position) : Input::FeedRisingPress(position);
  } else if (event.state == SDL_RELEASED && holding == event.button) {
    holding.reset();
    Input::FeedRelease();
  }
}

/// A screen reports a share of the hardest press it senses, but what an ordinary touch reports differs from screen to
/// screen. So a touch is measured against what it began with: that is an ordinary press, and so is a finger's wobble
/// above it; the way from there to the screen's full share leads up to the hardest press. A touch that begins at 0, or
/// too near the full share to leave that way, as on a screen that senses nothing, stays an ordinary press.
float PressureOf(float reported, float began) {
  // Wider than the wobble of a resting finger, which reads up to 0.02 either way.
  constexpr float Wobble = 0.03f;
  const float firm = began + Wobble;
  if (began <= 0 || firm >= 1) return 1;
  const float harder = (reported - firm) / (1 - firm);
  return std::clamp(1 + harder * (Input::HardestPressure - 1), 1.f, Input::HardestPressure);
}

void HandleFinger(const SDL_TouchFingerEvent& event, const Window& window) {
  struct Finger {
    SDL_FingerID id;
    float began;
  };
  static std::optional<Finger> followed;
  const Vec2 position = window.ShareToScreen({event.x, event.y});
  const bool isFollowed = followed && followed->id == event.fingerId;
  if (event.type == SDL_FINGERDOWN && !followed) {
    followed = Finger{event.fingerId, event.pressure};
    Input::FeedPress(position, true, 1);
  } else if (event.type == SDL_FINGERMOTION && isFollowed) {
    Input::FeedMove(position, PressureOf(event.pressure, followed->began));
  } else if (event.type == SDL_FINGERUP && isFollowed) {
    followed.reset();
    Input::FeedRelease();
  }
}

void HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
    default: return;
  }
}

void Handle(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return Application::LowMemory().Raise();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, window);
    case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Input::FeedMove(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger, window);
    default: return;
  }
}

}  // namespace

void PumpEvents(const Window& window) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, window);
}

}  // namespace engine
