/*
 * Fills the half of the developer's menu that edits the player's record: energy, unlocked content,
 * currencies, boosters, cards, offers and daily gifts. The section methods run while the menu is
 * built and give each entry a function that runs later, when its button is pressed. Those
 * functions reach the record through Rules() and Player(), and some then ask a page to redraw. The
 * daily login section also keeps its slot buttons, so that their state can be set again after a
 * gift is opened.
 */
#include "battle/boosters/booster_manager.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "flow/debug/cheats.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/game_manager.h"
#include "foundation/content/definitions.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/quests/quest_area_menu.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "store/page/card_packs_view.h"
#include "store/page/store_view.h"
#include "ui/popups/popup_view.h"

namespace game {

using engine::Format;
using engine::ParseInt;
using engine::TextKind;

namespace {

constexpr int KeysToAdd = 10;
// Must agree with the entry's text "Get 2 Minute Offer": 120 seconds are 2 minutes.
constexpr int ShortOfferSeconds = 120;

// Each row becomes one input entry. The name goes into the label and the log line, and the type
// finds the booster's definition, so a new row needs no other code here.
constexpr std::pair<const char*, StoneType> Boosters[] = {{"MegaGem", StoneType::BoosterMegaGem},
                                                          {"EarthquakeGem", StoneType::BoosterEarthquakeGem},
                                                          {"DoubleRocket", StoneType::BoosterDoubleRocket}};

// Asked anew at each call, because a rebuilt record brings a player manager of its own and an
// entry may be pressed long after the menu was built.
model::PlayerManager& Rules() { return *GameManager::PlayerManager(); }
model::Player& Player() { return *GameManager::Player(); }

// An empty result means the text was no number and has been logged, so the caller can stop instead
// of acting on level 0.
std::optional<int> ParseOrComplain(const std::string& text) {
  const auto number = ParseInt(text);
  if (!number) Log::e("Error: Parsing '%@'", text);
  return number;
}

/// The menu's pages are inactive while another one shows.
template <class T>
engine::Ref<T> FindInMenu() {
  return GameManager::MainCanvas()->Host().GetInChildren<T>(engine::Search::All);
}

void ClaimFreePouch() {
  model::FreePouch& pouch = *Player().FreePouch;
  // The test comes before Claim(), so a pouch that is still waiting stays unclaimed and only its
  // remaining seconds are logged.
  if (!pouch.CanBeOpened()) return Log::d("Unlocking in %d", pouch.SecondsTillOpening());
  Rules().OpenChest(GameManager::ChestWithID(pouch.Claim()));
}

void RefreshCardPacks() {
  // The reset comes first, so that the reloads below follow the new packs. The two views are
  // looked up separately, as either can be absent, and the introduction plays after the reload.
  Rules().ResetCardPacks();
  if (const auto page = FindInMenu<StoreView>()) page->ReloadCardPacks();
  const auto packs = FindInMenu<CardPacksView>();
  if (!packs) return;
  packs->ReloadData();
  packs->AnimateCardsIntroduction();
}

}  // namespace

void DebugMenuPopoverContentView::AddEnergyEntries() {
  AddLabelEntry("==== Energy ====");
  AddButtonEntry("Refresh Energy", [] { Rules().RefundAllEnergy(); });
  AddButtonEntry("Subtract 1 Energy", [] { Rules().SubtractEnergy(1); });
  AddButtonEntry("Infinite Energy", [] { Rules().StartInfiniteEnergy(Config::SecondsEnergyInfinite); });
  // The "1" is only a hint in the field. Typing 3 takes 3 energy and updates the main menu, while
  // text that is no number changes nothing.
  AddInputEntry("Subtract Energy", "1", TextKind::Integer, [](const std::string& text) {
    const auto amount = ParseInt(text);
    if (!amount) return;
    Rules().SubtractEnergy(*amount);
    GameManager::MainMenu()->UpdateEnergy();
  });
}

void DebugMenuPopoverContentView::AddUnlockingEntries() {
  AddLabelEntry("==== Unlocking ====");
  AddButtonEntry("Unlock all levels", [] {
    cheats::UnlockAllLevels();
    SaveAndReloadScene();
  });
  AddInputEntry("Unlock to level", "1", TextKind::Integer, [](const std::string& text) {
    const auto level = ParseOrComplain(text);
    if (!level) return;
    cheats::UnlockToLevel(*level);
    SaveAndReloadScene();
  });
  AddSavingEntry("Complete all log screen quests", [] {
    cheats::CompleteIslandQuests();
    if (const auto page = FindInMenu<QuestAreaMenu>()) page->UpdateView();
  });
  AddButtonEntry("Unlock Heroes", [] { GameManager::Model()->UnlockAllHeroes(); });
  AddButtonEntry("Unlock Items", [] { GameManager::Model()->UnlockAllItems(); });
}

void DebugMenuPopoverContentView::AddPlayLevelEntries() {
  AddLabelEntry("==== Play Level ====");
  // The text must be a number, and that number a known level. The popup closes only after a start,
  // so a mistyped ID leaves the menu open for another try.
  AddInputEntry("Level:", "Level ID", TextKind::Integer, [this](const std::string& text) {
    const auto id = ParseOrComplain(text);
    if (!id) return;
    // Starting a level that is not in the table would build a battle from nothing.
    if (!GameManager::GetLevel(*id)) return Log::e("Error: There is no level %d", *id);
    GameManager::StartLevel(*id, true);
    popupView->Dismiss();
  });
}

void DebugMenuPopoverContentView::AddCurrencyEntries() {
  AddLabelEntry("==== GOLD ====");
  AddAmountEntry("Add gold:", "Gold amount", "Debug -> Add Gold", [](int amount) { Rules().AddGold(amount); });
  // The balance is read when the button is pressed, not when the menu is built: with 250 gold at
  // that moment, 250 is subtracted.
  AddButtonEntry("<color=red>Remove all gold</color>", [] { Rules().SubtractGold(Player().Gold); });
  AddLabelEntry("\n==== DIAMONDS ====");
  AddAmountEntry("Add diamonds:", "Diamond amount", "Debug -> Add Diamonds",
                 [](int amount) { Rules().AddDiamonds(amount); });
  AddLabelEntry("==== XP ====");
  AddAmountEntry("Add XP:", "XP amount", "Debug -> Add XP",
                 [](int amount) { Rules().GiveTeamExperienceLevelByLevel(amount); });
  AddButtonEntry("Add 10 Keys", [] { Rules().AddKeys(KeysToAdd); });
  AddButtonEntry("<color=red>Remove all diamonds</color>", [] { Rules().SubtractDiamonds(Player().Diamonds); });
}

void DebugMenuPopoverContentView::AddWinStreakEntries() {
  AddLabelEntry("\n==== WIN STREAK ====");
  const auto setLevel = [](const std::string& text) {
    // Text that is no number falls back to the current level, so the streak is set to the value it
    // already has.
    Rules().DebugSetWinStreakLevel(ParseInt(text).value_or(Rules().WinStreakLevel()));
    if (const auto page = FindInMenu<MapMenu>()) page->RefreshWinStreak();
    Log::d("Debug -> Set Win Streak Level");
  };
  AddInputEntry(Format("Level (0-{0}):", Config::WinStreakMaxLevel), engine::ToText(Rules().WinStreakLevel()),
                TextKind::Integer, setLevel);
  AddButtonEntry("Win Streak Expiration", [] {
    Rules().DebugWinStreakExpiration();
    Log::d("Debug -> Win Streak Expiration");
  });
}

void DebugMenuPopoverContentView::AddBoosterEntries() {
  AddLabelEntry("\n==== BOOSTERS ====");
  // Each function keeps its own copy of the type, as it runs long after the loop. The first row
  // gives the label "Add MegaGem:" and the log line "Debug -> Add Booster MegaGem".
  for (const auto& [name, type] : Boosters) {
    AddAmountEntry(
        Format("Add {0}:", name), "Booster amount", Format("Debug -> Add Booster {0}", name),
        [type](int amount) { Rules().AddBooster(GameManager::BoosterManager()->GetBoosterDefinition(type), amount); });
  }
  AddButtonEntry("<color=red>Remove all boosters</color>", [] { Rules().ResetBoosters(); });
}

void DebugMenuPopoverContentView::AddCardEntries() {
  AddLabelEntry("\n==== HEROES ====");
  // The typed number is an ID here, not an amount, and one press adds one card. An ID without a
  // hero adds nothing, though AddAmountEntry still writes its log line.
  AddAmountEntry("Add hero card:", "Hero ID", "Debug -> Add Hero", [](int id) {
    if (const auto hero = GameManager::HeroWithID(id)) Rules().AddHeroCard(hero, 1);
  });
  AddLabelEntry("\n==== ITEMS ====");
  AddAmountEntry("Add item card:", "Item ID", "Debug -> Add Item", [](int id) {
    if (const auto item = GameManager::ItemWithID(id)) Rules().AddItemCard(item, 1);
  });
  AddLabelEntry("\n==== CHESTS ====");
  AddAmountEntry("Add chest:", "Chest ID", "Debug -> Add Chests", [](int id) {
    if (const auto chest = GameManager::ChestWithID(id)) Rules().OpenChestNow(chest);
  });
}

void DebugMenuPopoverContentView::AddStoreEntries() {
  AddLabelEntry("==== Store Offer ====");
  AddSavingEntry("Get 2 Minute Offer",
                 [] { Rules().GiveSpecialOffer(ShortOfferSeconds, model::StoreOfferReason::TeamExperience, 1); });
  AddButtonEntry("Refresh Free Pouch", [] { Player().FreePouch->openTime = GameManager::CurrentUTCTime(); });
  AddButtonEntry("Claim Free Pouch", &ClaimFreePouch);
  AddButtonEntry("Refresh Card Packs", &RefreshCardPacks);
}

void DebugMenuPopoverContentView::AddModifierEntries() {
  AddLabelEntry("==== Modifier ====");
  AddSavingEntry("Reset Modifier", [] { Player().DamageModifier = 1; });
}

void DebugMenuPopoverContentView::AddDailyLoginEntries() {
  AddLabelEntry("==== Daily Login ====");
  // Decided while the menu is built, so the entry stays after a press until the menu is built
  // again.
  if (!GameManager::Tutorial()->DailyLoginIntroduced()) {
    AddSavingEntry("Show", [] {
      GameManager::Tutorial()->SetDailyLoginIntroduced();
      if (const auto page = FindInMenu<MapMenu>()) page->RefreshDailyLogin();
    });
  }
  AddSavingEntry("Reset", [] { Player().DailyLogin->Reset(/*allRewardsCollected=*/false); });
  AddButtonEntry("Status", [this] { UpdateSlotButtons(); });
  // Only the date moves here. The slot buttons keep their state until "Status" is pressed or a
  // gift is opened.
  AddSavingEntry("Unlock Next", [] { Player().DailyLogin->NextGiftDate = GameManager::CurrentUTCTime(); });
  // Buttons are stored in slot order, so slotButtons[i] belongs to gift i, which UpdateSlotButtons
  // relies on. Gifts count from 0 and labels from 1: gift 0 reads "Slot 1".
  for (int slot = 0; slot < model::DailyLogin::NumGifts; ++slot) {
    slotButtons.push_back(AddButtonEntry(Format("Slot {0}", slot + 1), [this, slot] { OpenGift(slot); }));
  }
}

void DebugMenuPopoverContentView::UpdateSlotButtons() {
  model::DailyLogin& login = *Player().DailyLogin;
  for (int slot = 0; slot < std::ssize(slotButtons); ++slot) {
    // Only a closed box can take the next gift: an opened one would only hand its gift out again.
    slotButtons[slot]->SetInteractable(login.CanBeOpened() && !login.IsGiftOpen(slot));
  }
  Log::d("CanBeOpened? %@", login.CanBeOpened());
  Log::d("SecondsTillOpening? %@", login.SecondsTillOpening());
  Log::d("Countdown? %@", Utils::FormatCountdownTime(login.SecondsTillOpening()));
  Log::d("TeethCollected? %@", login.TeethCollected);
  for (int slot = 0; slot < std::ssize(login.Slots); ++slot) Log::d("Slots[%@] = %@", slot, int{login.Slots.at(slot)});
}

void DebugMenuPopoverContentView::OpenGift(int slot) {
  Player().DailyLogin->OpenNextGift(slot);
  UpdateSlotButtons();
}

}  // namespace game
