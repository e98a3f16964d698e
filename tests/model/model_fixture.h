/*
 * Runs the game's model without screens for the tests. ModelTest starts a game through Restart,
 * which also takes `player` and `manager` from the new run, while Saved reads the files back to
 * show what was written. Popups and Hear note what would have been shown and which events were
 * raised, so that tests can compare plain lists of names.
 */
#pragma once

#include "engine/core/clock.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "model/screens.h"
#include "platform/folders.h"
#include "support/support.h"

namespace game::model {

using testing::ElementsAre;
using testing::IsEmpty;

inline platform::Bytes Sample(const char* name) { return platform::ReadBytes(platform::Path(FIXTURES) / name); }
inline platform::Path DataFile(const std::string& name) { return platform::DataFolder() / name; }
inline void Pass(double seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

/// Stands in for the popups, and keeps the last one's callback.
struct Popups : IRewardPopups, engine::Tracked {
  // The registration happens while the fixture is constructed, so it is in place before SetUp
  // starts the first game.
  Popups() { Screens::popups = {this, *this}; }

  void SetWillOpenPopup(bool willOpen) override { willOpenPopup = willOpen; }
  void ShowOpenChest(Shared<const ChestDefinition> chest, const ChestOpenResult&, bool, bool,
                     engine::Callback<> dismissed) override {
    Show("chest " + std::to_string(chest->identifier), dismissed);
  }
  void ShowHeroLevelUp(Shared<Hero>, int, engine::Callback<> dismissed) override { Show("hero level", dismissed); }
  void ShowItemLevelUp(Shared<Item>, int) override { Show("item level", {}); }
  void ShowHeroDiscovered(Shared<Hero>, engine::Callback<> dismissed) override { Show("new hero", dismissed); }
  void Show(const std::string& name, engine::Callback<> dismissed) {
    shown.push_back(name);
    // The callback is only kept: it runs when a test calls it. Each popup replaces the one before,
    // and an item's level up leaves it empty.
    dismiss = std::move(dismissed);
  }

  std::vector<std::string> shown;
  engine::Callback<> dismiss;
  bool willOpenPopup = false;
};

/// A game without screens, started on an empty data folder.
class ModelTest : public testing::Test, public engine::Tracked {
 protected:
  void SetUp() override {
    engine::SetLogEcho(false);
    Restart();
    // The sample files have played on the second island.
    for (const int id : {9, 10}) GameManager::GameState().levels.emplace(id, Make<LevelInfo>(LevelWithID(id)));
  }

  /// Ends the run, and starts the next from the files.
  void Restart() {
    // The old run has to end before EnsureExists is called, or there would be no new one. Pointers
    // that a test took earlier still refer to the old run and must be fetched again.
    if (GameManager::Get()) GameManager::Get()->Host().DestroyImmediately();
    GameManager::EnsureExists();
    player = GameManager::Player();
    manager = GameManager::PlayerManager();
  }

  static Shared<Player> Saved(const std::string& name = "player.sav") {
    // Decodes the file anew on each call, so changes made only in memory do not show.
    return PlayerFile::Decode(platform::ReadBytes(DataFile(name)));
  }
  static LevelInfo LevelWithID(int id) { return {.levelID = id}; }
  void Win(int id) { manager->GetLevelOrNew(LevelWithID(id), false)->Won = true; }
  Shared<Hero> GiveHero(int id, int cards = 1) { return manager->AddHeroCard(GameManager::HeroWithID(id), cards); }
  Shared<Item> GiveItem(int id, int cards = 1) { return manager->AddItemCard(GameManager::ItemWithID(id), cards); }

  /// Notes each raise in `heard`.
  void Hear(auto& event, const char* name) {
    event.Listen(this, [this, name] { heard.push_back(name); });
  }

  Shared<Player> player;
  Shared<PlayerManager> manager;
  Popups popups;
  std::vector<std::string> heard;
};

}  // namespace game::model
