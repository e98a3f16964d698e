#pragma once

#include <functional>
#include <string>

namespace game {

/// The names of the scenes under content/scenes/.
namespace SceneNames {
inline constexpr char Preload[] = "LoadingPreload";
inline constexpr char Loading[] = "Loading";
inline constexpr char Game[] = "Game";
/// For developers; it is no part of the game's sequence.
inline constexpr char CharacterViewer[] = "CharacterViewer";
}  // namespace SceneNames

/// Starts the game, once the content is mounted and the data folder chosen; the caller then runs the frames. Throws
/// `std::runtime_error`, in words for the player, when the data folder cannot be written.
void Boot(const std::string& firstScene = SceneNames::Preload);
/// The same, for a tool that brings the first scene up in its own way.
void Boot(const std::function<void()>& loadFirstScene);

}  // namespace game
