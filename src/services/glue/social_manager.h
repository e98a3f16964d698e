/*
 * Reports the player as signed out and ignores requests to write a save, without running their
 * callback.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
class SocialManager : public engine::Component {
 public:
  bool IsSignedIn() const { return false; }
  void WriteSaveGame(const std::string&, model::Shared<model::Player>, engine::Callback<bool>) {}
};

}  // namespace game
