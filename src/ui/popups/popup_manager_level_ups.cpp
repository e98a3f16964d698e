/*
 * Presents full-screen popups for level-ups of heroes, items and teams, and one for a team alone.
 * Each method pairs a fresh full-screen popup with a content view and passes that view the action
 * that closes the popup. Closing a hero's popup can lead on to a second popup about its special
 * stone.
 */
#include "foundation/config/config.h"
#include "model/hero.h"
#include "model/team.h"
#include "ui/popups/level_ups/level_up_popup_content_view.h"
#include "ui/popups/level_ups/level_up_team_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

namespace {

/// A hero reaches a new grade of its special stone every five levels, up to the last grade.
bool GrowsSpecialStone(int level) { return level < Config::MaxSpecialStoneLevel * 5 && level % 5 == 0; }

}  // namespace

Ref<PopupView> PopupManager::PresentHeroLevelUpPopup(model::Shared<model::Hero> hero, int experience) {
  const Popup popup = fullScreenPopupView.Instantiate();
  // CloseByTap returns an action, which is run at once here before the next popup may follow. The
  // hero's level is read at closing time: at level 10 the special popup follows if
  // MaxSpecialStoneLevel is above 2, at level 11 it does not.
  const Action close{popup, [this, popup, hero] {
                       CloseByTap(popup)();
                       if (GrowsSpecialStone(hero->Level)) PresentSpecialUnlockedPopup(hero);
                     }};
  const auto content = levelUpPopupTemplate.Instantiate();
  content->PresentHero(hero, experience, close);
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentItemLevelUpPopup(model::Shared<model::Item> item, int experience) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = levelUpPopupTemplate.Instantiate();
  content->PresentItem(std::move(item), experience, CloseByTap(popup));
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentLevelUpTeamPopup(model::Shared<model::Team> team, int energy, int gems) {
  // The level is read before the team is moved. Inside the call below, the order in which
  // arguments are evaluated is not fixed, so team could already be empty there.
  const int level = team->Level;
  return PresentLevelUpTeamPopup(std::move(team), energy, gems, level);
}

// The level is taken as given and need not equal the team's current level.
Ref<PopupView> PopupManager::PresentLevelUpTeamPopup(model::Shared<model::Team> team, int energy, int gems, int level) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = levelUpTeamPopupTemplate.Instantiate();
  content->PresentLevelUp(std::move(team), energy, gems, level, CloseByTap(popup));
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentTeamPopup(model::Shared<model::Team> team) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = levelUpTeamPopupTemplate.Instantiate();
  content->Present(std::move(team), CloseByTap(popup));
  popup->AddContentViewOverBackdrop(content);
  popup->PresentFrom(*this);
  return popup;
}

}  // namespace game
