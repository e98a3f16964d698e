#pragma once

#include <functional>

#include "flow/boot.h"
#include "model/fwd.h"

namespace drive {

/// Changes the player before any screen has seen the record.
using Preparation = std::function<void(game::model::Player&)>;

/// Goes straight to the game scene with a grown-up player who has given every consent, owns the tutorial's three
/// heroes, has won no level and has seen every introduction. The loading screen, which starts the outside services,
/// runs only when it is named as the first scene.
void StartGame(const Preparation& prepare = {}, const std::string& firstScene = game::SceneNames::Game);

/// Gives the player of `StartGame` every level won with all its quests, every island open and each island's quests
/// done, and saves: the record of a player who has seen the whole world.
void FinishGame();

/// Starts a level without a transition, after `StartGame` if that has not run, and steps one frame.
void StartLevel(int id);

/// Steps until the battle's quests' reminder has come, spoken and gone: a still caught in between shows it empty or
/// fading. Throws `driver::Stuck` when it stays.
void AwaitQuestReminder();

}  // namespace drive
