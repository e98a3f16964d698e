#include "battle/hud/hero_switch_panel.h"

#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/battle.h"
#include "battle/hud/hero_in_game_presenter.h"
#include "board/board.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(HeroSwitchPanel);

namespace {

/// Leaves room for the heroes below on a thin screen.
constexpr float ThinScreenHeight = 525;

// Negative, so the card of the hero who leaves shrinks for a moment, while the incoming one grows.
constexpr Vec2 OutgoingPunch{-0.1f, -0.1f};
constexpr float OutgoingPunchTime = 0.25f;
constexpr Vec2 IncomingPunch{0.1f, 0.1f};
constexpr float IncomingPunchTime = 0.35f;

StoneColor ColorOf(const model::Hero& hero) { return hero.Definition()->color; }

}  // namespace

void HeroSwitchPanel::Bind(Fields& fields) {
  fields("heroSwitchColumnTemplate", heroSwitchColumnTemplate);
  fields("heroSwitchPresenterTemplate", heroSwitchPresenterTemplate);
  fields("changeHuntersButton", changeHuntersButton);
  fields("continueButton", continueButton);
  fields("heroSwitcherCG", heroSwitcherCG);
}

void HeroSwitchPanel::Start() {
  changeHuntersButton->OnClick.Listen(this, [this] { ShowHunterSwitchPanel(true); });
  continueButton->OnClick.Listen(this, [this] { ShowHunterSwitchPanel(false); });
  if (ScreenFit::ThinDevice()) Rect().SetHeight(ThinScreenHeight);
  Present();
}

void HeroSwitchPanel::OnEnable() {
  // Once a chain has been played the offer is over for the level, even if the panel is shown again.
  if (offerOver) return;
  const Ref<Board> board = GameManager::Board();
  if (!board) return;
  // The handles are kept in boardEvents and dropped in OnDisable, so showing the panel again does
  // not listen twice.
  boardEvents += board->OnStartedSelection.Add(this, &HeroSwitchPanel::SelectionStarted);
  boardEvents += board->OnStoppedSelection.Add(this, &HeroSwitchPanel::StoppedSelection);
}

void HeroSwitchPanel::OnDisable() { boardEvents.Reset(); }

// The order of the passes matters. The team comes first, because it creates the columns and
// because SwitchHero expects the team's card to be the first child of its column.
void HeroSwitchPanel::Present() {
  const model::Player& player = *GameManager::Player();
  const auto& members = player.Team->MemberHeroes;
  for (const auto& slot : members) {
    const auto hero = slot->Hero();
    // An empty team slot makes no column, so spare heroes of a colour that no member has are
    // passed over below.
    if (!hero) continue;
    m_ColumnDictionary[ColorOf(*hero)] = heroSwitchColumnTemplate.Instantiate(heroSwitcherCG);
    const auto card = AddCard(ColorOf(*hero));
    card->Present(*hero, false);
    TellAssigned(card);
  }
  for (const auto& hero : player.UnusedHeroes()) {
    // AddCard looks the column up with at(), which throws for a colour that is not there.
    if (!m_ColumnDictionary.contains(ColorOf(*hero))) continue;
    const auto card = AddCard(ColorOf(*hero));
    card->Present(*hero, false);
    OnTap(card, [this, hero, card] { SwitchHero(hero, card); });
  }
  for (const auto& hero : player.NotOwnedHeroes()) {
    if (!m_ColumnDictionary.contains(ColorOf(*hero))) continue;
    const auto card = AddCard(ColorOf(*hero));
    card->Present(*hero, true);
    TellNotFound(card);
  }
  for (const auto& [color, column] : m_ColumnDictionary) {
    while (column->ChildCount() < Config::MaxHeroesPerColor) {
      const auto card = AddCard(color);
      card->PresentUnkownHero(color);
      TellNotFound(card);
    }
  }
  // Starts closed, which also leaves the board unpaused and the change button showing.
  ShowHunterSwitchPanel(false);
  SetHealthBarsVisible(false);
}

Ref<HeroInGamePresenter> HeroSwitchPanel::AddCard(StoneColor color) {
  return heroSwitchPresenterTemplate.Instantiate(m_ColumnDictionary.at(color));
}

void HeroSwitchPanel::OnTap(const Ref<HeroInGamePresenter>& card, std::function<void()> action) {
  Event<>& clicked = card->heroButton->OnClick;
  // A card gets a new action after a switch; without clearing, the old one would run as well.
  clicked.Clear();
  clicked.Listen(this, std::move(action));
}

void HeroSwitchPanel::TellNotFound(const Ref<HeroInGamePresenter>& card) {
  OnTap(card, [] {
    GameManager::FloatingLabelManager()->ShowMessage(StringExtensions::LocalizedString("hunter_not_found"));
  });
}

void HeroSwitchPanel::TellAssigned(const Ref<HeroInGamePresenter>& card) {
  OnTap(card, [] {
    GameManager::FloatingLabelManager()->ShowMessage(StringExtensions::LocalizedString("hunter_already_assigned"));
  });
}

// The two buttons take turns: one opens the panel, the other closes it. The board's pause follows
// the panel, so both have to change together.
void HeroSwitchPanel::ShowHunterSwitchPanel(bool show) {
  SetVisible(show);
  SetActive(changeHuntersButton, !show);
  SetActive(continueButton, show);
  if (const Ref<Board> board = GameManager::Board()) board->SetPaused(show, true, true);
}

// The group is made invisible rather than inactive. At alpha 0 alone it would still catch taps
// meant for what lies behind it.
void HeroSwitchPanel::SetVisible(bool visible) {
  heroSwitcherCG->SetAlpha(visible ? 1 : 0);
  heroSwitcherCG->SetInteractable(visible);
  heroSwitcherCG->SetBlocksRaycasts(visible);
}

// There is no flag of its own for being open; the answer is what SetVisible last set.
bool HeroSwitchPanel::IsOpen() const { return heroSwitcherCG->Interactable(); }

void HeroSwitchPanel::CloseUnlessTouched(Vec2 screenPoint) {
  if (!IsActiveAndEnabled() || !IsOpen()) return;
  if (!Rect().Contains(Camera::MainView().ScreenToWorld(screenPoint))) ShowHunterSwitchPanel(false);
}

Vec2 HeroSwitchPanel::ChangeButtonPosition() const { return changeHuntersButton->Host().Position(); }

void HeroSwitchPanel::SelectionStarted(Tile&) {
  SetHealthBarsVisible(true);
  SetActive(changeHuntersButton, false);
}

void HeroSwitchPanel::StoppedSelection(int num, int) {
  const Ref<Board> board = GameManager::Board();
  // With a minimum of 3, letting go after 2 tiles brings the button back and hides the health bars
  // again. Letting go after 3 ends the offer.
  if (board && num < board->MinimumSelection()) {
    SetActive(changeHuntersButton, true);
    SetHealthBarsVisible(false);
    return;
  }
  // Only the group is hidden here. The change button stays hidden since SelectionStarted, and the
  // board's pause is left alone.
  SetVisible(false);
  // Keeps OnEnable from listening again once the events are dropped.
  offerOver = true;
  boardEvents.Reset();
}

void HeroSwitchPanel::SetHealthBarsVisible(bool visible) const {
  const Ref<Battle> battle = GameManager::Battle();
  if (!battle) return;
  for (const auto& hero : battle->heroes) hero->View().hpBarCG->SetAlpha(visible ? 1 : 0);
}

// Both arguments are taken by value. OnTap below replaces the listener that holds the tapped
// card's hero and card, and the copies last until the end of the method.
void HeroSwitchPanel::SwitchHero(model::Shared<model::Hero> newHero, Ref<HeroInGamePresenter> presenter) {
  const StoneColor color = ColorOf(*newHero);
  const auto& members = GameManager::Player()->Team->MemberHeroes;
  // The slot is found by colour, so an exchange stays within one column.
  const auto slot = std::ranges::find_if(
      members, [color](const auto& member) { return member->Hero() && ColorOf(*member->Hero()) == color; });
  // Nothing has changed up to here, so a refused hero leaves both cards and the team as they were.
  if (slot == members.end() || !model::PlayerManager::CanUseHeroOnHeroEquip(newHero, *slot)) return;
  // Kept before the exchange, after which the slot gives the new hero.
  const auto oldHero = (*slot)->Hero();
  const Ref<HeroInGamePresenter> memberCard = m_ColumnDictionary.at(color)->Child(0).Get<HeroInGamePresenter>();

  // The in-battle switch keeps the slot's item.
  GameManager::PlayerManager()->UseHeroOnHeroEquip(newHero, *slot, true);
  memberCard->Present(*newHero, false);
  TellAssigned(memberCard);
  presenter->Present(*oldHero, false);
  // The tapped card now stands for the hero who left. If B replaced A, a tap on this card brings A
  // back and shows B here again.
  OnTap(presenter, [this, oldHero, presenter] { SwitchHero(oldHero, presenter); });

  // Finishes punches still running, so that the new ones start from the cards' resting size when
  // the player taps quickly.
  m_OldHeroTween.Complete();
  m_NewHeroTween.Complete();
  m_OldHeroTween = tween::PunchScale(presenter, OutgoingPunch, OutgoingPunchTime, 10, 1);
  m_NewHeroTween = tween::PunchScale(memberCard, IncomingPunch, IncomingPunchTime, 10, 1);
  GameManager::Sound()->Play(Sound::Hero_Revive);
}

}  // namespace game
