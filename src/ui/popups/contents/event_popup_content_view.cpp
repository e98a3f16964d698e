/*
 * Writes the four fixed headings of the daily event popup when the view wakes. They are the same
 * for every event, so nothing here depends on which one is shown.
 */
#include "ui/popups/contents/event_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "foundation/text/string_extensions.h"
#include "meta/map/daily_event_presenter.h"

namespace game {

using StringExtensions::LocalizedString;

ENGINE_COMPONENT(EventPopupContentView);

void EventPopupContentView::Bind(engine::Fields& fields) {
  fields("TitleLabel", TitleLabel);
  fields("DescriptionLabel", DescriptionLabel);
  fields("DungeonTitleLabel", DungeonTitleLabel);
  fields("RewardsTitleLabel", RewardsTitleLabel);
  // A template may lack the presenter, so code that uses it has to check it first.
  fields.Optional("Presenter", Presenter);
}

void EventPopupContentView::Awake() {
  TitleLabel->SetText(LocalizedString("daily_event"));
  DescriptionLabel->SetText(LocalizedString("daily_event_d"));
  DungeonTitleLabel->SetText(LocalizedString("dungeon"));
  RewardsTitleLabel->SetText(LocalizedString("rewards"));
}

}  // namespace game
