/*
 * Turns changes in the player's gold, diamonds, cards and team experience into icons that fly to
 * their counters. Each change is added to a running sum, and a flight starts only while the menu
 * is enabled and popups allow it. A sum that cannot be shown stays until CheckAccumulatedValues,
 * run when the last popup closes, calls the same methods again with a change of 0. Resource
 * flights share flyingDelay: each starts after it and pushes it back, so they leave one after
 * another.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "effects/anim/anim_util.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_menu.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

/// Fewer than this fly one icon each; more fly one for two, up to the most.
constexpr int OneIconEachBelow = 7;
constexpr int OneIconEachUpToXP = 10;
constexpr int MostIcons = 10;
constexpr float IconsPerAmount = 0.5f;
constexpr float IconEndScale = 0.6f;
constexpr float ExperienceIconOffset = 0.1f;
/// Between one resource's icons and the next resource's.
constexpr float BetweenResources = 0.25f;
/// After the keys, which the map lets fly first.
constexpr float AfterKeys = 0.5f;
constexpr float ArrivalPunch = 1.25f;
constexpr float ArrivalPunchTime = 0.2f;

// Past the limit the count drops before it grows again: with a limit of 6, an amount of 6 gives
// six icons, 7 gives ceil(3.5) = 4, and 19 or more gives ten. A positive amount yields at least
// one icon, so callers may divide by the result once they have ruled out 0 and less.
int IconCount(int amount, int oneEachUpTo) {
  if (amount <= oneEachUpTo) return amount;
  return std::min(static_cast<int>(std::ceil(static_cast<float>(amount) * IconsPerAmount)), MostIcons);
}

}  // namespace

void MainMenu::OnGoldAmountChanged(model::Player& player, int changedAmount) {
  // A fresh change starts without the delay that earlier flights left behind.
  flyingDelay = 0;
  if (&player == GameManager::Player().get()) UpdateAmountOfGold(changedAmount);
}

void MainMenu::OnDiamondAmountChanged(model::Player& player, int changedAmount) {
  flyingDelay = 0;
  if (&player == GameManager::Player().get()) UpdateAmountOfDiamonds(changedAmount);
}

void MainMenu::OnCardsAmountChanged(model::Player& player, int changedAmount) {
  flyingDelay = 0;
  if (&player == GameManager::Player().get()) UpdateAmountOfCards(changedAmount);
}

void MainMenu::TeamXPChanged(model::Player& player, int experience) {
  // A grant that reaches two levels comes as two calls; each level has its popup, in order. A record put in place
  // of the one heard before brings its own level, which no grant raised.
  const model::Team& team = *player.Team;
  // This must come before UpdateAmountOfXP, which reads the count to choose between a level popup
  // and flying icons. While teamHeard is empty or holds another record, only the baseline below is
  // set; after that, going from level 3 to 4 adds 1.
  if (teamHeard.lock() == player.Team) teamLevelsToShow += std::max(team.Level - teamLevelHeard, 0);
  teamHeard = player.Team;
  teamLevelHeard = team.Level;
  UpdateAmountOfXP(experience);
}

void MainMenu::EnergyChanged(model::Player& /*player*/) { UpdateEnergy(); }

void MainMenu::OnPopupCountChange(int openedPopups) {
  currentlyOpenPopups = openedPopups;
  if (openedPopups == 0) CheckAccumulatedValues();
}

bool MainMenu::CanShowGains() const {
  const PopupManager& popups = *GameManager::PopupManager();
  return gainsShowUnderPopups || (!popups.IsPopupOpen() && !popups.willOpenPopup);
}

void MainMenu::ShowCurrencyGainsNow() {
  // The flag is read only when a flight is about to start, so restoring it at the end does not
  // stop the icons launched here. Cards and experience keep waiting, and so do gold and diamonds
  // if the menu is disabled.
  const bool before = std::exchange(gainsShowUnderPopups, true);
  if (accumulatedGold != 0) UpdateAmountOfGold(0);
  if (accumulatedDiamonds != 0) UpdateAmountOfDiamonds(0);
  gainsShowUnderPopups = before;
}

void MainMenu::UpdateAmountOfGold(int changedAmount) {
  const Ref<Image> target = GoldAmountIcon;
  UpdateAmountOf(accumulatedGold, changedAmount, GameManager::Player()->Gold,
                 {.sprite = "menu-top-coin-icon",
                  .sound = Sound::UI_Flying_Gold,
                  .target = target->Host(),
                  .label = GoldAmountLabel});
}

void MainMenu::UpdateAmountOfDiamonds(int changedAmount) {
  const Ref<Image> target = DiamondAmountIcon;
  UpdateAmountOf(accumulatedDiamonds, changedAmount, GameManager::Player()->Diamonds,
                 {.sprite = "menu-top-gem-icon",
                  .sound = Sound::UI_Flying_Diamond,
                  .target = target->Host(),
                  .label = DiamondAmountLabel});
}

void MainMenu::UpdateAmountOfCards(int changedAmount) {
  const auto button = tabBarController->tabBarMenu->GetTabBarButton(Tab::Heroes);
  // Cards have no label, so the total of 0 is never displayed. Without a heroes button the target
  // is empty, and the gain is then dropped without a flight.
  UpdateAmountOf(accumulatedCards, changedAmount, 0,
                 {.sprite = "menu-heroes-icon",
                  .sound = Sound::UI_Flying_Card,
                  .target = button ? button->icon->Host() : Ref<Object>()});
}

// A spend shows at once, and drops a gain that still waits; a gain waits for the popups to close.
void MainMenu::UpdateAmountOf(int& accumulated, int changedAmount, int total, Flight flight) {
  // The sign of the net sum decides. With 50 waiting, a spend of 80 leaves -30, so the label jumps
  // to the total and the sum is cleared. A spend of 30 leaves 20, which still flies in when it
  // may, counting up from the total minus 20.
  accumulated += changedAmount;
  // Returning here or at the popup check keeps the sum, since it is cleared only at the end.
  if (!IsActiveAndEnabled()) return;
  if (accumulated < 0) {
    if (flight.label) flight.label->SetText(ToText(total));
  } else {
    if (!CanShowGains()) return;
    flight.amount = accumulated;
    flight.total = total;
    AnimateFlyingResources(flight);
  }
  accumulated = 0;
}

void MainMenu::AnimateFlyingResources(const Flight& flight) {
  if (flight.amount <= 0 || !flight.target) return;
  const int count = IconCount(flight.amount, OneIconEachBelow - 1);
  // The total already includes the gain, so the count runs from total minus amount. A gain of 9
  // that makes 109 flies five icons worth 1.8 each, and the label reads 100, then 102, 104, 105,
  // 107 and 109. Keeping the share fractional and rounding each step stops the error from adding
  // up.
  const double each = static_cast<double>(flight.amount) / count;
  const int start = flight.total - flight.amount;
  if (flight.label) flight.label->SetText(ToText(start));
  const float wait = flyingDelay + flight.delay;
  Utils::DispatchAfter0(*this, [] { GameManager::Sound()->Play(Sound::UI_Resources_Appear); }, wait);

  const bool gold = flight.label == GoldAmountLabel;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> icon = MakeFlyingIcon(flight.sprite);
    const int running = RoundToInt(start + each * (i + 1));
    const bool last = i == count - 1;
    const float delay = wait + Config::FlyingResourceOffset * static_cast<float>(i);
    AnimUtil::FlyToPosition(icon, {}, flight.target->Position(), IconEndScale, delay)
        .OnComplete(this, [this, flight, icon, i, running, last, gold] {
          PulseTarget(flight.target);
          GameManager::Sound()->PlaySequence(flight.sound, i);
          if (flight.label) {
            const model::Player& player = *GameManager::Player();
            // The last arrival reads the player's current amount, so the label ends right even if
            // the amount changed during the flight. A flight with a label is either gold or
            // diamonds, which is why one flag is enough.
            flight.label->SetText(ToText(last ? (gold ? player.Gold : player.Diamonds) : running));
          }
          if (icon) icon->Destroy();
        });
  }
  // Reserves the time this flight's icons need to leave, plus a gap, for the next resource.
  flyingDelay += Config::FlyingResourceOffset * static_cast<float>(count) + BetweenResources;
}

void MainMenu::UpdateAmountOfXP(int changedAmount) {
  accumulatedXP += changedAmount;
  if (!IsActiveAndEnabled()) return;
  const auto team = GameManager::Team();
  // With nothing to fly and no level to announce, a change of 0 simply refreshes the level label.
  if (accumulatedXP == 0 && teamLevelsToShow == 0) {
    LevelLabel->SetText(ToText(team->Level));
    return;
  }
  if (!CanShowGains()) return;
  if (teamLevelsToShow > 0) {
    // The team went up a level meanwhile: the next level's popup, and the others' as each one closes.
    accumulatedXP = 0;
    // Levels are announced from the lowest up. At level 5 with two to show, the count drops to 1
    // and this gives 4; when that popup closes, the count drops to 0 and this gives 5.
    const int level = team->Level - --teamLevelsToShow;
    LevelLabel->SetText(ToText(level));
    GameManager::PopupManager()->PresentLevelUpTeamPopup(team, Config::LevelUpEnergy, Config::LevelUpDiamonds, level);
    if (GameManager::Tutorial()->KeyChestIntroduced()) {
      if (const auto map = MapMenu()) map->PresentKeyChestAgain();
    }
    return;
  }
  AnimateFlyingExperience(std::exchange(accumulatedXP, 0));
}

void MainMenu::AnimateFlyingExperience(int amount) {
  if (amount <= 0) return;
  const auto team = GameManager::Team();
  const int count = IconCount(amount, OneIconEachUpToXP);
  const double each = static_cast<double>(amount) / count;
  const int start = team->ExperiencePoints - amount;
  // The level whose experience the count reaches next.
  const auto reference = std::make_shared<int>(team->HasNextLevel() ? team->Level : team->Level - 1);
  // Experience flights neither wait for flyingDelay nor add to it.
  GameManager::Sound()->Play(Sound::UI_Resources_Appear);
  const Ref<Object> target = ExperienceIcon->Host();
  for (int i = 0; i < count; ++i) {
    const Ref<Object> icon = MakeFlyingIcon("deck-level-bg");
    const int running = RoundToInt(start + each * (i + 1));
    const bool last = i == count - 1;
    AnimUtil::FlyToPosition(icon, {}, target->Position(), IconEndScale, ExperienceIconOffset * static_cast<float>(i))
        .OnComplete(this, [this, target, icon, i, running, last, reference] {
          PulseTarget(target);
          GameManager::Sound()->PlaySequence(Sound::UI_Flying_Diamond, i);
          const model::Team& team = *GameManager::Team();
          // All the arrivals share one reference, held by pointer because they run after this
          // method has returned. Each arrival moves it on by at most one level, and never past the
          // end of the table.
          if (running >= Config::TeamLevels.at(*reference).experience) {
            LevelLabel->SetText(ToText(team.Level));
            if (*reference + 1 < std::ssize(Config::TeamLevels)) ++*reference;
          }
          if (last && team.HasNextLevel()) LevelLabel->SetText(ToText(team.Level));
          if (icon) icon->Destroy();
        });
  }
}

Ref<Object> MainMenu::MakeFlyingIcon(const std::string& sprite) {
  const Ref<Image> icon = FlyingResourcePrefab.Instantiate(Host());
  icon->SetSprite(ContentManager::GetSprite(sprite));
  return icon->Host();
}

void MainMenu::PulseTarget(const Ref<Object>& target) {
  if (!target) return;
  auto found = std::ranges::find_if(pulses, [&](const auto& pulse) { return pulse.first == target; });
  if (found == pulses.end()) found = pulses.insert(pulses.end(), {target, Tween()});
  // The old pulse must end first, or two tweens would drive the same scale. Each target keeps one
  // entry, which later arrivals reuse.
  found->second.Kill();
  target->SetLocalScale(ArrivalPunch);
  found->second = Scale(target, 1, ArrivalPunchTime);
}

void MainMenu::CheckAccumulatedValues() {
  const int keys = GameManager::Player()->LastKeyEarnedInSession;
  // Three keys, for example, hold the first resource back by three key offsets plus 0.5.
  flyingDelay = keys > 0 ? Config::FlyingKeyOffset * static_cast<float>(keys) + AfterKeys : 0;
  if (accumulatedGold != 0) UpdateAmountOfGold(0);
  if (accumulatedDiamonds != 0) UpdateAmountOfDiamonds(0);
  if (accumulatedCards != 0) UpdateAmountOfCards(0);
  // Experience goes last because it may present a popup, and gains are refused while one is open
  // or about to open.
  if (accumulatedXP != 0 || teamLevelsToShow != 0) UpdateAmountOfXP(0);
}

}  // namespace game
