#include "drive/campaign.h"

#include <cstdio>

#include "battle/battle.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "flow/boot.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "flow/level_state.h"
#include "foundation/config/config.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
#include "heroes/tutorials/story_frame.h"
#include "heroes/tutorials/tutorial_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/free_pouch.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/island.h"
#include "model/key_chest.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "store/page/card_pack_presenter.h"
#include "store/products/card_pack.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace drive {

using namespace game;
using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

/// Reactions in a row that change nothing before the campaign gives up.
constexpr int MostIdleReactions = 60;
/// Losses at one level before the player gives up on the campaign.
constexpr int MostAttempts = 25;
/// Losses at one level after which the player buys cards for its team.
constexpr int LossesBeforeBuying = 2;
/// The year that the player was born in: grown up in every country.
constexpr std::string_view BirthYear = "2000";

/// What a popup's buttons are called when they move the game on, in the order that a player would choose them. Those
/// that spend diamonds are not among them. After a loss the player goes back to the map, to make the team stronger
/// before the next try.
const std::string_view GoingOn[] = {"ContinueButton", "LeaveButton", "ConsentPopupButton", "OkButton", "RetryButton"};

/// The loading screen has popups of its own.
Ref<PopupView> TopPopup() {
  Ref<PopupView> top;
  for (const Ref<PopupView>& popup : engine::Scenes::FindAll<PopupView>()) {
    if (driver::IsVisible(popup->Host())) top = popup;
  }
  return top;
}

bool IsReachable(const Ref<Object>& object) {
  return object && driver::IsVisible(*object) && driver::IsReachable(*object);
}

/// Taps it and lets what it does settle. False when it cannot be tapped.
bool TapIfReachable(const Ref<Object>& target) {
  constexpr float Settling = 0.6f;
  if (!IsReachable(target)) return false;
  driver::TapOver(*target);
  driver::Wait(Settling);
  return true;
}

bool TapIfThere(std::string_view name) { return TapIfReachable(driver::Find(name)); }

/// A line of what was done between levels, for following a run.
void Note(const std::string& what) {
  std::printf("  %s\n", what.c_str());
  std::fflush(stdout);
}

bool LevelRuns() {
  const Ref<Battle> battle = GameManager::Battle();
  return battle && !battle->HasEnded();
}

/// The first level after the highest won; none beyond the last.
std::optional<int> NextLevel() {
  const int next = std::max(model::PlayerManager::LastLevelID(GameManager::Player().get()), 0) + 1;
  if (!GameManager::GameState().levels.contains(next)) return std::nullopt;
  return next;
}

/// Where a tap picks the tower: within the map's clickable area, which keeps clear of the buttons at its sides. None
/// while the tower is above or below it.
std::optional<Vec2> TowerTapPoint(const Object& tower) {
  constexpr float Inset = 0.02f;
  const Ref<Object> area = driver::Find("ClickableArea");
  if (!area || !area->TryRect()) return std::nullopt;
  const engine::Box box = area->Rect().WorldBox();
  const Vec2 at = tower.Position();
  if (at.y < box.min.y || at.y > box.max.y) return std::nullopt;
  const float margin = box.Size().x * Inset;
  return engine::Camera::MainView().WorldToScreen({std::clamp(at.x, box.min.x + margin, box.max.x - margin), at.y});
}

}  // namespace

int Campaign::Play() {
  try {
    PlayOn();
  } catch (const driver::Stuck& stuck) {
    throw driver::Stuck(std::string(stuck.what()) + ", on this screen:\n" + driver::Tree());
  }
  std::printf("won %d levels\n", newWins);
  return newWins;
}

void Campaign::PlayOn() {
  for (int idle = 0; !IsDone();) {
    if (React()) {
      idle = 0;
    } else if (++idle == MostIdleReactions) {
      throw driver::Stuck("the campaign found nothing to do");
    } else {
      driver::Wait(0.5f);
    }
  }
}

bool Campaign::IsDone() const {
  if (stoppedAt) return !LevelRuns();
  if (!engine::Scenes::IsLoaded(SceneNames::Game) || GameManager::GameState().levels.empty() || LevelRuns())
    return false;
  const std::optional<int> next = NextLevel();
  return !next || (lastLevel && *next > *lastLevel);
}

bool Campaign::React() {
  if (LevelRuns()) {
    FightLevel();
    return true;
  }
  if (FollowTutorial() || AnswerPopup()) return true;
  const Ref<MainMenu> menu = GameManager::MainMenu();
  if (!menu || !driver::IsVisible(menu->Host())) return false;
  if (LookAfterTeam() || ClaimQuest() || OpenFreePouch() || BuyDailyCards()) return true;
  if (menu->TabBar()->SelectedIndex() != GameManager::MapTab) {
    driver::TapOver(menu->TabBar()->tabBarMenu->GetTabBarButton(GameManager::MapTab)->Host());
    driver::Wait(1);
    return menu->TabBar()->SelectedIndex() == GameManager::MapTab;
  }
  return StartNextLevel();
}

bool Campaign::LookAfterTeam() {
  // Once the tours have shown the way, and only while none is under way.
  if (skill == Skill::Careless || GameManager::Player()->IsInTutorial || !NextLevel() || *NextLevel() <= 1)
    return false;
  if (engine::Scenes::FindFirst<TutorialOverlay>() || engine::Scenes::FindFirst<HandTutorialOverlay>()) return false;
  return care.LookAfter();
}

bool Campaign::ClaimQuest() {
  if (skill == Skill::Careless || claimFailedAt == newWins || GameManager::Player()->IsInTutorial) return false;
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const int islands = static_cast<int>(GameManager::Player()->Islands.size());
  int island = 1;
  while (island <= islands && manager.GetIslandOrNew(island - 1)->GetClaimableCount() == 0) ++island;
  if (island > islands) return false;
  if (!TurnTo(Tab::Log)) return false;
  // The page shows one island at a time, and its number as "3/5".
  for (int step = 0; step < Config::NumIslands; ++step) {
    const Ref<Object> counter = driver::Find("Header/Counter/Text");
    const Ref<engine::Label> label = counter ? counter->Get<engine::Label>() : nullptr;
    const int shown = label ? std::atoi(label->Text().c_str()) : island;
    if (shown == island || !TapIfThere(shown < island ? "Header/Next" : "Header/Previous")) break;
  }
  const int claimable = manager.GetIslandOrNew(island - 1)->GetClaimableCount();
  if (TapIfThere("Claim") && manager.GetIslandOrNew(island - 1)->GetClaimableCount() < claimable) {
    Note(engine::Format("claimed a quest of island {0}", island));
    return true;
  }
  claimFailedAt = newWins;
  return false;
}

bool Campaign::OpenFreePouch() {
  const auto pouch = GameManager::Player()->FreePouch;
  if (skill == Skill::Careless || pouchFailedAt == newWins || !pouch || !pouch->CanBeOpened()) return false;
  if (TurnTo(Tab::Store) && TapIfThere("FreePouch") && !pouch->CanBeOpened()) {
    Note("opened the free pouch");
    return true;
  }
  pouchFailedAt = newWins;
  return false;
}

bool Campaign::BuyDailyCards() {
  model::Player& player = *GameManager::Player();
  if (skill == Skill::Careless || !wantsCards) return false;
  // One look after each loss, and none while the day's cards are those already looked over.
  wantsCards = false;
  if (cardsSeenUntil && GameManager::CurrentUTCTime() < *cardsSeenUntil) return false;
  // The store deals a new day's cards as it opens.
  if (!TurnTo(Tab::Store)) return false;
  cardsSeenUntil = player.DailyCardsExpireTime;
  const auto& members = player.Team->MemberHeroes;
  for (const Ref<CardPackPresenter>& presenter : engine::Scenes::FindAll<CardPackPresenter>()) {
    const auto pack = presenter->Pack();
    const auto hero = presenter->Hero();
    if (!pack || !hero || pack->HoldsCurrency() || player.BoughtCardPacks.at(pack->ID) > 0) continue;
    if (std::ranges::none_of(members, [&](const auto& slot) { return slot->Hero() == hero; })) continue;
    // A pack for gold comes card by card or whole; one for diamonds asks to be sure.
    const bool gold = pack->IsPricedInGold();
    if ((gold ? player.Gold : player.Diamonds) < pack->Cost) continue;
    if (TapIfReachable(presenter->Host()) && TapIfThere(gold ? "BuyPackButton" : "PurchaseButton") &&
        player.BoughtCardPacks.at(pack->ID) > 0) {
      Note(engine::Format("bought the day's cards of {0} for {1}", hero->Definition()->fileName,
                          gold ? "gold" : "diamonds"));
      care.Forget();
      return true;
    }
  }
  return false;
}

bool Campaign::TurnTo(int tab) const {
  const Ref<TabBarController> tabs = GameManager::MainMenu()->TabBar();
  if (tabs->SelectedIndex() != tab) {
    // The store's tab is not among the menu's buttons.
    const Ref<TabBarButton> button = tabs->tabBarMenu->GetTabBarButton(tab);
    const Ref<Object> target = button ? Ref<Object>(&button->Host()) : driver::Find("Tabs/StoreTab");
    if (tab != Tab::Store && !button) return false;
    if (!TapIfReachable(target)) return false;
    driver::Wait(0.5f);
  }
  return tabs->SelectedIndex() == tab && !TopPopup();
}

bool Campaign::FollowTutorial() {
  if (const auto story = engine::Scenes::FindFirst<StoryFrame>()) {
    driver::Wait(1.2f);
    driver::TapAt(engine::Screen::Size() * Vec2(0.5f, 0.2f));
    return true;
  }
  // A tour's ring once its spot has arrived, or anywhere once its character has spoken. While it pauses, the player
  // is free: the popups and the map.
  if (const auto tour = engine::Scenes::FindFirst<TutorialOverlay>()) {
    driver::Wait(1.5f);
    if (!tour) return true;
    if (tour->highlightCG->Alpha() > 0) {
      driver::TapOver(tour->targetCursor->Host());
      return true;
    }
    if (tour->characterDialogCG->Alpha() > 0) {
      driver::TapAt(engine::Screen::Size() * Vec2(0.5f, 0.9f));
      return true;
    }
  }
  // The small tours point a hand; when it is hidden, the player is free.
  if (const auto tour = engine::Scenes::FindFirst<HandTutorialOverlay>()) {
    for (const Ref<Object>& hand : {tour->Host().Find("Hand"), tour->Host().Find("Overlay/Hand")}) {
      if (!hand || !driver::IsVisible(*hand)) continue;
      driver::Wait(1.5f);
      if (hand) driver::TapOver(*hand);
      driver::Wait(0.5f);
      return true;
    }
  }
  return false;
}

bool Campaign::AnswerPopup() {
  const Ref<PopupView> popup = TopPopup();
  if (!popup) return false;
  if (driver::Find("AgeGateContent")) {
    ChooseBirthDate();
    return true;
  }
  for (const std::string_view name : GoingOn) {
    if (TapIfThere(name)) return true;
  }
  if (popup->CloseButton && TapIfReachable(popup->CloseButton->Host())) return true;
  // Chests and other shows that ask for a tap anywhere; high up, clear of their buttons.
  driver::TapAt(engine::Screen::Size() * Vec2(0.5f, 0.8f));
  driver::Wait(0.5f);
  return false;
}

void Campaign::ChooseBirthDate() {
  constexpr float ListStep = 120;
  driver::Tap("Month");
  driver::Tap("Feb");
  driver::Tap("Year");
  // Back in time, a few years at a drag, as a thumb would.
  for (int drag = 0; !IsReachable(driver::Find(BirthYear)); ++drag) {
    if (drag == 40) throw driver::Stuck("the year of birth never came into view");
    const Vec2 list = driver::CenterOf(driver::Until("Year/Scroll"));
    driver::Drag({list, list + Vec2(0, ListStep)});
    driver::Wait(0.5f);
  }
  driver::Tap(BirthYear);
  driver::Tap("OkButton");
}

void Campaign::FightLevel() {
  const int level = GameManager::LevelState()->levelID;
  Tally& tally = tallies[level];
  const int turnsBefore = bot.Turns();
  const bool won = bot.Fight();
  const auto record = GameManager::PlayerManager()->GetProgressLevel(level);
  const int stars = record ? record->CompletedQuests() : 0;
  // A level played again keeps the tally of the fights that first won it.
  if (tally.won) {
    if (won) care.Forget();
    Note(won ? engine::Format("won level {0} again, {1} turns, {2} {3}", level, bot.Turns() - turnsBefore, stars,
                              stars == 1 ? "star" : "stars")
             : engine::Format("lost level {0} again", level));
    return;
  }
  ++tally.attempts;
  if (!won) {
    wantsCards = tally.attempts >= LossesBeforeBuying;
    if (tally.attempts == MostAttempts) {
      std::printf("stopped at level %d after %d attempts\n", level, tally.attempts);
      stoppedAt = level;
    }
    return;
  }
  tally.turns = bot.Turns() - turnsBefore;
  if (level < Config::TutorialMinLevel) ++newWins;
  care.Forget();
  wantsCards = false;
  tally.won = true;
  tally.stars = stars;
  Print(level, tally);
}

bool Campaign::StartNextLevel() {
  constexpr float Settling = 1;
  // The map may have something to show first: a tour, a popup.
  driver::Wait(Settling);
  if (TopPopup() || engine::Scenes::FindFirst<TutorialOverlay>() || engine::Scenes::FindFirst<HandTutorialOverlay>())
    return true;
  // A full key chest first: a player opens it.
  const auto chest = GameManager::Player()->KeyChest;
  if (chest && chest->CanBeOpened() && TapIfReachable(GameManager::MainMenu()->MapMenu()->KeyChestPresenter()))
    return true;
  const std::optional<int> next = NextLevel();
  if (!next) return false;
  // The next level may lie beyond the gate: it opens for stars, else for diamonds, else the stars are won again.
  if (GameManager::GetLevel(*next)->GetIsland() > GameManager::Player()->Island) return OpenGate() || ReplayForStars();
  return StartLevel(*next);
}

bool Campaign::StartLevel(int level) {
  constexpr int MostWaits = 100;
  const auto levelInfo = GameManager::GetLevel(level);
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (int wait = 0; !manager.CanStartLevel(*levelInfo); ++wait) {
    if (wait == MostWaits) throw driver::Stuck("the energy never came back");
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(manager.GetTimeTillNextEnergy() + 1));
    driver::Wait(1);
  }
  const int island = levelInfo->GetIsland();
  TapOnMap(engine::Format("Island{0}/Levels/Level{1}", island, level - (island - 1) * Config::NumLevelPerIsland));
  if (!TapIfThere("PlayButton")) return false;
  return driver::StepUntil(LevelRuns, 5);
}

bool Campaign::OpenGate() {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const bool free = manager.CanUnlockIsland();
  const int price = Config::DiamondsUnlockIsland + manager.StarsNeeded() * Config::DiamondsUnlockIslandMultiplier;
  if (!free && GameManager::Player()->Diamonds < price) return false;
  const int island = GameManager::Player()->Island;
  TapOnMap(engine::Format("Island{0}/Anchor/Stargate/Button", island + 1));
  // Short of stars, the gate asks for the diamonds.
  if (!free && !TapIfThere("UnlockGateButton")) return false;
  // The island opens over a few seconds, then has a tour to give.
  if (!driver::StepUntil([island] { return GameManager::Player()->Island > island; }, 5))
    throw driver::Stuck("the gate did not open");
  std::printf("gate to island %d: opened for %s after %d %s\n", island + 1, free ? "stars" : "diamonds", replaysForGate,
              replaysForGate == 1 ? "replay" : "replays");
  std::fflush(stdout);
  replaysForGate = 0;
  return true;
}

bool Campaign::ReplayForStars() {
  // The won level with the fewest stars and tries, the earliest of them; a level that keeps its quests is let be.
  constexpr int MostReplays = 6;
  model::PlayerManager& manager = *GameManager::PlayerManager();
  std::optional<int> best;
  std::pair<int, int> bestScore;
  for (int level = 1; level <= GameManager::Player()->Island * Config::NumLevelPerIsland; ++level) {
    const auto record = manager.GetProgressLevel(level);
    if (!record || !manager.IsLevelCompleted(level) || replays[level] >= MostReplays) continue;
    const int stars = record->CompletedQuests();
    const std::pair score{stars, replays[level]};
    if (stars >= std::ssize(record->Quests) || (best && score >= bestScore)) continue;
    best = level;
    bestScore = score;
  }
  if (!best) return false;
  ++replays[*best];
  ++replaysForGate;
  return StartLevel(*best);
}

void Campaign::TapOnMap(const std::string& path) {
  constexpr int MostDrags = 20;
  constexpr float Stroke = 300;
  const Ref<MapView> map = GameManager::MainMenu()->MapMenu()->mapView;
  const Ref<Object> target = map->Host().Find(path);
  if (!target) throw driver::Stuck("the map has no " + path);
  // A tower has no button: the map picks the one nearest a tap inside its clickable area.
  const bool button = target->TryRect();
  const auto tapPoint = [&]() -> std::optional<Vec2> {
    if (!driver::IsVisible(*target) || !driver::IsReachable(*target)) return std::nullopt;
    if (button) return driver::CenterOf(*target);
    return TowerTapPoint(*target);
  };
  const Vec2 middle = engine::Screen::Size() * 0.5f;
  // The map turns a page an island at a time.
  for (int drag = 0; !tapPoint(); ++drag) {
    if (drag == MostDrags) throw driver::Stuck(path + " never came into view");
    const float towards = driver::CenterOf(*target).y > middle.y ? -1 : 1;
    driver::Drag({middle, middle + Vec2(0, towards * Stroke / 2), middle + Vec2(0, towards * Stroke)});
    driver::Wait(1.5f);
  }
  driver::TapAt(*tapPoint());
  driver::Wait(0.5f);
}

void Campaign::Print(int level, const Tally& tally) const {
  std::printf("%s %d: %d %s, %d turns, %d %s\n", level >= Config::TutorialMinLevel ? "tutorial level" : "level", level,
              tally.attempts, tally.attempts == 1 ? "attempt" : "attempts", tally.turns, tally.stars,
              tally.stars == 1 ? "star" : "stars");
  std::fflush(stdout);
}

}  // namespace drive
