#include "heroes/tutorials/tutorial_overlay2.h"

#include <array>

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/core/utils.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "heroes/menu/hero_menu_mini_menu_presenter.h"
#include "heroes/menu/mini_menu.h"
#include "meta/main_menu.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/segmented_control.h"

namespace game {

using namespace engine;

namespace {

enum Tab { HeroesTab = 2 };
constexpr int ItemsSegment = 1;
/// How far the heroes page scrolls down to show the items.
constexpr float ItemsScroll = 262;
constexpr float OverlayMoveTime = 0.5f;
constexpr float HandMoveTime = 0.75f;
constexpr Vec2 EquipButtonSpot{0, -6};
constexpr float TouchDelay = 1;
constexpr float FirstTouchDelay = 0.5f;

model::Shared<model::HeroEquip> FirstSlot() { return GameManager::Player()->Team->MemberHeroes.at(0); }

}  // namespace

ENGINE_COMPONENT(TutorialOverlay2);

void TutorialOverlay2::Bind(Fields& fields) {
  HandTutorialOverlay::Bind(fields);
  fields.Required("handImage", handImage);
  fields.Optional("graphicRaycaster", graphicRaycaster);
  fields.Required("Position0", Position0);
  fields.Required("Position1", Position1);
  fields.Required("Position2", Position2);
  fields.Required("Position3", Position3);
  fields.Required("Position4", Position4);
  fields.Message("StartSteps", this, &TutorialOverlay2::StartSteps);
}

void TutorialOverlay2::Awake() {
  handButton = handImage->Host().Get<Button>();
  Begin(true);
}

void TutorialOverlay2::OnEnable() {
  Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, FirstTouchDelay);
}

void TutorialOverlay2::Start() { heroMenu = GameManager::MainMenu()->ContentAtIndex(HeroesTab)->Get<HeroMenu>(); }

void TutorialOverlay2::Update() {
  if (currentStep == 2 && equipOption) Position2->SetPosition(equipOption->Position());
  if (currentStep != 4) return;
  // The popup opens once the item's card has flown to the hero, as tall as the item's gains: its Equip button comes
  // higher or lower, and the hand keeps to it.
  if (!equipButton) {
    const Ref<PopupView> popup = Scenes::FindFirst<PopupView>();
    if (popup && popup->ButtonLayoutGroup) equipButton = popup->ButtonLayoutGroup->Host().Find("EquipButton");
  }
  // A little under its middle: the ring's arrows turn round its word and under the gains over it.
  if (equipButton) Position4->SetPosition(equipButton->ToWorld(EquipButtonSpot));
}

void TutorialOverlay2::StartSteps() {
  currentStep = 0;
  touchEnabled = false;
  handTransform = handImage->Host();
  PlaceHandAt(*handTransform, *Position0);
}

void TutorialOverlay2::OnTapTarget() {
  if (TakeTap()) ProcessTouchAtStep(currentStep);
}

void TutorialOverlay2::GotoStep(int step) {
  Log::d("GotoStep(%@)", step);
  const std::array<Ref<Object>, Steps> positions{Position0, Position1, Position2, Position3, Position4};
  currentStep = step;
  if (step == 2 && equipOption) Position2->SetPosition(equipOption->Position());
  const Ref<Object> spot = positions.at(step);
  if (step == 4) {
    MoveToNonBlur();
  } else {
    if (step == 1) handTransform->SetPosition(Position0->Position());
    const Vec2 at = handTransform->Position();
    handTransform->Rect().SetAnchors(spot->Rect().AnchorMin(), spot->Rect().AnchorMax());
    handTransform->SetPosition(at);
  }
  Follow(overlayTransform, spot, OverlayMoveTime);
  Follow(handTransform, spot, HandMoveTime);
  Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, TouchDelay);
}

void TutorialOverlay2::ProcessTouchAtStep(int step) {
  Log::d("ProcessTouchAtStep(%@)", step);
  if (!heroMenu) return;
  switch (step) {
    case 0:
      GameManager::MainMenu()->ScrollToIndex(HeroesTab, true);
      heroMenu->segmentedControl->SetSelectedSegmentIndex(ItemsSegment);
      // A point of the page as laid out: where a narrow screen draws the page smaller, it scrolls as much less.
      MobileScrollRectExtensions::SetContentAnchoredYPosition(
          *heroMenu->scrollRect, ItemsScroll * heroMenu->scrollRect->Content().Host().LocalScale().y, true);
      GotoStep(1);
      break;
    case 1:
      item = GameManager::Player()->UnusedItems().front();
      heroMenu->miniMenuPresenter->PresentMiniMenuForItem(item, heroMenu->itemCardGridView->ChildGridObjectForIndex(0));
      if (const Ref<MiniMenu> menu = heroMenu->miniMenuPresenter->visibleMiniMenu) {
        const Ref<Button> equip = menu->GreenButton();
        if (equip && equip->Host().IsActive()) equipOption = equip->Host();
      }
      GotoStep(2);
      break;
    case 2:
      heroMenu->cardSelector->SelectItem(item, heroMenu->itemCardGridView->ChildGridObjectForIndex(0));
      heroMenu->miniMenuPresenter->HideCurrentMiniMenu();
      GotoStep(3);
      break;
    case 3:
      heroMenu->HeroEquipGridObjectWasSelected(FirstSlot(), heroMenu->teamCardGridView->ChildGridObjectForIndex(0));
      GotoStep(4);
      break;
    default:
      popupView = Scenes::FindFirst<PopupView>();
      if (popupView) popupView->Dismiss(false);
      GameManager::PlayerManager()->EquipItemOnHeroEquip(item, FirstSlot());
      SetCompleted();
  }
}

Tween TutorialOverlay2::Follow(Ref<Object> mover, Ref<Object> spot, float seconds) const {
  return tween::Custom(mover, seconds, [mover, spot]() -> tween::Painter {
    return [mover, spot, from = mover->Position()](float progress) {
      if (mover && spot) mover->SetPosition(LerpUnclamped(from, spot->Position(), progress));
    };
  });
}

void TutorialOverlay2::SetCompleted() {
  GameManager::Tutorial()->SetItemsIntroduced();
  GameManager::PlayerManager()->Save();
  Host().Destroy();
}

void TutorialOverlay2::MoveToNonBlur() {
  for (Object* object : {&Host(), &*overlayTransform, &*handTransform}) object->SetLayer(Layer::NonBlur);
  canvas->SetCamera(GameManager::MainCamera()->nonBlurCamera);
}

}  // namespace game
