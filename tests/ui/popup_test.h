#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "game_support/game_support.h"
#include "model/player.h"
#include "ui/popups/popup_manager.h"

namespace test {

/// A running game, with a place for what its popups answer.
class PopupTest : public testing::Test {
 protected:
  void SetUp() override { StartGame(); }

  static game::PopupManager& Popups() { return *game::GameManager::PopupManager(); }
  static game::model::Player& Player() { return *game::GameManager::Player(); }

  /// Appends each answer to `heard`.
  template <class T>
  static auto Into(std::vector<T>& heard) {
    return [&heard](const T& answer) { heard.push_back(answer); };
  }
  game::PopupManager::Answer Record() { return {engine::Owner::Program(), Into(answers)}; }

  /// Closes the top popup by "back", by a touch "outside", or by the button of that name.
  static void CloseBy(const std::string& way) {
    Wait(0.4f);
    if (way == "back") {
      driver::PressKey(engine::Key::Escape);
    } else if (way == "outside") {
      driver::TapAt({8, 200});
    } else {
      driver::Tap(way);
    }
    Step(2);
  }

  std::vector<bool> answers;
};

}  // namespace test
