/*
 * Builds the developer's menu once, in Awake, by copying entry templates under ContentView. A
 * running battle gets the gameplay cheats; otherwise the sections about the player and the device
 * are added. Saving and level entries wrap their action in a plain button, and amount entries wrap
 * theirs in an input field. Since presses come later, the actions look up the battle and the
 * player through GameManager at that time.
 */
#include "flow/debug/debug_menu_popover_content_view.h"

#include "battle/battle.h"
#include "board/board.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;

namespace {

constexpr float FastTimeScale = 3;
constexpr int HeartsWithoutExtras = 3;

void Caption(Object& entry, const std::string& text) {
  entry.SetName(text);
  entry.GetInChildren<Label>(Search::All)->SetText(text);
}

}  // namespace

ENGINE_COMPONENT(DebugMenuPopoverContentView);

void DebugMenuPopoverContentView::Bind(Fields& fields) {
  fields("ContentView", ContentView);
  fields("labelTemplate", labelTemplate);
  fields("buttonTemplate", buttonTemplate);
  fields("inputTemplate", inputTemplate);
}

void DebugMenuPopoverContentView::Awake() {
  Log::d("DebugMenuPopoverContentView => Awake");
  // Both must exist for the gameplay menu. The choice is made once and does not follow a level
  // that starts or ends later.
  GameManager::LevelState() && GameManager::Battle() ? DebugGameplay() : DebugMenu();
}

void DebugMenuPopoverContentView::AddLabelEntry(const std::string& text) {
  Caption(*labelTemplate.Instantiate(ContentView), text);
}

Ref<Button> DebugMenuPopoverContentView::AddButtonEntry(const std::string& text, Action action) {
  const auto button = buttonTemplate.Instantiate(ContentView);
  Caption(button->Host(), text);
  button->OnClick.Listen(this, std::move(action));
  return button;
}

void DebugMenuPopoverContentView::AddInputEntry(const std::string& labelText, const std::string& placeholder,
                                                TextKind contentType, TextAction action) {
  const auto entry = inputTemplate.Instantiate(ContentView);
  entry->SetName(labelText);
  // This child name and the two below must match those in the input template.
  entry->Find("EntryLabel")->Get<Label>()->SetText(labelText);
  const auto field = entry->Find("EntryInputField")->Get<TextField>();
  field->SetKind(contentType);
  field->Placeholder()->SetText(placeholder);
  // The text is read at the press, so the action gets what the field holds then, not what it held
  // when the entry was built.
  entry->Find("EntryButton")->Get<Button>()->OnClick.Listen(this, [field, action] { action(field->Text()); });
}

void DebugMenuPopoverContentView::AddAmountEntry(const std::string& labelText, const std::string& placeholder,
                                                 const std::string& logLine, std::function<void(int)> action) {
  AddInputEntry(labelText, placeholder, TextKind::Integer, [logLine, action](const std::string& text) {
    // "25" calls the action with 25 and "abc" calls it with 0; the log line follows in both cases.
    action(ParseInt(text).value_or(0));
    Log::d(logLine);
  });
}

void DebugMenuPopoverContentView::AddLevelEntry(const std::string& text, Action action) {
  // The menu may outlive its level (a cheat that ends it, a loss behind the popup), and then the
  // battle these entries reach is gone.
  AddButtonEntry(text, [action] {
    if (GameManager::Battle() && GameManager::Board() && GameManager::CurrentLevel()) action();
  });
}

void DebugMenuPopoverContentView::AddSavingEntry(const std::string& text, Action change) {
  AddButtonEntry(text, [change] {
    // The change must come first, or the save would hold the old values.
    change();
    GameManager::PlayerManager()->Save();
  });
}

void DebugMenuPopoverContentView::SaveAndReloadScene() {
  // Saving first puts the change on record before the running scene is thrown away.
  GameManager::PlayerManager()->Save();
  Scenes::Load(Scenes::ActiveName());
}

void DebugMenuPopoverContentView::DebugGameplay() {
  AddLabelEntry("==== Gameplay Options ====");
  // A plain button, as it needs no level. The speed stays tripled until the time scale is set
  // again.
  AddButtonEntry("FASTER! FASTER!", [] { Time::SetScale(FastTimeScale); });
  AddLevelEntry("Win", [this] {
    GameManager::Battle()->GameWon();
    popupView->Dismiss();
  });
  AddLevelEntry("Kill Enemy Wave", [] { GameManager::Battle()->ForceKillWave(); });
  AddLevelEntry("Lose", [] { GameManager::Battle()->GameLost(); });
  AddLevelEntry("No More Hearts", [] { GameManager::Battle()->SetEmptyLives(); });
  AddLevelEntry("No More Extra Hearts", [] {
    // The record's extra hearts are cleared first, then the running battle's maximum is reset to
    // 3.
    GameManager::Player()->ExtraHearts = 0;
    GameManager::Battle()->resetMaxHeartCount(HeartsWithoutExtras);
  });
  AddLevelEntry("Complete All Quests", [] {
    for (const auto& quest : GameManager::CurrentLevel()->Quests) quest->ForceComplete();
  });
  AddLevelEntry("Shuffle Board", [] {
    const Ref<Board> board = GameManager::Board();
    board->ShuffleTiles(board->Tiles());
  });
  AddButtonEntry("Switch Yellow Hero", &cheats::SwitchYellowHero);
  // Once TutsPlayed reaches the maximum there is nothing left to skip, so the entry is left out.
  if (GameManager::Player()->TutsPlayed < Config::MaxTutorialStep) {
    AddButtonEntry("Skip tutorial", [] {
      cheats::SkipTutorial();
      Scenes::Load(Scenes::ActiveName());
    });
  }
}

void DebugMenuPopoverContentView::DebugMenu() {
  AddEnergyEntries();
  AddUnlockingEntries();
  AddLogEntries();
  AddPlayLevelEntries();
  AddCurrencyEntries();
  AddWinStreakEntries();
  AddBoosterEntries();
  AddCardEntries();
  AddScrollEntries();
  AddAdEntries();
  AddPerformanceEntries();
  AddStoreEntries();
  AddConsentEntries();
  AddSaveFileEntries();
  AddCloudEntries();
  AddNotificationEntries();
  AddUptimeEntries();
  AddModifierEntries();
  AddPopupEntries();
  AddDailyLoginEntries();
  // Must follow AddDailyLoginEntries, which creates the buttons whose state is set here.
  UpdateSlotButtons();
}

}  // namespace game
