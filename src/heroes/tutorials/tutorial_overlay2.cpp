#include "heroes/tutorials/tutorial_overlay2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/core/utils.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "heroes/menu/hero_menu_mini_menu_presenter.h"
#include "heroes/menu/mini_menu.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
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
/// Where the finger's tip lies on its picture, from the picture's middle, pointing up.
constexpr Vec2 Fingertip{-13, 47};
constexpr const char* BoldRing = "tutorial-cursor-bold";
/// Round words, the finger's tip stops at the arrows' inner edge, off them.
constexpr float FingerInside = 0.66f;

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
  handSize = handImage->Host().Rect().Size();
  oval = handImage->Host().Find("Oval");
  boldRing = ContentManager::GetSprite(BoldRing);
  finger = handImage->Host().Find("Pointer");
  if (finger) {
    fingerAt = finger->Rect().AnchoredPosition();
    fingerTurn = finger->LocalRotation();
  }
  Begin(true);
}

void TutorialOverlay2::OnEnable() {
  Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, FirstTouchDelay);
}

void TutorialOverlay2::Start() { heroMenu = GameManager::MainMenu()->ContentAtIndex(HeroesTab)->Get<HeroMenu>(); }

void TutorialOverlay2::Update() {
  if (currentStep == 2 && equipOption) Position2->SetPosition(equipOption->Position());
  // The item's card, its Equip option and the hero's card: the ring takes in their words, and points at them there.
  if (heroMenu && currentStep >= 1 && currentStep <= 3) {
    const Ref<Object> card = currentStep == 1   ? heroMenu->itemCardGridView->ChildGridObjectForIndex(0)
                             : currentStep == 3 ? heroMenu->teamCardGridView->ChildGridObjectForIndex(0)
                                                : equipOption;
    const std::array<Ref<Object>, 2> words =
        currentStep == 2 ? std::array<Ref<Object>, 2>{card ? card->Find("Text") : nullptr, nullptr}
                         : std::array<Ref<Object>, 2>{card ? card->Find("Back/Title/Text") : nullptr,
                                                      card ? card->Find("Back/Cards/Text") : nullptr};
    const std::array<Ref<Object>, Steps> positions{Position0, Position1, Position2, Position3, Position4};
    // An oval ring where a round one would turn over the words beside them: the option's menu ends on the names of
    // the cards under it, a long name on the grid's title under the card. What the menu hides needs no room.
    const Ref<MiniMenu> menu = currentStep == 2 ? heroMenu->miniMenuPresenter->visibleMiniMenu : nullptr;
    const Object* over = menu && menu->IsShowing() ? &menu->Host() : nullptr;
    if (const auto ring = RingRoundTheWords(words, &GameManager::MainMenu()->Host(), over)) {
      positions.at(currentStep)->SetPosition(ring->middle);
      FitHandTo(ring->half, ring->flat);
      if (over) FingerOffTheWords(*over, ring->middle, ring->flat);
      return;
    }
  }
  FitHandTo(0, 1);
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

void TutorialOverlay2::FitHandTo(float half, float flat) {
  Object& hand = handImage->Host();
  // The ring turns in a plane of its own: squeezed upright, it turns round an oval, drawn bolder where its strokes
  // would thin.
  if (oval) {
    const bool squeezed = half > 0 && flat < 1;
    oval->SetLocalScale({1, squeezed ? flat : 1});
    if (turningPart) {
      if (const Ref<Image> ring = turningPart->Get<Image>()) ring->SetOverrideSprite(squeezed ? boldRing : Sprite());
    }
  }
  if (half <= 0) {
    hand.Rect().SetSize(handSize);
    if (finger) {
      finger->Rect().SetAnchoredPosition(fingerAt);
      finger->SetLocalRotation(fingerTurn);
      finger->SetLocalScale({1, 1});
    }
    return;
  }
  const float size = 2 * half / hand.WorldScale().x * hand.LocalScale().x;
  hand.Rect().SetSize({size, size});
  PointFinger(false, flat);
}

void TutorialOverlay2::PointFinger(bool fromBelow, float flat) {
  if (!finger) return;
  const float half = handImage->Host().Rect().Size().x / 2;
  if (fromBelow) {
    // Upright, as drawn, its tip at the arrows' inner edge under the words.
    finger->SetLocalRotation(0);
    finger->SetLocalScale({1, 1});
    finger->Rect().SetAnchoredPosition(Vec2(0, -FingerInside * half * flat) - Fingertip);
    return;
  }
  // From the left, pointing right: the tip at the arrows' inner edge, level with the words' middle. The hand lies
  // under the finger, or over it by the menu's option, whose menu ends on the names of the cards under it.
  const bool handOver = currentStep == 2;
  const Vec2 tip{handOver ? -Fingertip.x : Fingertip.x, Fingertip.y};
  finger->SetLocalRotation(-90);
  finger->SetLocalScale({handOver ? -1.f : 1.f, 1});
  finger->Rect().SetAnchoredPosition(Vec2(-FingerInside * half, 0) - Vec2(tip.y, -tip.x));
}

void TutorialOverlay2::FingerOffTheWords(const Object& menu, Vec2 ringAt, float flat) {
  if (!finger) return;
  Object& hand = handImage->Host();
  // The words beside the finger, where the hand comes to rest: it may still be on its way.
  const Vec2 still = ringAt - hand.Position();
  const Box menuBox = menu.Rect().WorldBox();
  std::vector<std::array<Vec2, 4>> words;
  for (const Ref<Label>& label : GameManager::MainMenu()->Host().GetAllInChildren<Label>()) {
    const Object& host = label->Host();
    if (label->Text().empty() || !WordShows(host) || host.IsWithin(*finger)) continue;
    Box text = host.WorldMatrix().Bounds(label->TextBounds());
    // Of a word under the menu, the part beside it: the menu hides the rest.
    if (!host.IsWithin(menu) && menuBox.min.y <= text.min.y && menuBox.max.y >= text.max.y) {
      if (menuBox.min.x <= text.min.x) text.min.x = std::max(text.min.x, menuBox.max.x);
      if (menuBox.max.x >= text.max.x) text.max.x = std::min(text.max.x, menuBox.min.x);
    }
    if (text.IsEmpty()) continue;
    words.push_back({text.min - still, Vec2(text.max.x, text.min.y) - still, text.max - still,
                     Vec2(text.min.x, text.max.y) - still});
  }
  const auto covers = [&] {
    const Box picture = finger->Rect().LocalBox();
    return std::ranges::any_of(words, [&](const std::array<Vec2, 4>& corners) {
      Box seen{finger->ToLocal(corners.front()), finger->ToLocal(corners.front())};
      for (const Vec2& corner : corners) seen = seen.Including(finger->ToLocal(corner));
      const Box both = seen.Intersection(picture);
      return both.Size().x > 0 && both.Size().y > 0;
    });
  };
  // From the left where it clears them, else from below, where the menu hides the names under it.
  for (const bool fromBelow : {false, true}) {
    PointFinger(fromBelow, flat);
    if (!covers()) return;
  }
  PointFinger(false, flat);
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
