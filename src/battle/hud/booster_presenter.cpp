/*
 * Shows one booster slot and carries a tap on it through to a throw. OnSelect selects the slot,
 * which pauses the board, then goes to UseBooster when something is available and to Buy when not.
 * Both may wait for a popup's answer, and both lead to Unselect, which lets the board run again.
 * SpawnBoosterOnBoard is the one place where a free use or a piece of stock is taken, and the
 * labels are redrawn from those fields by UpdatePresenter.
 */
#include "battle/hud/booster_presenter.h"

#include "battle/boosters/booster_manager.h"
#include "board/board.h"
#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/booster.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "store/game_product_provider.h"
#include "store/products/booster_product.h"
#include "store/store.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(BoosterPresenter);

void BoosterPresenter::Bind(Fields& fields) {
  fields("containerObject", containerObject);
  fields("boosterIcon", boosterIcon);
  fields("boosterNameLabel", boosterNameLabel);
  fields("stockLabel", stockLabel);
  fields("button", button);
}

void BoosterPresenter::Awake() {
  Init();
  button->OnClick.Listen(this, &BoosterPresenter::OnSelect);
}

void BoosterPresenter::Init() {
  // PresentBooster can come before Awake, so each of them calls this and the first one does the
  // work. The scale has to be read before UpdatePresenter enlarges the label, or the enlarged size
  // would become the default.
  if (std::exchange(initDone, true)) return;
  stockLabelDefaultScale = stockLabel->Host().LocalScale();
}

void BoosterPresenter::PresentBooster(model::Shared<model::Booster> pBooster, int pStock, bool pFree, bool) {
  Init();
  booster = std::move(pBooster);
  stock = pStock;
  // A free use already made stays spent, even when the caller still reports the booster as free.
  free = pFree && !freeSpent;
  boosterIcon->SetSprite(booster->Definition()->Icon());
  selected = disabled = false;
  UpdatePresenter();
}

// Free goes before the count: a free booster with a stock of 0 shows the free text, not the "+". A
// default scale of 1 becomes 1.3 for the "+", and the other two cases set it back.
void BoosterPresenter::UpdatePresenter() {
  Init();
  SetActive(containerObject, true);
  if (booster) boosterNameLabel->SetText(LocalizedString(booster->Definition()->name));
  if (free) {
    stockLabel->SetText(LocalizedString("booster_free"));
    stockLabel->Host().SetLocalScale(stockLabelDefaultScale);
  } else if (stock <= 0) {
    stockLabel->SetText("+");
    stockLabel->Host().SetLocalScale(stockLabelDefaultScale * stockLabelGrowSizeFactor);
  } else {
    stockLabel->SetText(ToText(stock));
    stockLabel->Host().SetLocalScale(stockLabelDefaultScale);
  }
  stockLabel->SetColor(disabled ? disabledTextColor : IsAvailable() ? textColor : emptyTextColor);
}

// The listeners hear of the change before the board is paused or released.
void BoosterPresenter::ApplySelected(bool s) {
  selected = s;
  UpdatePresenter();
  (s ? eventSelected : eventUnselected).Raise(*this);
  if (const Ref<Board> board = GameManager::Board()) board->SetPaused(s, false, false);
}

void BoosterPresenter::ApplyDisabled(bool d) {
  disabled = d;
  UpdatePresenter();
  button->SetInteractable(!d);
}

// Raises only the slot's own count; the purchase itself is made by the store in Buy.
void BoosterPresenter::AddBooster(bool updatePresenter) {
  GameManager::Sound()->Play(Sound::UI_ChestPurchased);
  ++stock;
  if (updatePresenter) UpdatePresenter();
}

void BoosterPresenter::OnSelect() {
  // Away from a battle the slot only shows a booster.
  if (!booster || !GameManager::Board()) return;
  // From here on the board is paused and the other slots are disabled, so each way out has to end
  // in Unselect.
  Select();
  if (IsAvailable()) {
    UseBooster(false, [this](bool) { Unselect(); });
  } else {
    Buy();
  }
}

void BoosterPresenter::Buy() {
  const auto store = GameManager::Store();
  const auto product = store->Provider()->GetBoosterUniqueProduct(booster->BoosterIdentifier);
  if (!product) return Unselect();

  // Settled when the popup opens and kept for its answer. A purchase can still fail after that, so
  // its result is checked too.
  const bool canBeBought = store->CanBuyBoosterProduct(product);
  const Callback<bool> onValidate{this, [this, product, canBeBought](bool confirmed) {
                                    const auto shop = GameManager::Store();
                                    if (!confirmed || !canBeBought) return Unselect();
                                    if (!shop->BuyBoosterProduct(product, -1)) {
                                      LogError("Booster Purchase: Purchase FAILED!!!" + booster->ToString());
                                      return Unselect();
                                    }
                                    // The stock goes up before the throw takes it down again: 0,
                                    // then 1, then 0. If the booster cannot be thrown, the bought
                                    // one stays in stock.
                                    AddBooster(true);
                                    UseBooster(true, [this](bool) { Unselect(); });
                                  }};
  // A popup that cannot be shown answers no.
  if (!GameManager::PopupManager()->PresentBoosterDirectPurchasePopup(*product, product->DiamondCost, canBeBought,
                                                                      onValidate))
    Unselect();
}

// Reports through onComplete, either at once or when a popup is answered. A popup that could not
// be shown never answers, so its result is given here instead.
void BoosterPresenter::UseBooster(bool bypassConfirm, Completion onComplete) {
  PopupManager& popups = *GameManager::PopupManager();
  if (!GameManager::BoosterManager()->CanSpawnBoosterOnBoard(booster->BoosterIdentifier)) {
    const Callback<bool> closed{this, [onComplete](bool) { InvokeComplete(onComplete, false); }};
    if (!popups.PresentMessagePopup(LocalizedString("booster_cant_use"), LocalizedString("booster_cant_use_no_space"),
                                    closed))
      InvokeComplete(onComplete, false);
    return;
  }
  // A use that bypasses the question does not mark the booster as introduced, so the question can
  // still come at a later use.
  if (bypassConfirm || IsBoosterIntroduced()) return InvokeComplete(onComplete, SpawnBoosterOnBoard());

  const Callback<bool> answered{this, [this, onComplete](bool yes) {
                                  // Marked whatever the answer is, so a player who says no is not
                                  // asked again.
                                  SetBoosterIntroduced();
                                  InvokeComplete(onComplete, yes && SpawnBoosterOnBoard());
                                }};
  // Without a question to ask, the tap itself is the answer; the question waits for the next use.
  if (!popups.PresentBoosterConfirmUsePopup(*booster->Definition(), answered))
    InvokeComplete(onComplete, SpawnBoosterOnBoard());
}

bool BoosterPresenter::SpawnBoosterOnBoard() {
  const int id = booster->BoosterIdentifier;
  const Vec2 from = Host().Position();
  // Nothing has been taken yet at this point, so a refused throw costs neither the free use nor
  // stock.
  if (!GameManager::BoosterManager()->SpawnBoosterOnBoard(from, id, free)) return false;
  // The free use goes first: with 2 in stock and one free, the stock is still 2 afterwards.
  if (free) {
    free = false;
    freeSpent = true;
  } else {
    GameManager::PlayerManager()->ConsumeBoosters({id});
    // The label is not redrawn here; the Unselect that follows the completion does it.
    --stock;
  }
  return true;
}

bool BoosterPresenter::IsBoosterIntroduced() const {
  return GameManager::Tutorial()->IsBoosterIntroduced(booster->BoosterIdentifier);
}

void BoosterPresenter::SetBoosterIntroduced() const {
  GameManager::Tutorial()->SetBoosterIntroduced(booster->BoosterIdentifier);
  // Saved at once, so that the question is not asked again after the game stops.
  GameManager::PlayerManager()->Save();
}

void BoosterPresenter::InvokeComplete(const Completion& onComplete, bool success) {
  if (onComplete) onComplete(success);
}

}  // namespace game
