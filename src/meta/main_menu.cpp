/*
 * Runs the main menu: the tabbed pages, the top bar with its currencies, level and energy, and the
 * popups opened from them. Awake wires the tabs and buttons, Start subscribes to the player's
 * changes and fills the labels, and each enable picks the opening page and refreshes the energy
 * display. Update then keeps the countdown and the quest page's mining current and reads the keys.
 * Player subscriptions last until the menu is destroyed, while those for popups and the fusing
 * help are dropped on every disable, so a handler may run while the menu is hidden.
 */
#include "meta/main_menu.h"

#include <algorithm>

#include "effects/anim/anim_util.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "flow/boot.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/map/map_menu.h"
#include "meta/quests/quest_area_menu.h"
#include "model/analytics.h"
#include "model/item.h"
#include "model/model.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "platform/build_info.h"
#include "services/appservices/app_services_manager.h"
#include "store/page/store_view.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/popups/settings_popup_content_view.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;
using namespace engine::tween;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

/// The tutorial steps after which the heroes' page opens first, counted after the tutorial's levels.
constexpr int FirstHeroesStep = 4;
constexpr int LastHeroesStep = 5;
constexpr Color InfiniteEnergyColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float EnergyPulse = 0.1f;
constexpr float EnergyPulseDelay = 0.25f;
/// Between selecting the store and scrolling it.
constexpr float StoreScrollDelay = 0.1f;
/// How far below the top bar's buttons their hint boxes hang, in multiples of the screen's aspect.
constexpr float CurrencyHintDrop = 1.5f;
// Moves the level hint both left and down, in multiples of the screen's aspect: at an aspect of 2
// the shift is 1.5 each way.
constexpr float LevelHintShift = 0.75f;
constexpr float LevelHintWidth = 150;
constexpr float LevelHintPointerNudge = 30;
constexpr float DeveloperButtonScale = 0.75f;
/// More levels than this, or more items than heroes, and fusing is worth a word.
constexpr int FuseHelpLevels = 99;

// Dereferences without a check, so the player manager must exist before the menu uses it.
model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

// Gives null when there is no store page. Callers look it up anew for each use instead of keeping
// the pointer.
StoreView* StorePage() {
  const Ref<StoreView> store = StoreView::Find();
  return store ? store.Get() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(MainMenu);

void MainMenu::Bind(Fields& fields) {
  fields("MenuList", MenuList);
  fields("TabBarController", tabBarController);
  fields("TopMenuCanvasGroup", TopMenuCanvasGroup);
  fields("SettingsButton", SettingsButton);
  fields("DiamondsButton", DiamondsButton);
  fields("DiamondsAddButton", DiamondsAddButton);
  fields("DiamondAmountIcon", DiamondAmountIcon);
  fields("DiamondAmountLabel", DiamondAmountLabel);
  fields("GoldButton", GoldButton);
  fields("GoldAddButton", GoldAddButton);
  fields("GoldAmountIcon", GoldAmountIcon);
  fields("GoldAmountLabel", GoldAmountLabel);
  fields("ExperienceButton", ExperienceButton);
  fields("ExperienceIcon", ExperienceIcon);
  fields("LevelLabel", LevelLabel);
  fields("EnergyButton", EnergyButton);
  fields("EnergyAmountIcon", EnergyAmountIcon);
  fields("EnergyAmountLabel", EnergyAmountLabel);
  fields("EnergyTimerLabel", EnergyTimerLabel);
  fields("EnergyTimerBackground", EnergyTimerBackground);
  fields("PopupViewPrefab", PopupViewPrefab);
  fields("PaperPopupViewPrefab", PaperPopupViewPrefab);
  fields("SettingsPopupContentViewPrefab", SettingsPopupContentViewPrefab);
  fields("DebugMenuPopoverContentViewPrefab", DebugMenuPopoverContentViewPrefab);
  fields("TitlePopupButtonPrefab", TitlePopupButtonPrefab);
  fields("FlyingResourcePrefab", FlyingResourcePrefab);
}

// Life

void MainMenu::Awake() {
  // A page's place in MenuList becomes its tab index, so reordering the list changes which page
  // the Tab constants reach.
  for (int index = 0; index < std::ssize(MenuList); ++index) tabBarController->AddMenu(MenuList[index], index);
  graphicRaycaster = Host().GetInParents<Raycaster>();
  canvas = Host().GetInParents<Canvas>();
  SettingsButton->OnClick.Listen(this, &MainMenu::SettingsButtonWasSelected);
  DiamondsButton->OnClick.Listen(this, &MainMenu::DiamondsButtonWasSelected);
  DiamondsAddButton->OnClick.Listen(this, &MainMenu::AddDiamondsButtonWasSelected);
  GoldButton->OnClick.Listen(this, &MainMenu::GoldButtonWasSelected);
  GoldAddButton->OnClick.Listen(this, &MainMenu::AddGoldButtonWasSelected);
  ExperienceButton->OnClick.Listen(this, &MainMenu::ExperienceButtonSelected);
  EnergyButton->OnClick.Listen(this, &MainMenu::EnergyButtonWasSelected);
  // Built once and left paused; UpdateEnergy plays it while energy is infinite and pauses it
  // otherwise. It repeats without end, so nothing else stops it.
  m_EnergyPulsateSeq = AnimUtil::Pulsate(EnergyAmountLabel, EnergyPulse, Endless).SetDelay(EnergyPulseDelay).Pause();
}

void MainMenu::Start() {
  model::PlayerManager& manager = Manager();
  playerEvents += manager.OnDiamondAmountChanged.Add(this, &MainMenu::OnDiamondAmountChanged);
  playerEvents += manager.OnGoldAmountChanged.Add(this, &MainMenu::OnGoldAmountChanged);
  playerEvents += manager.OnCardsAmountChanged.Add(this, &MainMenu::OnCardsAmountChanged);
  playerEvents += manager.OnTeamExperienceChanged.Add(this, &MainMenu::TeamXPChanged);
  playerEvents += manager.OnEnergyChanged.Add(this, &MainMenu::EnergyChanged);
  const model::Player& player = *GameManager::Player();
  // The events above report changes only, so the labels are filled once by hand with the present
  // amounts.
  GoldAmountLabel->SetText(ToText(player.Gold));
  DiamondAmountLabel->SetText(ToText(player.Diamonds));
  // Remembers the team and its level as they are now, as the starting point for later experience
  // changes.
  teamHeard = player.Team;
  teamLevelHeard = player.Team->Level;
  UpdateAmountOfXP(0);
}

void MainMenu::OnEnable() {
  popupCount = GameManager::PopupManager()->OnChildCountChange.Add(this, &MainMenu::OnPopupCountChange);
  StartRoutine(ScrollToStart());
  GameManager::Sound()->Play(Sound::BG_Menu, true);
  CheckAccumulatedValues();
  // Decided once per enable. If the conditions become true while the menu is open, the help waits
  // until the next time it is enabled.
  if (ShouldOfferFuseHelp()) {
    fuseHelp = tabBarController->tabBarMenu->OnSelectedButtonIndexChange.Add(this, &MainMenu::CheckFuseHelpTutorial);
  }
  UpdateEnergy();
  SetInputEnabled(true);
  if (canvas) canvas->SetEnabled(true);
}

void MainMenu::OnDisable() {
  fuseHelp.Reset();
  popupCount.Reset();
  // Takes down a hint box that may still be showing, since it would otherwise outlast the menu it
  // points at.
  WhiteBoxOverlay::ClearWhiteBox();
  SetInputEnabled(false);
  if (canvas) canvas->SetEnabled(false);
}

// Start's subscriptions survive a disable and are released only here, so the handlers must cope
// with a menu that is not active.
void MainMenu::OnDestroy() { playerEvents.Reset(); }

void MainMenu::Update() {
  // Unscaled time keeps the countdown going at real speed whatever the game's time scale is.
  cumulatedTime += Time::UnscaledDelta();
  if (cumulatedTime > 1) {
    // Drops the whole seconds and keeps the fraction, so the rhythm does not drift: 2.3 becomes
    // 0.3. After a long frame the timer is refreshed once, not once for each second missed.
    cumulatedTime -= std::floor(cumulatedTime);
    UpdateEnergyTimer();
  }
  // The mining is advanced every frame, whichever tab is selected, as long as the log page and its
  // quest menu can be found.
  if (const auto page = ContentAtIndex(Tab::Log)) {
    if (const auto quests = page->GetInChildren<QuestAreaMenu>()) quests->UpdateMining();
  }
  ReadKeys();
}

// The tabs

Ref<Object> MainMenu::ContentAtIndex(int index) const {
  return tabBarController->tabBarTransitionView->GetContentView(index);
}

int MainMenu::SelectedIndex() const { return tabBarController->SelectedIndex(); }

// The tab bar and the page view are separate, so both have to be moved to the same index or the
// highlighted button would not match the page shown. Without animation the page is set at once.
void MainMenu::ScrollToIndex(int index, bool animated) {
  tabBarController->tabBarMenu->SetSelectedButtonIndex(index, animated);
  if (animated) {
    tabBarController->tabBarTransitionView->ScrollToPage(index);
  } else {
    tabBarController->tabBarTransitionView->GoToPage(index);
  }
}

// Counts the steps played after the tutorial's levels. With T tutorial levels, T + 4 and T + 5
// steps open the heroes' page, and any other number opens the map.
int MainMenu::TutorialTab() {
  const int step = GameManager::Player()->TutsPlayed - Config::TutorialLevels;
  return step == FirstHeroesStep || step == LastHeroesStep ? Tab::Heroes : Tab::Map;
}

// The tutorial's page wins over a requested one. Outside the tutorial StartupMenu names the page
// to open, and other code can set it beforehand to send the player somewhere else.
Routine MainMenu::ScrollToStart() {
  if (MenuList.empty()) co_return;
  if (Manager().IsInTutorial()) {
    ScrollToIndex(TutorialTab(), false);
  } else {
    ScrollToIndex(GameManager::StartupMenu, false);
    if (GameManager::StartupMenu != GameManager::MapTab) {
      if (GameManager::StartupMenu == GameManager::StoreTab) ScrollToFirstDeal();
      // The request is good for one visit: the next enable opens the map again. During the
      // tutorial this is not reached, so a request made then is kept.
      GameManager::StartupMenu = GameManager::MapTab;
    }
  }
  if (AppServicesManager& services = AppServicesManager::Instance(); services.IsReady()) {
    services.StopListeningForMessages();
  }
}

// Jumps to the store without animation and on to its first offer. In the tutorial the player is
// sent to the tutorial's page instead and the store stays out of reach.
Routine MainMenu::ScrollToStore() {
  if (MenuList.empty()) co_return;
  if (Manager().IsInTutorial()) {
    ScrollToIndex(TutorialTab(), false);
    co_return;
  }
  ScrollToIndex(GameManager::StoreTab, false);
  ScrollToFirstDeal();
}

// Scrolls to one section only, the first that has a deal, in the order chests, boosters, diamonds,
// gold. With deals for boosters and gold it stops at the boosters. With no deal at all, or no
// store page, the store stays where it is.
void MainMenu::ScrollToFirstDeal() const {
  const StoreView* store = StorePage();
  if (!store) return;
  using Kind = model::IStorePage::DealKind;
  const auto qualifies = [store](Kind kind) {
    const auto* slots = store->Deals(kind);
    // A kind may have no list at all, and a list may hold empty slots; only a slot with a deal in
    // it counts.
    return slots && std::ranges::any_of(*slots, [](const auto& deal) { return deal != nullptr; });
  };
  if (qualifies(Kind::Chest)) {
    store->scrollToChests();
  } else if (qualifies(Kind::Booster)) {
    store->scrollToBoosterPacks();
  } else if (qualifies(Kind::Diamond)) {
    store->ScrollToDiamondStore();
  } else if (qualifies(Kind::Gold)) {
    store->ScrollToGoldStore();
  }
}

Ref<MapMenu> MainMenu::MapMenu() {
  // Looked up on first use and then remembered. A failed search is not remembered, so the next
  // call tries again, and callers must expect an empty reference.
  if (!mapMenu) {
    if (const auto page = ContentAtIndex(Tab::Map)) mapMenu = page->GetInChildren<game::MapMenu>(Search::All);
  }
  return mapMenu;
}

void MainMenu::HeroTabRefresh() {
  if (!heroMenuObject) return;
  // Switching the page off and on makes its components go through their disable and enable steps
  // again, which redraws it from the current data. The order matters: the page has to end up
  // active.
  heroMenuObject->SetActive(false);
  heroMenuObject->SetActive(true);
}

// Input

bool MainMenu::InputEnabled() const { return graphicRaycaster && graphicRaycaster->Enabled(); }

// Works through the raycaster, so taps stop reaching the menu's buttons while they look the same
// as before. Without a raycaster it does nothing and InputEnabled reports false.
void MainMenu::SetInputEnabled(bool enabled) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(enabled);
}

// The top bar

void MainMenu::UpdateEnergy() {
  // Energy can change while the menu is hidden. Skipping is harmless to the display because
  // OnEnable calls this again.
  if (!IsActiveAndEnabled()) return;
  const model::Player& player = *GameManager::Player();
  if (Manager().HasInfiniteEnergy()) {
    EnergyAmountLabel->SetText(LocalizedString("infinite"));
    EnergyAmountLabel->SetColor(InfiniteEnergyColor);
    m_EnergyPulsateSeq.Play();
  } else {
    // Has to undo what the infinite state did, colour and pulse alike, since the same label serves
    // both states.
    EnergyAmountLabel->SetText(Format(Utils::X_Div_Y, player.CurrentEnergy(), player.MaxEnergyNew()));
    EnergyAmountLabel->SetColor(Color::White());
    m_EnergyPulsateSeq.Pause();
  }
  UpdateEnergyTimer();

  model::Player& record = *GameManager::Player();
  constexpr int SecondTimeWithoutEnergy = 2;
  const auto asked = model::Player::BoolFlags::AskedForNotifications;
  // Asks only when this runs while the count is exactly two. The flag is set before registering
  // and is tested here, so the question is not repeated on later updates.
  if (record.Analytics->RanOutOfEnergy == SecondTimeWithoutEnergy && !HasAny(record.Booleans, asked)) {
    record.Booleans |= asked;
    GameManager::RegisterForLocalNotifications(true);
  }
}

void MainMenu::UpdateEnergyTimer() {
  std::string text;
  // Infinite energy has priority over the refill time. The refill is also hidden while the player
  // is in the spin wheel. When neither has a full second left the text stays empty, and the
  // background is then made clear so that no blank plate is left behind.
  if (const int infinite = Manager().InfiniteEnergySecondsLeft(); infinite >= 1) {
    text = Utils::FormatInfiniteCountdownTime(infinite);
  } else if (const int next = Manager().GetTimeTillNextEnergy(); next >= 1 && !GameManager::Player()->IsInSpinWheel) {
    text = Utils::FormatShortCountdownTime(next);
  }
  EnergyTimerLabel->SetText(text);
  EnergyTimerBackground->SetColor(text.empty() ? Color::Clear() : Color::White());
}

void MainMenu::UpdateTopMenuVisibility(float factor) {
  // Clamped because the position below is computed from it; a factor beyond the ends would push
  // the bar past its place.
  factor = std::clamp(factor, 0.f, 1.f);
  TopMenuCanvasGroup->SetAlpha(factor);
  RectTransform& bar = TopMenuCanvasGroup->Host().Rect();
  // Moves and fades the bar together. For a bar 100 high, a factor of 1 puts it at -100 and
  // opaque, 0.5 at -50 and half visible, and 0 at 0 and invisible.
  bar.SetAnchoredY(-factor * bar.Height());
}

void MainMenu::SettingsButtonWasSelected() {
  GameManager::LogAnalyticsEvent("UI:Settings");
  GameManager::LogAnalyticsEvent("UI_Click_Settings");
  PresentSettingsPopup();
}

void MainMenu::DiamondsButtonWasSelected() {
  GameManager::LogAnalyticsEvent("UI:Gems");
  GameManager::LogAnalyticsEvent("UI_Click_Gems");
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  const auto box = GameManager::WhiteBoxPool()->Get();
  box->textLabel->SetKey("gems_d");
  const Vec2 at = DiamondsButton->Host().Position();
  // The drop follows the aspect ratio: at an aspect of 2 the box hangs 3 units below the button.
  box->Host().SetPosition({at.x, at.y - CurrencyHintDrop * ScreenFit::AspectRatio()});
  box->AnimateIn();
}

void MainMenu::GoldButtonWasSelected() {
  GameManager::LogAnalyticsEvent("UI:Gold");
  GameManager::LogAnalyticsEvent("UI_Click_Gold");
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  const auto box = GameManager::WhiteBoxPool()->Get();
  box->textLabel->SetKey("gold_d");
  const Vec2 at = GoldButton->Host().Position();
  box->Host().SetPosition({at.x, at.y - CurrencyHintDrop * ScreenFit::AspectRatio()});
  box->AnimateIn();
}

void MainMenu::ExperienceButtonSelected() {
  GameManager::LogAnalyticsEvent("UI:Experience");
  GameManager::LogAnalyticsEvent("UI_Click_Experience");
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  const model::Team& team = *GameManager::Team();
  const auto box = GameManager::WhiteBoxPool()->Get();
  box->SetMaxWidth(LevelHintWidth);
  // The key alone is enough at the top level. Otherwise the text is replaced just below, because
  // that sentence needs the team's experience and the amount the next level asks for. NextLevel is
  // read only after HasNextLevel has confirmed it.
  box->textLabel->SetKey(team.HasNextLevel() ? "level_d" : "max");
  if (team.HasNextLevel()) {
    box->textLabel->TextComponent()->SetText(
        LocalizedFormat("level_d", team.ExperiencePoints, team.NextLevel().experience));
  }
  const float shift = LevelHintShift * ScreenFit::AspectRatio();
  const Vec2 at = ExperienceButton->Host().Position();
  box->Host().SetPosition({at.x - shift, at.y - shift});
  box->SetPointerPosition(WhiteBoxOverlay::Orientation::TopLeft);
  // Applied after the world position is set, as it shifts the box from wherever that placed it, so
  // that the pointer in its top left corner sits nearer the button.
  box->Rect().SetAnchoredX(box->Rect().AnchoredPosition().x - LevelHintPointerNudge);
  box->AnimateIn();
}

void MainMenu::EnergyButtonWasSelected() {
  GameManager::LogAnalyticsEvent("UI:Energy");
  GameManager::LogAnalyticsEvent("UI_Click_Energy");
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  // The shop opens while energy is still refilling, or while the player can still raise the
  // maximum. Only a player with no refill pending and every extra already owned gets the message
  // that energy is full.
  if (Manager().GetTimeTillNextEnergy() > 0 || GameManager::Player()->ExtraMaxEnergy < Config::MaxExtraEnergy) {
    GameManager::PopupManager()->PresentEnergyShopPopup();
  } else {
    GameManager::FloatingLabelManager()->ShowMessage(LocalizedString("energy_full"), true);
  }
}

void MainMenu::AddDiamondsButtonWasSelected() {
  // The store is looked up inside the callback, when the scroll is due, and not when the button is
  // pressed. If there is no store page by then, nothing scrolls.
  OpenStoreAt([] {
    if (StoreView* store = StorePage()) store->ScrollToDiamondStore();
  });
}

void MainMenu::AddGoldButtonWasSelected() {
  OpenStoreAt([] {
    if (StoreView* store = StorePage()) store->ScrollToGoldStore();
  });
}

// Selects the tab first and scrolls 0.1 seconds later, so the page has a moment to come up before
// it is moved. `scroll` is a plain function pointer, so the lambda passed in cannot capture
// anything.
void MainMenu::OpenStoreAt(void (*scroll)()) {
  tabBarController->SetSelectedIndex(GameManager::StoreTab);
  Sequence(this).AppendInterval(StoreScrollDelay).AppendCallback(this, scroll);
}

void MainMenu::PresentSettingsPopup() {
  const Ref<PopupView> popup = PopupViewPrefab.Instantiate();
  const Ref<SettingsPopupContentView> content = popup->AddContent(SettingsPopupContentViewPrefab);
  // Gives the content a way back to the popup that holds it.
  content->popupView = popup;
  popup->DismissTappingOutside = true;
  if (platform::IsDebugBuild()) {
    const auto addButton = [&](const char* title, Callback<> action) {
      const auto button = popup->AddButton(TitlePopupButtonPrefab, std::move(action));
      button->Host().SetLocalScale(DeveloperButtonScale);
      button->titleLabel->SetText(title);
      return button;
    };
    addButton("DEBUG", {this, [this, popup] {
                          // The popup may be gone by the time the action runs, hence the check
                          // before it is dismissed.
                          if (popup) popup->Dismiss();
                          PresentDebugMenuPopup();
                        }});
    // It erases the player's whole game: red, as a warning.
    addButton("RESET PLAYER", {this,
                               [popup] {
                                 if (popup) popup->Dismiss();
                                 // The player is reset before the preload scene is loaded, so that
                                 // the game starts up again from the new state.
                                 GameManager::Model()->ResetPlayer();
                                 Scenes::Load(SceneNames::Preload);
                               }})
        ->MakeWarning();
  }
  // Comes last, when the content and any developer buttons are already in place.
  popup->PresentFrom(*GameManager::PopupManager());
}

void MainMenu::PresentDebugMenuPopup() {
  const auto popups = GameManager::PopupManager();
  const Ref<PopupView> popup = PaperPopupViewPrefab.Instantiate();
  popup->AddContent(DebugMenuPopoverContentViewPrefab)->popupView = popup;
  popup->PresentFrom(*popups);
}

void MainMenu::ReadKeys() {
  // Escape asks about quitting only when no popup is open, so the question cannot pile up on
  // itself or cover another popup.
  if (Utils::GetKeyUp(Key::Escape) && currentlyOpenPopups == 0) {
    GameManager::PopupManager()->PresentYesNoPopup(LocalizedString("quit_game_title"),
                                                   LocalizedString("quit_game_desc"), {this, [](bool yes) {
                                                                                         if (yes) Application::Quit();
                                                                                       }});
  }
  // Only for developers: a keyboard is at hand on a desktop, also while a name is typed.
  if (platform::IsDebugBuild() && Utils::GetKeyUp(Key::E)) {
    GameManager::PopupManager()->PresentYesNoPopup("Reset Boosters",
                                                   "Debug Process: are you sure you want to clear your booster stock?",
                                                   {this, [](bool yes) {
                                                      if (yes) Manager().ResetBoosters();
                                                    }});
  }
}

// Needs the second island introduced and the fusing help not yet shown, and then either of two
// signs: 100 or more completed levels, or more items than heroes, as with 6 items for 5 heroes.
bool MainMenu::ShouldOfferFuseHelp() const {
  const model::TutorialProgress& tutorial = *GameManager::Tutorial();
  const model::Player& player = *GameManager::Player();
  return tutorial.Island2Introduced() && !tutorial.FusingIntroduced() &&
         (Manager().LevelsCompleted() > FuseHelpLevels || player.Items.size() > player.Heroes.size());
}

// Runs on each tab change until the help has been shown. Another tab, or fewer than two items,
// leaves the subscription in place for a later try.
void MainMenu::CheckFuseHelpTutorial(TabBarMenu& tabBarMenu) {
  const auto& items = GameManager::Player()->Items;
  if (tabBarMenu.SelectedButtonIndex() != Tab::Heroes || items.size() < 2) return;
  // Of several items that share the highest level this is the first.
  const auto left = *std::ranges::max_element(items, {}, [](const auto& item) { return item->Level; });
  model::Shared<model::Item> right;
  for (const auto& item : items) {
    // Keeps overwriting, so the last lower item wins, not the lowest or the nearest. Levels 3, 5,
    // 5, 2 pair the first 5 with the 2; levels 5, 2, 3 pair the 5 with the 3.
    if (item->Level < left->Level) right = item;
  }
  // Reached when all items have the same level. The highest is then the first item, so the second
  // becomes its partner; the comparison keeps an item from being paired with itself.
  if (!right) right = items[1] != left ? items[1] : items[0];
  GameManager::PopupManager()->PresentItemFusingHelp(left, right);
  // Marked and saved at once, so ShouldOfferFuseHelp turns the offer down from now on, and the
  // reset below ends it for this visit too.
  GameManager::Tutorial()->SetFusingIntroduced();
  Manager().Save();
  fuseHelp.Reset();
}

}  // namespace game
