/*
 * Plays the heroes page by choosing a move from the player's record and carrying it out with taps.
 * `LookAfter` asks four methods in turn; each finds its first useful move that is affordable and
 * not refused, opens the page, taps through cards and buttons, and then reads the record again to
 * see whether anything changed. The taps' own results never count as success. A move that changed
 * nothing goes into `refused` under its printed name, which keeps the caller's loop from repeating
 * it until `Forget`.
 */
#include "drive/team_care.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "driver/driver.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "meta/main_menu.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/widgets/grid_view.h"

namespace drive {

using namespace game;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using model::Shared;

namespace {

// Seconds to wait around a tap, so that cards and popups have stopped moving before the next one.
constexpr float Settling = 0.6f;
/// What a point of health is worth beside one of attack or healing: a hero lives through about this many blows more.
constexpr float HealthPerPoint = 25;
constexpr float CritPerPoint = 0.01f;

/// How much a card adds to a fight, as a player reads it off the card's stats.
float Worth(const model::IAttributeContainer& card) {
  // Attack 100, no healing, health 500 and crit 0.05 make 100 + 20 + 5 = 125.
  return static_cast<float>(card.AttackPowerBase() + card.HealingPowerBase()) +
         static_cast<float>(card.HealthBase()) / HealthPerPoint + card.CritBase() / CritPerPoint;
}

bool Heals(const model::Hero& hero) { return hero.HealingPowerBase() > 0; }

model::Player& Record() { return *GameManager::Player(); }

std::vector<Shared<model::Hero>> Members() {
  std::vector<Shared<model::Hero>> members;
  // Slots without a hero are left out, so the list can be shorter than the team and its indices
  // are not slot numbers.
  for (const auto& slot : Record().Team->MemberHeroes) {
    if (slot->Hero()) members.push_back(slot->Hero());
  }
  return members;
}

/// The hero of each colour that the team should field: the strongest, but a healer where none would be.
std::vector<Shared<model::Hero>> BestTeam() {
  std::map<StoneColor, Shared<model::Hero>> best;
  for (const Shared<model::Hero>& hero : Record().Heroes) {
    // The first hero of a colour finds an empty place and fills it, so no entry stays null and the
    // check for healers below can dereference each one. Of equals, the first in the record stays.
    Shared<model::Hero>& place = best[hero->GetHunterColor()];
    if (!place || Worth(*hero) > Worth(*place)) place = hero;
  }
  // The healer that costs its colour the least.
  if (std::ranges::none_of(best, [](const auto& entry) { return Heals(*entry.second); })) {
    // What the team loses if this hero takes its colour's place. If one colour's best is worth 120
    // and its healer 100, the cost is 20; if another's are 90 and 80, it is 10, and that weaker
    // healer goes in. With no healer in the record the team stays as it was.
    const auto cost = [&](const Shared<model::Hero>& hero) {
      return Worth(*best[hero->GetHunterColor()]) - Worth(*hero);
    };
    Shared<model::Hero> healer;
    for (const Shared<model::Hero>& hero : Record().Heroes) {
      if (Heals(*hero) && (!healer || cost(hero) < cost(healer))) healer = hero;
    }
    if (healer) best[healer->GetHunterColor()] = healer;
  }
  std::vector<Shared<model::Hero>> team;
  for (const auto& entry : best) team.push_back(entry.second);
  return team;
}

/// Whether a tap on the page would reach the card: below the top bar and above the tabs.
bool InView(const Object& card) {
  constexpr float Top = 0.1f;
  constexpr float Bottom = 0.9f;
  // The card's centre as a share of the screen's height: on a screen 1000 high it must lie between
  // 100 and 900.
  const float y = driver::CenterOf(card).y / engine::Screen::Size().y;
  return driver::IsVisible(card) && driver::IsReachable(card) && y > Top && y < Bottom;
}

std::string NameOf(const auto& card) { return card.Definition() ? card.Definition()->fileName : "?"; }

/// Taps what the page shows next, once it has come. False when it never did.
bool TapWhenThere(std::string_view name) {
  constexpr float Patience = 3;
  if (!driver::StepUntil([&] { return driver::Find(name) && driver::IsReachable(*driver::Find(name)); }, Patience))
    return false;
  driver::Wait(Settling);
  // Looked up again, since it may have gone while settling. True therefore means that the target
  // came, not that the tap did its work; the callers check the record for that.
  if (const Ref<Object> target = driver::Find(name)) driver::TapOver(*target);
  driver::Wait(Settling);
  return true;
}

int IndexOf(const auto& list, const auto& element) {
  // An element that is not in the list gives the list's size, one past the last index.
  return static_cast<int>(std::ranges::find(list, element) - list.begin());
}

}  // namespace

bool TeamCare::LookAfter() {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  if (!menu || !driver::IsVisible(menu->Host()) || GameManager::PopupManager()->IsPopupOpen()) return false;
  // The order is the priority: the team is settled before gold is spent on it. The first success
  // ends the call, while a move tried in vain returns false and lets the next kind have its turn
  // at once.
  return ChooseTeam() || UpgradeTeam() || EquipItems() || UpgradeItems();
}

// The name holds the level for upgrades, so a refusal at level 3 does not block the same card at
// level 4.
bool TeamCare::Refused(const std::string& move) const { return refused.contains(move); }

bool TeamCare::Tried(const std::string& move, bool done) {
  if (!done) {
    refused.insert(move);
    std::printf("  tried in vain: %s\n", move.c_str());
  } else {
    // A line of what was done, for following a run.
    std::printf("  %s\n", move.c_str());
    std::fflush(stdout);
  }
  return done;
}

bool TeamCare::ChooseTeam() {
  const std::vector<Shared<model::Hero>> members = Members();
  for (const Shared<model::Hero>& hero : BestTeam()) {
    const std::string move = NameOf(*hero) + " joins the team";
    if (std::ranges::count(members, hero) > 0 || Refused(move)) continue;
    HeroMenu* page = OpenPage(false);
    // A popup counts as progress, so that the caller answers it and comes back; the move is not
    // marked as refused, for it was never tried. Without a popup the next kind of move gets its
    // chance.
    if (!page) return GameManager::PopupManager()->IsPopupOpen();
    // The index is looked up only now, with the page open, because the grid shows the unused
    // heroes by position. The taps depend on one another, and the first that fails ends the move.
    if (!TapCard(*page->heroCardGridView->ChildGridObjectForIndex(IndexOf(Record().UnusedHeroes(), hero))) ||
        !TapWhenThere("Use") || !TapCard(TeamCard(*page, hero->GetHunterColor())))
      return Tried(move, false);
    driver::Wait(1);
    // Reads the team afresh; `members` is a copy from before the taps.
    return Tried(move, std::ranges::count(Members(), hero) > 0);
  }
  return false;
}

bool TeamCare::UpgradeTeam() {
  std::vector<Shared<model::Hero>> members = Members();
  std::ranges::sort(members, std::greater{}, [](const auto& hero) { return Worth(*hero); });
  for (const Shared<model::Hero>& hero : members) {
    // Kept from before the purchase, to compare with afterwards.
    const int level = hero->Level;
    const std::string move = NameOf(*hero) + " rises from level " + std::to_string(level);
    if (!hero->CanBeLeveledUp() || Record().Gold < hero->RequiredGoldForNextLevel() || Refused(move)) continue;
    HeroMenu* page = OpenPage(false);
    if (!page) return GameManager::PopupManager()->IsPopupOpen();
    if (TapCard(TeamCard(*page, hero->GetHunterColor())) && TapWhenThere("Upgrade")) BuyLevels(*hero);
    return Tried(move, hero->Level > level);
  }
  return false;
}

bool TeamCare::EquipItems() {
  // The best items go to the strongest members; one that heals goes to a healer first. An item stays with the member
  // that holds it.
  std::vector<Shared<model::Item>> items = Record().Items;
  // Sorts a copy, so the record keeps its order. An item's position here is its rank, 0 for the
  // best, which the comparison below relies on.
  std::ranges::sort(items, std::greater{}, [](const auto& item) { return Worth(*item); });
  std::vector<Shared<model::HeroEquip>> slots = Record().Team->MemberHeroes;
  std::ranges::sort(slots, std::greater{}, [](const auto& slot) { return Worth(*slot); });
  for (std::size_t i = 0; i < std::min(items.size(), slots.size()); ++i) {
    const Shared<model::Item>& item = items[i];
    if (item->IsEquipped()) continue;
    // A member can take the item when it holds none or one of lower rank. For the item at rank 1,
    // a holder of rank 3 gives way and a holder of rank 0 keeps its own.
    const auto free = [&](const Shared<model::HeroEquip>& candidate) {
      const auto held = candidate->EquippedItem();
      return candidate->Hero() && (!held || IndexOf(items, held) > static_cast<int>(i));
    };
    // The slots are sorted by worth, so the first match is the strongest healer, or below the
    // strongest member of any kind.
    const auto healer = std::ranges::find_if(slots, [&](const auto& candidate) {
      return free(candidate) && Heals(*candidate->Hero()) && item->HealingPowerBase() > 0;
    });
    const auto any = std::ranges::find_if(slots, free);
    const Shared<model::HeroEquip> slot = healer != slots.end() ? *healer : any != slots.end() ? *any : nullptr;
    if (!slot) continue;
    const std::string move = NameOf(*slot->Hero()) + " takes the " + NameOf(*item);
    if (Refused(move)) continue;
    // Noted before the taps change the slot: the button that confirms has another name when an
    // item is replaced.
    const bool swap = slot->EquippedItem() != nullptr;
    HeroMenu* page = OpenPage(true);
    if (!page) return GameManager::PopupManager()->IsPopupOpen();
    if (TapCard(*page->itemCardGridView->ChildGridObjectForIndex(IndexOf(Record().UnusedItems(), item))) &&
        TapWhenThere("Equip") && TapCard(TeamCard(*page, slot->Hero()->GetHunterColor())))
      TapWhenThere(swap ? "SwapButton" : "EquipButton");
    driver::Wait(1);
    return Tried(move, slot->EquippedItem() == item);
  }
  return false;
}

bool TeamCare::UpgradeItems() {
  // Goes by the order of the slots; the first item that can rise and be paid for is the one tried.
  for (const Shared<model::HeroEquip>& slot : Record().Team->MemberHeroes) {
    const Shared<model::Item> item = slot->EquippedItem();
    if (!item) continue;
    const int level = item->Level;
    const std::string move = "the " + NameOf(*item) + " rises from level " + std::to_string(level);
    if (!item->CanBeLeveledUp() || Record().Gold < item->RequiredGoldForNextLevel() || Refused(move)) continue;
    HeroMenu* page = OpenPage(true);
    if (!page) return GameManager::PopupManager()->IsPopupOpen();
    if (TapCard(*page->itemCardGridView->ChildGridObjectForIndex(IndexOf(Record().UnusedItems(), item))) &&
        TapWhenThere("Upgrade"))
      BuyLevels(*item);
    return Tried(move, item->Level > level);
  }
  return false;
}

HeroMenu* TeamCare::OpenPage(bool items) {
  const Ref<TabBarController> tabs = GameManager::MainMenu()->TabBar();
  if (tabs->SelectedIndex() != Tab::Heroes) {
    driver::TapOver(tabs->tabBarMenu->GetTabBarButton(Tab::Heroes)->Host());
    driver::Wait(1);
  }
  // The menu may be busy with the map, or the page have a word to say first, on fusing items.
  if (tabs->SelectedIndex() != Tab::Heroes || GameManager::PopupManager()->IsPopupOpen()) return nullptr;
  const auto pages = GameManager::MainCanvas()->Host().GetAllInChildren<HeroMenu>();
  if (pages.empty()) throw driver::Stuck("the heroes page did not open");
  HeroMenu& page = *pages.front();
  // A selection left from a move that broke off would give the next tap on a card another meaning.
  if (page.cardSelector->HasSelection()) page.cardSelector->CancelSelection(false);
  // The page may still be scrolled as it was left.
  const Ref<Object> segment = driver::Find(items ? "Segments/ItemsTab" : "Segments/HeroesTab");
  if (!segment || !TapCard(*segment)) return nullptr;
  // Turning to the segment can itself bring up a popup, so this is asked once more.
  return GameManager::PopupManager()->IsPopupOpen() ? nullptr : &page;
}

Object& TeamCare::TeamCard(HeroMenu& page, StoneColor color) const {
  // The team's grid is indexed by the hero's place in the team, not by its colour.
  const int index = GameManager::PlayerManager()->IndexInTeamOfMemberHeroWithColor(color);
  const Ref<Object> card = page.teamCardGridView->ChildGridObjectForIndex(index);
  if (!card) throw driver::Stuck("the team has no card for a colour");
  return *card;
}

bool TeamCare::TapCard(const Object& card) const {
  constexpr int MostDrags = 12;
  const Vec2 middle = engine::Screen::Size() * 0.5f;
  // The view is checked before the count, so a card that the twelfth drag brings in is still
  // tapped.
  for (int drag = 0; !InView(card); ++drag) {
    if (drag == MostDrags) return false;
    const float towards = driver::CenterOf(card).y > middle.y ? -1 : 1;
    // A card below the middle is pulled up, one above it down, by at most 0.6 of half the screen.
    // On a screen 1000 high, a card at 100 asks for 400 and gets 300, from 500 to 800; the next
    // round does the rest.
    const float stroke = std::min(std::abs(driver::CenterOf(card).y - middle.y), middle.y * 0.6f);
    driver::Drag({middle, middle + Vec2(0, towards * stroke / 2), middle + Vec2(0, towards * stroke)});
    driver::Wait(1);
  }
  driver::Wait(Settling);
  driver::TapOver(card);
  driver::Wait(Settling);
  return true;
}

void TeamCare::BuyLevels(const model::IUpgradableCard& card) const {
  constexpr int MostLevels = 15;
  for (int level = 0; level < MostLevels; ++level) {
    // Level and gold are read anew each round, since every purchase changes both. The limit on
    // rounds ends the loop even when taps buy nothing.
    if (!card.CanBeLeveledUp() || Record().Gold < card.RequiredGoldForNextLevel()) return;
    // The details come in, or after a level bring the next one's button.
    const auto button = [] { return driver::Find("UpgradeButton"); };
    // Giving up is silent here; the caller sees from the level whether anything was bought.
    if (!driver::StepUntil([&] { return button() && driver::IsReachable(*button()); }, 3)) return;
    driver::Wait(Settling);
    driver::TapOver(*button());
    driver::Wait(1.5f);
  }
}

}  // namespace drive
