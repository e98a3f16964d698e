#pragma once

/// The debug menu's longer changes to the player. The caller saves, and refreshes the screens.
namespace game::cheats {

// Levels and quests
void UnlockAllLevels();
/// Also pays out the keys of the quests.
void UnlockToLevel(int lastLevelID);
void CompleteIslandQuests();

// The tutorial
void CompleteAllTutorials();
void GrantTutorialHeroes();
/// Leaves the player with what the tutorial gives, and nothing else.
void SkipTutorial();

/// Swaps the team's yellow hero for another one, if there is one.
void SwitchYellowHero();

}  // namespace game::cheats
