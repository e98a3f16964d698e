/*
 * Plays the celebration of a hero's special stone and waits for a tap. Present fills the hero's
 * card, shrinks the animated parts to nothing and runs one sequence that pops them in one after
 * another. The last step of that sequence sets m_TouchEnabled, and from then on Update answers the
 * next tap by calling the stored dismiss callback.
 */
#include "ui/popups/rewards/special_unlock_content_view.h"

#include "board/objects/board_object.h"
#include "board/stone_type.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "model/hero.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(SpecialUnlockContentView);

namespace {

// The headline moves 43 units, from 150 to 193, in half a second and reaches full size halfway
// through.
constexpr Vec2 HeadlineStart{0, 150};
constexpr float HeadlineY = 193;

}  // namespace

void SpecialUnlockContentView::Bind(Fields& fields) {
  fields("_HeroPresenter", _HeroPresenter);
  fields("_UnlockedLabel", _UnlockedLabel);
  fields("_SpecialLabelsGroup", _SpecialLabelsGroup);
  fields("_StoneGroup", _StoneGroup);
  fields.Optional("_HeroBadge", _HeroBadge);
  fields("_HeroStone", _HeroStone);
  fields("_StoneDescriptionLabel", _StoneDescriptionLabel);
  fields("_TapToContinueLabel", _TapToContinueLabel);
  fields("_StoneParticles", _StoneParticles);
  fields.Optional("_HeroPicture", _HeroPicture);
  fields.Optional("_HeroName", _HeroName);
  fields.Optional("_StoneImage", _StoneImage);
}

void SpecialUnlockContentView::Present(model::Shared<model::Hero> hero, Callback<> dismiss) {
  m_Dismiss = std::move(dismiss);
  _HeroPresenter->PresentHero(hero, true, false);
  // Has to follow PresentHero, because it fills only what is still empty at that point.
  FillBlanks(*hero);
  for (const auto& part :
       {_SpecialLabelsGroup, _StoneGroup, _StoneDescriptionLabel, _HeroStone, _TapToContinueLabel, _UnlockedLabel}) {
    part->SetLocalScale(0);
  }
  _UnlockedLabel->Rect().SetAnchoredPosition(HeadlineStart);
  tween::MoveAnchoredY(_UnlockedLabel, HeadlineY, 0.5f);
  tween::Scale(_UnlockedLabel, 1, 0.25f);
  PlayInterfaceSound(SoundNames::UI_SpinWheel_Win_Double);

  const auto popIn = [](const Ref<Object>& part, float seconds) {
    return tween::Scale(part, 1, seconds).SetEase(Ease::OutBack);
  };
  // The steps run strictly in turn. After 0.2 seconds the stone's group pops in until 0.4, the
  // stone until 0.8, the labels until 1.0 and the description until 1.2. A pause of one second
  // follows, the tap line grows from 2.2 to 2.4, and only then does a tap count.
  tween::Sequence(this)
      .AppendInterval(0.2f)
      .AppendCallback([] {
        PlayInterfaceSound(SoundNames::UI_ButtonDown);
        PlayInterfaceSound(SoundNames::Counter_Tick);
      })
      .Append(popIn(_StoneGroup, 0.2f))
      .AppendCallback(this,
                      [this] {
                        _StoneParticles->Play();
                        PlayInterfaceSound(SoundNames::Game_Combo_Legendary);
                      })
      .Append(popIn(_HeroStone, 0.4f))
      .AppendCallback([] { PlayInterfaceSound(SoundNames::Counter_Tick); })
      .Append(popIn(_SpecialLabelsGroup, 0.2f))
      .Append(popIn(_StoneDescriptionLabel, 0.2f))
      .AppendInterval(1)
      .Append(popIn(_TapToContinueLabel, 0.2f))
      .AppendCallback(this, [this] { m_TouchEnabled = true; });
}

void SpecialUnlockContentView::FillBlanks(const model::Hero& hero) const {
  const HeroDefinition& definition = *hero.Definition();
  // The picture, name and stone image are optional in the template, so each is tested for presence
  // before its content.
  if (_HeroPicture && !_HeroPicture->GetSprite()) _HeroPicture->SetSprite(hero.GetAvatar());
  if (_HeroName && _HeroName->Text().empty()) _HeroName->SetText(StringExtensions::LocalizedString(definition.name));
  if (_StoneImage && !_StoneImage->GetSprite()) {
    const auto stone =
        ContentManager::GetTemplate<BoardObject>(StoneTypeExt::ToAssetString(definition.specialGem, definition.color));
    if (stone) _StoneImage->SetSprite(stone->sprite);
  }
}

void SpecialUnlockContentView::Update() {
  if (!m_TouchEnabled || !Utils::GetTouchUp()) return;
  // Cleared before the callback, so one tap dismisses once, and no member is touched after a
  // callback that may tear this popup down.
  m_TouchEnabled = false;
  m_Dismiss();
}

}  // namespace game
