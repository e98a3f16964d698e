/*
 * Shows both items of a fusion on their cards, then replaces the cards lines with what the fusion
 * takes and gives. Present does all the work and changes nothing in the model. The order of its
 * arguments matters: the first item loses its cards, the second receives them.
 */
#include "ui/popups/contents/confirm_fuse_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "foundation/config/colors.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/item_presenter.h"
#include "model/item.h"
#include "model/player_manager.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using StringExtensions::Colorize;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(ConfirmFusePopupContentView);

void ConfirmFusePopupContentView::Bind(engine::Fields& fields) {
  fields("titleLabel", titleLabel);
  fields("descriptionLabel", descriptionLabel);
  fields("item1Presenter", item1Presenter);
  fields("item2Presenter", item2Presenter);
}

void ConfirmFusePopupContentView::Present(const model::Shared<model::Item>& from,
                                          const model::Shared<model::Item>& to) const {
  titleLabel->SetText(LocalizedString("fuse_item"));
  descriptionLabel->SetText(LocalizedFormat("fusing_w_01", LocalizedString(from->Definition()->name),
                                            LocalizedString(to->Definition()->name)));
  // The cards are presented before their lines are written below, so that the amounts of the
  // fusion are what stays on them.
  item1Presenter->PresentItem(from);
  item2Presenter->PresentItem(to);
  const int cards = model::PlayerManager::TotalCardsOfItem(*from);
  if (const auto& line = item1Presenter->cardsDetailLabel) {
    // The count is negated to show a loss: 40 cards read as -40.
    line->SetText(Colorize(LocalizedFormat("cards_count", -cards), Colors::Red));
  }
  if (const auto& line = item2Presenter->cardsDetailLabel) {
    // The amount received is worked out from the amount given, so the two lines may differ. The
    // plus sign is added by hand, as a positive number brings none.
    const int received = model::PlayerManager::CardsTransferingFuse(cards);
    line->SetText(Colorize("+" + LocalizedFormat("cards_count", received), Colors::Green));
  }
  // An item at its last level hides the line with its cards bar, yet gives its cards all the same.
  ShowCardsLine(*item1Presenter);
}

void ConfirmFusePopupContentView::ShowCardsLine(const ItemPresenter& card) {
  if (card.nextLevelContainer) card.nextLevelContainer->SetActive(true);
  // A bar already showing keeps its progress. Only one that was hidden is switched on, and set to
  // empty so that it shows no leftover value.
  if (card.levelUpBar && !card.levelUpBar->Host().IsActive()) {
    card.levelUpBar->Host().SetActive(true);
    card.levelUpBar->SetProgress(0);
  }
}

}  // namespace game
