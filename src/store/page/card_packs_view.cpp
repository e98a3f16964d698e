/*
 * Shows the daily packs in a fixed pool of cells, counts down to midnight UTC and swaps the packs
 * when their day is over. `Awake` creates the cells once and `ReloadData` hands them the
 * provider's current packs. While the view is enabled, changes to a hero's cards or level redraw
 * the matching cells.
 */
#include "store/page/card_packs_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "model/player_manager.h"
#include "store/game_product_provider.h"
#include "store/page/card_pack_presenter.h"
#include "store/page/store_view.h"
#include "store/store.h"

namespace game {

using namespace engine;

namespace {

// The cells follow one another: the first starts after 0.15 seconds, the second after 0.35, the
// third after 0.55.
constexpr float FirstCardDelay = 0.15f;
constexpr float NextCardDelay = 0.2f;

}  // namespace

ENGINE_COMPONENT(CardPacksView);

void CardPacksView::Bind(Fields& fields) {
  fields("heroDailyCardPresenterTemplate", heroDailyCardPresenterTemplate);
  fields("dailyCardsTitle", dailyCardsTitle);
  fields("dailyCardsContainer", dailyCardsContainer);
  fields("counterLabel", counterLabel);
}

void CardPacksView::Awake() {
  for (int i = 0; i < PooledCards; ++i) {
    const auto cell = cells[i] = heroDailyCardPresenterTemplate.Instantiate(dailyCardsContainer);
    cell->Host().SetName(Format("DailyPack{0}", i));
    // `cell` is captured by value, because the local ends with this round of the loop while the
    // listener lives on.
    cell->button->OnClick.Listen(this, [this, cell] { OnCardPackSelected(*cell); });
    SetActive(cell, false);
  }
}

void CardPacksView::OnEnable() {
  const auto manager = GameManager::PlayerManager();
  ListenWhileEnabled(manager->OnHeroCollectedCardsChanged, &CardPacksView::UpdateHeroProgess);
  ListenWhileEnabled(manager->OnHeroLevelChanged,
                     [this](model::Player&, const auto& hero) { UpdateHeroProgess(hero); });
  // Catches up on changes that happened while the view was disabled and not listening.
  for (const auto& cell : cells) cell->UpdateProgressBar();
}

void CardPacksView::Update() {
  const int second = FloorToInt(Time::Real());
  // Stores the new second and compares the old one, so the rest runs once a second rather than
  // every frame.
  if (std::exchange(currentSecond, second) == second) return;

  const std::string time = Utils::FormatCountdownFullTime(GameManager::SecondsTillUTCMidnight());
  counterLabel->SetText(StringExtensions::LocalizedFormat("daily_cards_counter", time));
  if (GameManager::PlayerManager()->CardPacksExpired(GameManager::CurrentUTCTime())) {
    // The order matters: the provider's packs are renewed first, `ReloadData` then reads them and
    // settles which cells are hidden, and the animation goes by that.
    StoreView::Find()->ReloadCardPacks();
    ReloadData();
    AnimateCardsIntroduction();
  }
}

void CardPacksView::SetVisible(bool visible) {
  SetEnabled(visible);
  dailyCardsTitle->SetActive(visible);
  dailyCardsContainer->SetActive(visible);
}

void CardPacksView::ReloadData() const {
  const auto& packs = GameManager::Store()->Provider()->CardPacks;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i < packs.size()) {
      // Activated before `Present`, which may hide the cell again; the other way round, a pack for
      // a hero the player lacks would show.
      SetActive(cells[i], true);
      cells[i]->Present(packs[i]);
    } else {
      SetActive(cells[i], false);
    }
  }
}

void CardPacksView::AnimateCardsIntroduction() const {
  for (int i = 0; i < PooledCards; ++i) {
    // A hidden cell has no pack to sell, or one of a hero the player lacks or has raised to the last level; brought in
    // with the others it would sell what it must not.
    if (cells[i]->Host().IsActive())
      cells[i]->AnimateCardIntroduction(FirstCardDelay + NextCardDelay * static_cast<float>(i));
  }
}

void CardPacksView::UpdateHeroProgess(const model::Shared<model::Hero>& hero) const {
  for (const auto& cell : cells) {
    // Every cell is checked, since more than one pack may belong to the same hero. A gift's null
    // hero matches no real one.
    if (cell->Hero() == hero) cell->UpdateProgressBar();
  }
}

}  // namespace game
