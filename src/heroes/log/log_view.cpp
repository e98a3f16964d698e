/*
 * Feeds two grids from the current player's monsters: the defeated ones, last in the list first,
 * and the next ones in list order. The grids call back for counts, cards and selections, and each
 * callback tells them apart by address. Lists are read afresh on every call, so a reload is all
 * that a change needs. Selecting a defeated monster opens its details and clears its new mark;
 * selecting a next one just shows a message.
 */
#include "heroes/log/log_view.h"

#include "effects/labels/floating_label_manager.h"
#include "effects/rewards/background_presenter.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/core/object_pool.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/monster_presenter.h"
#include "model/monster.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/monster_details_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/grid_view.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(LogView);

void LogView::Bind(Fields& fields) {
  fields("nextLabel", nextLabel);
  fields("defeatedLabel", defeatedLabel);
  fields("nextGridView", nextGridView);
  fields("defeatedGridView", defeatedGridView);
  fields("emptyDefeatedView", emptyDefeatedView);
  fields("emptyNextDragons", emptyNextDragons);
  fields("defeatedMonsterCardPrefab", defeatedMonsterCardPrefab);
  fields("nextMonsterCardPrefab", nextMonsterCardPrefab);
  fields("popupPrefab", popupPrefab);
  fields("monsterDetailsPopupContentViewPrefab", monsterDetailsPopupContentViewPrefab);
}

// The grids get their data source here, ahead of the reload in OnEnable that depends on it.
void LogView::Awake() {
  nextLabel->SetText(LocalizedString("next_dragons"));
  defeatedLabel->SetText(LocalizedString("defeated"));
  nextGridView->SetDataSource(this);
  defeatedGridView->SetDataSource(this);
}

// Reloads at once as well as listening, so changes made while the view was disabled appear when it
// returns.
void LogView::OnEnable() {
  ListenWhileEnabled(GameManager::PlayerManager()->OnMonsterListChanged, &LogView::MonsterListDidChange);
  ReloadData();
}

void LogView::ReloadData() const {
  nextGridView->ReloadData();
  defeatedGridView->ReloadData();
}

// The event carries the player whose list changed; any player other than the current one is
// ignored.
void LogView::MonsterListDidChange(model::Player& player) {
  if (&player == GameManager::Player().get()) ReloadData();
}

// Turns a grid index into a place counted from the end: with 5 defeated monsters, index 0 gives
// place 4 and index 4 gives place 0. Drawing and selecting both go through here, so a tap opens
// the monster that the card shows. An index outside the list makes at() throw.
model::Monster& LogView::DefeatedAt(const model::Player& player, int index) {
  const auto& defeated = player.DefeatedMonsters();
  return *defeated.at(defeated.size() - 1 - index);
}

// Asking for the count also switches the grid's empty view, so that view follows each reload
// without further calls.
int LogView::NumberOfElementsInGridView(GridView& gridView) {
  model::Player& player = *GameManager::Player();
  if (&gridView == defeatedGridView.Get()) {
    const int count = static_cast<int>(player.DefeatedMonsters().size());
    emptyDefeatedView->SetActive(count == 0);
    return count;
  }
  if (&gridView == nextGridView.Get()) {
    const int count = static_cast<int>(player.NextMonsters().size());
    emptyNextDragons->SetActive(count == 0);
    return count;
  }
  return 0;
}

Ref<Object> LogView::GridObjectForIndex(int index, GridView& gridView) {
  model::Player& player = *GameManager::Player();
  // May come back empty; the card makers below then take a new card from the prefab.
  const Ref<Object> reusable = gridView.DequeueGridObjectAtIndex(index);
  if (&gridView == defeatedGridView.Get()) return GetDefeatedMonsterCard(DefeatedAt(player, index), index, reusable);
  if (&gridView == nextGridView.Get()) return GetNextMonsterCard(*player.NextMonsters().at(index), reusable);
  return nullptr;
}

// A reused card may have shown another monster, so its content is presented anew whether it is
// fresh or not.
Ref<Object> LogView::GetDefeatedMonsterCard(const model::Monster& monster, int row, Ref<Object> reusableCard) const {
  const Ref<Object> card = reusableCard ? reusableCard : &ObjectPool::Instantiate(defeatedMonsterCardPrefab)->Host();
  card->Get<MonsterPresenter>()->PresentMonster(&monster);
  // Alternates two backgrounds by index: 0, 2 and 4 take the first, 1 and 3 the second. A prefab
  // without this part, or without stats, is still accepted.
  if (const Ref<BackgroundPresenter> background = card->Get<BackgroundPresenter>()) background->PresentIndex(row % 2);
  if (const Ref<AttributePresenter> stats = card->GetInChildren<AttributePresenter>()) {
    stats->PresentAttributeContainer(&monster);
  }
  return card;
}

Ref<Object> LogView::GetNextMonsterCard(const model::Monster& monster, Ref<Object> reusableCard) const {
  const Ref<Object> card = reusableCard ? reusableCard : &ObjectPool::Instantiate(nextMonsterCardPrefab)->Host();
  card->Get<MonsterPresenter>()->PresentMonster(&monster);
  return card;
}

void LogView::GridObjectWasSelectedAtIndex(int index, GridView& gridView) {
  if (&gridView == defeatedGridView.Get()) {
    model::Monster& monster = DefeatedAt(*GameManager::Player(), index);
    // The same monster serves twice, as the one shown and as the source of its attributes.
    PresentPopupForMonsterAndAttributes(monster, monster);
    PlayInterfaceSound(SoundNames::UI_DefeatedMonsterClicked);
    // The grid may have no card for this index at the moment, hence the test. The badge is hidden
    // directly, which spares a reload of the grid.
    if (const Ref<Object> card = gridView.ChildGridObjectForIndex(index)) card->Get<MonsterPresenter>()->HideNewBadge();
  } else if (&gridView == nextGridView.Get()) {
    PlayInterfaceSound(SoundNames::UI_UndefeatedMonsterClicked);
    if (const Ref<FloatingLabelManager> labels = GameManager::FloatingLabelManager()) {
      labels->ShowMessage(LocalizedString("next_dragons_label"), true);
    }
  }
}

void LogView::PresentPopupForMonsterAndAttributes(model::Monster& monster,
                                                  const model::IAttributeContainer& attributeContainer) const {
  // Saves just when the mark was set, so opening a monster already seen writes nothing here. The
  // mark is cleared before the popup's own card is filled.
  if (monster.IsNew()) {
    monster.New = 0;
    GameManager::PlayerManager()->Save();
  }
  const Ref<PopupView> popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<MonsterDetailsPopupContentView> content = ObjectPool::Instantiate(monsterDetailsPopupContentViewPrefab);
  content->PresentAnimation(monster);
  content->monsterPresenter->PresentMonster(&monster);
  content->monsterAttributePresenter->PresentAttributeContainer(&attributeContainer);
  // The closure holds its own copy of the popup reference, because the local one ends with this
  // method while the dismissal comes later.
  content->SetDismissAction({popup, [popup] {
                               popup->Dismiss();
                               PlayInterfaceSound(SoundNames::Popup_Close);
                             }});
  popup->AddContentView(content);
  // The place among the siblings is set once the content has been added, and the popup is
  // presented last, with its content already filled.
  content->Host().SetSiblingIndex(1);
  popup->PresentFrom(*GameManager::PopupManager(), false);
}

}  // namespace game
