/*
 * Fills one column per colour with cards at start, then keeps them in step with the player through
 * two events of the player manager. SetupData builds the cards and records those of real heroes by
 * identifier, which is how UpdateHero finds a card again when its hero gains cards or a level.
 * Taps and completed force touches both end in OpenHeroDetailPopup, which hands owned heroes to
 * the popup presenter. Unlocked cards stand above locked ones in a column, an order that SetupData
 * lays down and UpdateHero relies on.
 */
#include "heroes/menu/hero_menu_view.h"

#include <algorithm>

#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "foundation/core/object_pool.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "model/team.h"
#include "ui/interface_sound.h"
#include "ui/widgets/button_force_touch.h"

namespace game {

using namespace engine;
using model::Shared;

namespace {

// The share by which full pressure enlarges a card, to 1.3 times its size.
constexpr float PreviewGrowth = 0.3f;

// Pressure up to 1.5 gives 0, 2.75 gives 0.5, and 4 or more gives 1, so a light touch leaves the
// card as it is.
float PreviewProgress(float pressure) { return std::clamp((pressure - 1.5f) / 2.5f, 0.f, 1.f); }

}  // namespace

ENGINE_COMPONENT(HeroMenuView);

void HeroMenuView::Bind(Fields& fields) {
  fields("_HeroCardContainer", _HeroCardContainer);
  fields("_HeroCardPrefab", _HeroCardPrefab);
  fields("_HeroCardContainerParent", _HeroCardContainerParent);
}

// The popup presenter has to sit on the same object as this view.
void HeroMenuView::Awake() { m_PopupPresenter = Host().Get<HeroMenuPopupPresenter>(); }

void HeroMenuView::Start() {
  model::PlayerManager& manager = *GameManager::PlayerManager();
  subscriptions += manager.OnHeroCollectedCardsChanged.Add(this, &HeroMenuView::UpdateHero);
  subscriptions += manager.OnHeroLevelChanged.Add(this, &HeroMenuView::HeroDidUpgrade);
  SetupData();
}

void HeroMenuView::SetupData() {
  const model::Player& player = *GameManager::Player();
  std::map<StoneColor, Ref<Object>> columns;
  // The map sorts by its keys, so the order on screen comes from creating the columns along
  // COLOR_ORDER, not from the map.
  for (const StoneColor color : COLOR_ORDER) columns[color] = AddHeroContainer(color);
  const auto add = [&](const Shared<model::Hero>& hero, bool unlocked) {
    const auto column = columns.find(hero->Definition()->color);
    // The content has no other colours; a hero of one would have no column.
    if (column == columns.end()) return;
    m_HeroPresenters[hero->HeroIdentifier] = AddHeroPresenter(hero, column->second, unlocked);
  };
  // These three passes must keep their order: cards join their column one after another, and
  // UpdateHero stops climbing at the first unlocked card it meets.
  for (const Shared<model::HeroEquip>& slot : player.Team->MemberHeroes) {
    if (slot->Hero()) add(slot->Hero(), true);
  }
  for (const Shared<model::Hero>& hero : player.UnusedHeroes()) add(hero, true);
  for (const Shared<model::Hero>& hero : player.NotOwnedHeroes()) add(hero, false);
  // Each placeholder becomes a child of its column, which is what ends the inner loop: with a
  // limit of 8 and 6 real cards it runs twice, and a full column gets none.
  for (const StoneColor color : COLOR_ORDER) {
    while (columns[color]->ChildCount() < Config::MaxHeroesPerColor) AddUnknownHeroPresenter(color, columns[color]);
  }
}

Ref<Object> HeroMenuView::AddHeroContainer(StoneColor /*color*/) const {
  const Ref<Object> column = ObjectPool::Instantiate(_HeroCardContainer);
  column->SetParent(_HeroCardContainerParent, Keep::Local);
  return column;
}

// Wires input alike for heroes and placeholders. The handlers hold the card rather than a hero, so
// a tap acts on whatever the card shows at that moment.
Ref<HeroPresenter> HeroMenuView::SetupPresenter(Ref<Object> parent) {
  const Ref<HeroPresenter> card = ObjectPool::Instantiate(_HeroCardPrefab);
  card->Host().SetParent(parent, Keep::Local);
  if (const Ref<Button> button = card->Host().Get<Button>()) {
    button->OnClick.Listen(this, [this, card] { OnHeroPresenterSelected(card); });
  }
  if (const Ref<ButtonForceTouch> force = card->Host().Get<ButtonForceTouch>()) {
    force->onForceTouch.Listen(this, [this, card](float pressure) { OnForceTouch(card, pressure); });
    force->onForceTouchEnd.Listen(this, [this, card](bool cancelled) { OnForceTouchEnd(card, cancelled); });
  }
  return card;
}

Ref<HeroPresenter> HeroMenuView::AddHeroPresenter(Shared<model::Hero> hero, Ref<Object> parent, bool unlocked) {
  const Ref<HeroPresenter> card = SetupPresenter(std::move(parent));
  card->PresentHero(std::move(hero), unlocked, false);
  return card;
}

Ref<HeroPresenter> HeroMenuView::AddUnknownHeroPresenter(StoneColor stoneColor, Ref<Object> parent) {
  const Ref<HeroPresenter> card = SetupPresenter(std::move(parent));
  card->PresentUnknownHero(stoneColor);
  return card;
}

// A null hero, as a placeholder may pass, takes the same way out as one not owned.
Ref<PopupView> HeroMenuView::OpenHeroDetailPopup(Shared<model::Hero> hero) {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  model::PlayerManager& manager = *GameManager::PlayerManager();
  if (hero && manager.HasHero(hero->HeroIdentifier)) {
    // The flag is cleared before the tabs refresh, and saving happens just when there was a flag
    // to clear, so reopening a seen hero does not save again.
    if (hero->IsNew()) {
      hero->New = 0;
      if (model::Screens::tabBar) model::Screens::tabBar->UpdateTabNotifications();
      manager.Save();
    }
    GameManager::LogAnalyticsEvent("UI_Click_CharacterInfo", {{"CharacterID", std::to_string(hero->HeroIdentifier)}});
    return m_PopupPresenter->PresentHeroDetailsPopup(hero);
  }
  if (const Ref<FloatingLabelManager> labels = GameManager::FloatingLabelManager()) {
    labels->ShowMessage(StringExtensions::LocalizedString("no_heroes_label"), false);
  }
  return nullptr;
}

void HeroMenuView::OnHeroPresenterSelected(Ref<HeroPresenter> heroPresenter) {
  heroPresenter->HideNewBadge();
  OpenHeroDetailPopup(heroPresenter->Hero());
}

void HeroMenuView::OnForceTouch(Ref<HeroPresenter> presenter, float pressure) const {
  if (!presenter->Hero() || !presenter->Unlocked()) return;
  // Set from 1 each time, so repeated calls do not add up: pressure 2.75 gives 1 + 0.3 * 0.5 =
  // 1.15.
  presenter->Host().SetLocalScale(1 + PreviewGrowth * PreviewProgress(pressure));
}

void HeroMenuView::OnForceTouchEnd(Ref<HeroPresenter> presenter, bool cancelled) {
  // Reset even when cancelled, or the card would stay enlarged.
  presenter->Host().SetLocalScale(1);
  if (!cancelled) OnHeroPresenterSelected(presenter);
}

void HeroMenuView::UpdateHero(Shared<model::Hero> hero) {
  if (!hero) return;
  const auto found = m_HeroPresenters.find(hero->HeroIdentifier);
  // A hero that SetupData skipped for its colour has no entry and ends here.
  if (found == m_HeroPresenters.end() || !found->second) {
    Log::e("Cannot update hero %@ that doesn't have a presenter", hero->HeroIdentifier);
    return;
  }
  const Ref<HeroPresenter> card = found->second;
  // Asked afresh, since newly collected cards may have just unlocked the hero.
  const bool unlocked = GameManager::PlayerManager()->HasHero(hero->HeroIdentifier);
  card->PresentHero(hero, unlocked, false);
  if (!unlocked) return;
  Object& column = *card->Host().Parent();
  int place = card->Host().SiblingIndex();
  // Climbs past the locked cards directly above. From place 4 under two unlocked and two locked
  // cards it stops at 2, and the locked ones move down. A card already below an unlocked one stays
  // put.
  while (place > 0) {
    const Ref<HeroPresenter> above = column.Child(place - 1).Get<HeroPresenter>();
    if (!above || above->Unlocked()) break;
    --place;
  }
  card->Host().SetSiblingIndex(place);
}

void HeroMenuView::HeroDidUpgrade(model::Player& /*player*/, Shared<model::Hero> hero) {
  UpdateHero(hero);
  // UpdateHero handles null itself; this check protects the event, which reads the hero.
  if (!hero) return;
  GameManager::LogAnalyticsEvent("UpgradedHero", {{"HeroID", "ID" + std::to_string(hero->HeroIdentifier)},
                                                  {"HeroNewLevel", std::to_string(hero->CurrentLevel().level)}});
}

}  // namespace game
