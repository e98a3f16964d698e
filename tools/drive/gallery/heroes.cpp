#include "drive/gallery.h"
#include "drive/heroes_pose.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"

namespace {

using namespace game;
using model::Player;

/// Heroes beside the team, one of them new and one ready for its next level; and a few items.
void Collect(Player& /*player*/) {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (const auto& [hero, cards] : {std::pair{2, 1}, {5, 12}, {8, 3}, {11, 1}, {14, 1}}) {
    manager.AddHeroCard(GameManager::HeroWithID(hero), cards);
  }
  manager.Player()->Gold = 2500;
}

void CollectItems(Player& player) {
  Collect(player);
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (const auto& [item, cards] : {std::pair{3, 4}, {7, 1}, {12, 2}})
    manager.AddItemCard(GameManager::ItemWithID(item), cards);
  manager.EquipItemOnHeroEquip(manager.Player()->Items.front(), manager.Player()->Team->MemberHeroes.front());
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

model::Shared<model::Hero> Hero(int id) { return GameManager::PlayerManager()->HeroWithID(id); }

const drive::Pictures pictures{
    {"heroes-page", Page("Team")},
    {"heroes-undiscovered", Page("Heroes/Undiscovered")},
    {"heroes-collection", Page("Heroes/Columns")},
    {"heroes-mini-menu", Page("Heroes/Owned", "Sir Aldric")},
    {"heroes-team-mini-menu", Page("Team", "Iska")},
    {"heroes-pick",
     [] {
       Page("Heroes/Owned", "Sir Aldric")();
       driver::Tap("Use");
       driver::Wait(1);
     }},
    {"heroes-details", Popup([](HeroMenuPopupPresenter& popups, Player&) { popups.PresentHeroDetailsPopup(Hero(5)); })},
    {"heroes-details-top", Popup([](HeroMenuPopupPresenter& popups, Player&) {
       const auto hero = Hero(8);
       while (hero->HasNextLevel()) GameManager::PlayerManager()->LevelUpHeroNow(hero);
       popups.PresentHeroDetailsPopup(hero);
     })},
    {"heroes-team-details", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentHeroEquipDetailsPopup(player.Team->MemberHeroes.front());
     })},
    {"heroes-item-details",
     Popup([](HeroMenuPopupPresenter& popups, Player& player) { popups.PresentItemDetailsPopup(player.Items[1]); })},
    {"heroes-fuse-select",
     Popup([](HeroMenuPopupPresenter& popups, Player& player) { popups.PresentSelectFuseItemPopup(player.Items[1]); })},
    {"heroes-fuse-confirm", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentConfirmFusePopup(player.Items[1], player.Items[2]);
     })},
    {"heroes-equip", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentEquipItemPopup(player.Team->MemberHeroes[1], player.Items[1]);
     })},
    {"heroes-swap", Popup([](HeroMenuPopupPresenter& popups, Player& player) {
       popups.PresentSwapItemPopup(player.Team->MemberHeroes.front(), player.Items[2]);
     })},
};

}  // namespace
