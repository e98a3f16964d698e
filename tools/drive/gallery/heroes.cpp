#include <algorithm>

#include "drive/gallery.h"
#include "drive/heroes_pose.h"
#include "driver/driver.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/text/string_extensions.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "meta/main_menu.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/level.h"
#include "model/monster.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "ui/popups/contents/select_fuse_item_popup_content_view.h"
#include "ui/popups/popup_view.h"
#include "ui/tab_bar/tab.h"
#include "ui/widgets/grid_view.h"

namespace {

using namespace game;
using model::Player;

/// The hero just found, whose card alone still says so: a player has opened every card found before.
constexpr int NewHero = 2;
/// The item just found.
constexpr int NewItem = 12;

/// Every card but the one just found has been opened.
void SeeAllButTheLatest(Player& player) {
  for (const auto& hero : player.Heroes) hero->New = hero->HeroIdentifier == NewHero;
  for (const auto& item : player.Items) item->New = item->ItemIdentifier == NewItem;
}

/// Heroes beside the team, one of them new and one ready for its next level; and a few items.
void Collect(Player& player) {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (const auto& [hero, cards] : {std::pair{2, 1}, {5, 12}, {8, 3}, {11, 1}, {14, 1}}) {
    manager.AddHeroCard(GameManager::HeroWithID(hero), cards);
  }
  SeeAllButTheLatest(player);
  player.Gold = 2500;
}

void CollectItems(Player& player) {
  Collect(player);
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (const auto& [item, cards] : {std::pair{3, 4}, {7, 1}, {12, 5}})
    manager.AddItemCard(GameManager::ItemWithID(item), cards);
  SeeAllButTheLatest(player);
  manager.EquipItemOnHeroEquip(player.Items.front(), player.Team->MemberHeroes.front());
}

/// The heroes page on its items, scrolled to those the player owns.
void OpenOwnedItems() {
  drive::OpenHeroes(CollectItems);
  driver::Tap("ItemsTab");
  driver::Wait(1);
  drive::ScrollHeroesTo("Items/Owned");
  driver::Wait(1);
}

/// The page at the object at `path`, and then what a tap on `cell` opens.
drive::Pose Page(const char* path, const char* cell = nullptr, drive::Preparation prepare = Collect) {
  return [=] {
    drive::OpenHeroes(prepare);
    drive::ScrollHeroesTo(path);
    if (cell) driver::Tap(cell);
    driver::Wait(1);
  };
}

/// A popup of the page.
drive::Pose Popup(std::function<void(HeroMenuPopupPresenter&, Player&)> present,
                  drive::Preparation prepare = CollectItems) {
  return [=] {
    HeroMenu& page = drive::OpenHeroes(prepare);
    present(*page.popupPresenter, *GameManager::Player());
    driver::Wait(1);
  };
}

/// The monster log, with the first dragons defeated; and then what a tap on `cell` opens, or the list scrolled by
/// `scroll` notches of the wheel.
drive::Pose Log(int defeated, const char* cell = nullptr, float scroll = 0) {
  return [=] {
    drive::StartGame([=](Player& player) {
      for (int island = 0; island < defeated; ++island) {
        const auto dragon = model::Make<model::Monster>(GameManager::MonsterWithID(Config::FirstDragonID + island));
        dragon->New = island == defeated - 1;
        player.SetMonsterDefeated(dragon, engine::DateTime(2026, 2, 10 + island, 18, 30, 0, engine::DateKind::Utc),
                                  (island + 1) * 8);
      }
      const auto boss = model::Make<model::Level>();
      boss->ID = defeated * Config::NumLevelPerIsland;
      boss->Won = true;
      if (defeated > 0) {
        player.Progress[boss->ID] = boss;
        player.Island = defeated;
      }
      player.CreateNextMonsters();
    });
    GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
    driver::Wait(1);
    driver::Tap("LogTab");
    if (cell) driver::Tap(cell);
    if (scroll != 0) driver::Wheel({270, 600}, scroll);
    driver::Wait(1);
  };
}

model::Shared<model::Hero> Hero(int id) { return GameManager::PlayerManager()->HeroWithID(id); }

/// A level up paid with the cards it takes, as a player's is.
void LevelUp(const model::Shared<model::Hero>& hero) {
  hero->CollectedCards = std::max(hero->CollectedCards, hero->RequiredCardsForNextLevel());
  GameManager::PlayerManager()->LevelUpHeroNow(hero);
}

void LevelUp(const model::Shared<model::Item>& item) {
  item->CollectedCards = std::max(item->CollectedCards, item->RequiredCardsForNextLevel());
  GameManager::PlayerManager()->LevelUpItemNow(item);
}

/// The longest numbers that a stats box shows: the chance of the luckiest hero one level short of its last, with the
/// wolf fang's at the same level, the health of the sturdiest at its last, and a fine crown.
void CollectLongest(Player& player) {
  Collect(player);
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const auto nyx = manager.AddHeroCard(GameManager::HeroWithID(15), 1);
  while (nyx->Level < 14) LevelUp(nyx);
  const auto aldric = Hero(5);
  while (aldric->HasNextLevel()) LevelUp(aldric);
  const auto fang = manager.AddItemCard(GameManager::ItemWithID(8), 1);
  while (fang->Level < 14) LevelUp(fang);
  manager.AddItemCard(GameManager::ItemWithID(24), 1);
  const auto slot = player.Team->MemberHeroes.at(manager.IndexInTeamOfMemberHeroWithColor(nyx->GetHunterColor()));
  manager.UseHeroOnHeroEquip(nyx, slot, false);
  manager.EquipItemOnHeroEquip(fang, slot);
  SeeAllButTheLatest(player);
}

/// The team slot that holds a hero of that hero's colour.
int SlotIndexFor(int hero) {
  return GameManager::PlayerManager()->IndexInTeamOfMemberHeroWithColor(Hero(hero)->GetHunterColor());
}

/// The menu over the team card at `index`, or over the one that `slot` gives once the game runs.
drive::Pose TeamMenu(int index, drive::Preparation prepare = Collect, std::function<int()> slot = {}) {
  return [=] {
    HeroMenu& page = drive::OpenHeroes(prepare);
    drive::ScrollHeroesTo("Team");
    driver::Wait(0.6f);
    driver::TapOver(*page.teamCardGridView->ChildGridObjectForIndex(slot ? slot() : index));
    driver::Wait(1);
  };
}

/// One for each of the five colours.
constexpr int TeamSlots = 5;

std::vector<std::pair<std::string, drive::Pose>> TeamMenus() {
  std::vector<std::pair<std::string, drive::Pose>> menus;
  for (int index = 0; index < TeamSlots; ++index) {
    menus.emplace_back("heroes-team-mini-menu-" + drive::Numbered(index + 1), TeamMenu(index));
  }
  return menus;
}

const drive::Pictures teamMenus{TeamMenus()};

const drive::Pictures pictures{
    {"heroes-log", Log(3)},
    {"heroes-log-empty", Log(0)},
    {"heroes-log-scrolled", Log(8, nullptr, -3)},
    {"heroes-log-details", Log(2, "DefeatedMonsterCard")},
    {"heroes-page", Page("Team")},
    {"heroes-undiscovered", Page("Heroes/Undiscovered")},
    {"heroes-collection", Page("Heroes/Columns")},
    {"heroes-items", OpenOwnedItems},
    {"heroes-mini-menu", Page("Heroes/Owned", "Sir Aldric")},
    // An item with a single gain, whose stats box holds only it
    {"heroes-item-mini-menu",
     [] {
       OpenOwnedItems();
       driver::Tap("Herbalist's Notes");
       driver::Wait(1);
     }},
    {"heroes-team-mini-menu", Page("Team", "Iska")},
    {"heroes-pick",
     [] {
       Page("Heroes/Owned", "Sir Aldric")();
       driver::Tap(StringExtensions::LocalizedString("use"));
       driver::Wait(1);
     }},
    {"heroes-details", Popup([](HeroMenuPopupPresenter& popups, Player&) { popups.PresentHeroDetailsPopup(Hero(5)); })},
    {"heroes-details-upgraded", Popup([](HeroMenuPopupPresenter& popups, Player&) {
       popups.PresentHeroDetailsPopup(Hero(5));
       driver::Tap("UpgradeButton");
       driver::Wait(0.4f);
     })},
    {"heroes-details-evolved", Popup([](HeroMenuPopupPresenter& popups, Player&) {
       const auto hero = Hero(11);
       for (int level = 1; level < 6; ++level) LevelUp(hero);
       popups.PresentHeroDetailsPopup(hero);
     })},
    {"heroes-details-top", Popup([](HeroMenuPopupPresenter& popups, Player&) {
       const auto hero = Hero(8);
       while (hero->HasNextLevel()) LevelUp(hero);
       popups.PresentHeroDetailsPopup(hero);
     })},
    {"heroes-team-details", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentHeroEquipDetailsPopup(player.Team->MemberHeroes.front());
     })},
    {"heroes-team-details-risen", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       // The longest name, and a chance with two decimals once it has risen
       model::PlayerManager& manager = *GameManager::PlayerManager();
       const auto charm = manager.AddItemCard(GameManager::ItemWithID(8), 1);
       LevelUp(charm);
       manager.EquipItemOnHeroEquip(charm, player.Team->MemberHeroes[1]);
       popups.PresentHeroEquipDetailsPopup(player.Team->MemberHeroes[1]);
     })},
    {"heroes-details-longest",
     Popup([](HeroMenuPopupPresenter& popups, Player&) { popups.PresentHeroDetailsPopup(Hero(5)); }, CollectLongest)},
    {"heroes-team-details-longest",
     Popup([](HeroMenuPopupPresenter& popups,
              Player& player) { popups.PresentHeroEquipDetailsPopup(player.Team->MemberHeroes.at(SlotIndexFor(15))); },
           CollectLongest)},
    {"heroes-team-mini-menu-longest", TeamMenu(0, CollectLongest, [] { return SlotIndexFor(15); })},
    {"heroes-item-details-longest",
     Popup([](HeroMenuPopupPresenter& popups, Player& player) { popups.PresentItemDetailsPopup(player.Items.front()); },
           CollectLongest)},
    {"heroes-item-details",
     Popup([](HeroMenuPopupPresenter& popups, Player& player) { popups.PresentItemDetailsPopup(player.Items[1]); })},
    // Only an item that can be fused opens the choice, and only one that rises can receive it: the shield's cards go
    // to the herbalist's notes.
    {"heroes-fuse-select",
     Popup([](HeroMenuPopupPresenter& popups, Player& player) { popups.PresentSelectFuseItemPopup(player.Items[2]); })},
    {"heroes-fuse-select-picked", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       const auto popup = popups.PresentSelectFuseItemPopup(player.Items[2]);
       driver::Wait(0.5f);
       const auto content = popup->ContentView->Get<SelectFuseItemPopupContentView>();
       content->GridObjectWasSelectedAtIndex(0, *content->gridView);
     })},
    {"heroes-fuse-confirm", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentConfirmFusePopup(player.Items[2], player.Items[1]);
     })},
    {"heroes-equip", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentEquipItemPopup(player.Team->MemberHeroes[1], player.Items[1]);
     })},
    {"heroes-swap", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentSwapItemPopup(player.Team->MemberHeroes.front(), player.Items[2]);
     })},
};

}  // namespace
