/*
 * Presents the popups around playing a level: choosing it, running out of energy, quitting it and
 * viewing quests. The play button of the level popup either dismisses it and answers true, or
 * leads through the no-energy popup to the energy shop. The dismiss callback receives true for
 * play and false for the close button. The booster manager decides whether the win streak looks
 * are used.
 */
#include "battle/boosters/booster_manager.h"
#include "battle/quests/quests_presenter.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/core/format.h"
#include "flow/game_manager.h"
#include "foundation/content/level_info.h"
#include "foundation/text/string_extensions.h"
#include "model/player_manager.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/levels/select_level_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

namespace {

void ShowNotice(const std::string& key) {
  GameManager::FloatingLabelManager()->ShowMessage(LocalizedString(key), true);
}

}  // namespace

// Returns null for a locked level after showing a short notice; the dismiss callback is not called
// then, so callers must check the result.
Ref<PopupView> PopupManager::PresentSelectLevelPopup(const LevelInfo& level, Ref<LevelView> levelContainer,
                                                     Answer dismiss) {
  // The play button goes by what held when the popup opened.
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const bool levelUnlocked = manager.IsLevelUnlocked(level.levelID);
  const bool enoughEnergy = manager.CanStartLevel(level);
  if (!levelUnlocked) {
    ShowNotice("locked");
    return nullptr;
  }

  const Popup popup = autosizedPopupTemplate.Instantiate();
  // Closing by the button answers false first and then clears the active boosters. The play path
  // leaves the boosters alone.
  popup->SetCloseButtonActions({}, {this, [dismiss] {
                                      dismiss(false);
                                      GameManager::BoosterManager()->ClearActiveBoosters();
                                    }});
  popup->DismissTappingOutside = true;
  popup->AddContent(selectLevelPopupTemplate)->PresentLevel(level, levelContainer);

  const BoosterManager& boosters = *GameManager::BoosterManager();
  // Streak levels count from 1 and templates from 0: level 1 takes template 0, while level 0 gives
  // -1 and falls back to the normal button. A level beyond the last template falls back too, so
  // the index below stays in range.
  const int streakIndex = boosters.WinStreakLevel() - 1;
  const bool streak = boosters.IsWSBonusActiveForGameLevel(level.levelID) && streakIndex >= 0 &&
                      streakIndex < static_cast<int>(winStreakButtonTemplates.size());
  const auto& buttonTemplate = streak ? winStreakButtonTemplates[streakIndex] : newTitlePopupButtonTemplate;

  const auto play = popup->AddButton(buttonTemplate, {this, [this, popup, dismiss, levelUnlocked, enoughEnergy] {
                                                        if (!levelUnlocked) return ShowNotice("level_locked");
                                                        if (enoughEnergy) {
                                                          // The popup is told to dismiss before the caller
                                                          // hears true, so whatever the caller starts comes
                                                          // after that request.
                                                          popup->Dismiss();
                                                          dismiss(true);
                                                          return;
                                                        }
                                                        // The level popup stays open beneath the energy
                                                        // question and is dismissed only if the player goes
                                                        // on to the shop.
                                                        PresentNoEnergyPopup({popup, [popup] { popup->Dismiss(); }});
                                                      }});
  play->Host().SetName("PlayButton");
  play->SetLooksEnabled(levelUnlocked);
  // With the text Play and a cost of 5, the label reads Play, the energy icon, then 5.
  play->titleLabel->SetText(Format("{0} <sprite name=\"EnergyIcon\">{1}", LocalizedString("play"),
                                   model::PlayerManager::EnergyRequired(level)));

  popup->PresentFrom(*this);
  return popup;
}

// Runs beforeShop just ahead of opening the energy shop, and only when the player confirms. No
// cancel action is passed, so declining triggers nothing here.
void PopupManager::PresentNoEnergyPopup(Action beforeShop) {
  PresentToFewResourcesPopup({this,
                              [this, beforeShop] {
                                beforeShop();
                                PresentEnergyShopPopup();
                              }},
                             LocalizedString("no_energy_w"), LocalizedString("no_energy_w_d"));
}

// Same popup, but a tap outside does not close it. The null result for a locked level is passed
// on.
Ref<PopupView> PopupManager::PresentSelectLevelPopupTut(const LevelInfo& level, Ref<LevelView> levelContainer,
                                                        Answer dismiss) {
  const Popup popup = PresentSelectLevelPopup(level, std::move(levelContainer), std::move(dismiss));
  if (popup) popup->DismissTappingOutside = false;
  return popup;
}

// Only the content view depends on the win streak bonus of the current level; the yes and no
// answers reach onClick alike.
Ref<PopupView> PopupManager::PresentQuitGameplayPopup(Answer onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const bool streak = GameManager::BoosterManager()->IsWSBonusActiveForCurrentGameLevel();
  popup->AddContentView((streak ? quitGameplayWinStreakContentView : quitGameplayContentView).Instantiate());
  return PresentAsQuestion(popup, std::move(onClick));
}

// With forceAccept an ok button is added and a tap outside no longer closes the popup; without it
// there is no ok button and the tap works.
Ref<PopupView> PopupManager::PresentQuestsPopup(const std::vector<model::Shared<model::Quest>>& quests,
                                                bool showProgress, bool forceAccept) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  const auto content = popup->AddContent(questPresenterPopupContentview);
  popup->SetCloseButtonActions({this, [] { PlayInterfaceSound(SoundNames::Popup_Close); }});
  if (forceAccept) {
    AddTitleButton(popup, "ok", {popup, [popup] {
                                   popup->Dismiss();
                                   PlayInterfaceSound(SoundNames::Popup_Close);
                                 }});
  }
  popup->DismissTappingOutside = !forceAccept;
  content->PresentQuests(quests, showProgress);
  popup->PresentFrom(*this);
  return popup;
}

}  // namespace game
