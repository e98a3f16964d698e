/*
 * Trades a question mark for stars: the mark fades out in 0.1 seconds while the star group grows
 * from 0.4 of its size to full size in 0.25.
 */
#include "ui/popups/contents/rateus_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "foundation/text/local_text.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(RateusPopupContentView);

void RateusPopupContentView::Bind(Fields& fields) {
  fields("_TitleLabel", _TitleLabel);
  fields("_DescriptionLabel", _DescriptionLabel);
  fields("_StarContainer", _StarContainer);
  fields("_QuestionMarkContainer", _QuestionMarkContainer);
}

void RateusPopupContentView::Present() {
  _TitleLabel->SetKey("rate_us");
  _DescriptionLabel->SetKey("rate_us_d");
  tween::Fade(_QuestionMarkContainer, 0, 0.1f);
  _StarContainer->SetAlpha(1);
  // The small scale is set first, so that the growth below has somewhere to start.
  _StarContainer->Host().SetLocalScale(0.4f);
  tween::Scale(_StarContainer, 1, 0.25f);
}

}  // namespace game
