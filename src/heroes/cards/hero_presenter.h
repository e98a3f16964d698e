#pragma once

#include <optional>
#include <vector>

#include "board/stone_color.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/shared.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

class AttributePresenter;
class HeroEvolutionPresenter;
class HeroModelsList;
class ILocalText;
class ProgressBar;

namespace model {
class Hero;
}

/// Draws a hero card wherever one is shown: grid cells, mini menus, popups, chests, packs and rewards. A template wires
/// only the parts it has. The card also plays its own upgrade: the animation, the growing level track, the gains and
/// the experience that flies to the team's level.
class HeroPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // Presenting
  /// None hides the card. A locked card is greyed and tells nothing of levels or cards. `isRefreshPopup` is for the
  /// upgrade animation's own redraw.
  void PresentHero(model::Shared<model::Hero> hero, bool unlocked, bool isRefreshPopup);
  /// A hero not yet discovered, in the frame of its colour.
  void PresentUnknownHero(StoneColor color);
  void HideNewBadge() const;
  /// The press shadow of the pressure preview.
  void SetShadowObjectHidden(bool hidden) const;

  model::Shared<model::Hero> Hero() const { return m_Hero; }
  bool Unlocked() const { return m_Unlocked; }

  // The upgrade, after the level was raised
  void ManageUpgradeAnimation();
  /// Called by the upgrade clips: redraws the card with the new level and shows the gains.
  void RefreshHeroCard();

  // The colour frames; none for a colour without one
  static engine::Sprite BackgroundForColor(StoneColor color);
  static engine::Sprite BackgroundTitleForColor(StoneColor color);
  static engine::Sprite LevelBackgroundForColor(StoneColor color);

  bool _ShowCardsRemainingText = true;

  // The frame
  engine::Ref<engine::Object> containerSceneObject;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> backgroundTitleImage;
  engine::Ref<engine::Image> borderBackground;
  engine::Ref<engine::Image> lockImage;
  engine::Ref<engine::Image> iconPanel;
  engine::Ref<engine::Image> ribbonPanel;
  engine::Ref<engine::Image> shadowObject;
  // Names, level, description
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<ILocalText> nameLabelLocal;
  engine::Ref<ILocalText> nameLabelLocal2;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<engine::Label> levelLabel2;
  engine::Ref<engine::Label> fullLevelLabel;
  engine::Ref<engine::Label> fullLevelLabel2;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Ref<engine::Label> descriptionLabel2;
  engine::Ref<ILocalText> descriptionLabelLocal;
  engine::Ref<ILocalText> descriptionLabelLocal2;
  // The special stone
  engine::Ref<engine::Image> specialStoneIcon;
  engine::Ref<engine::Image> specialStoneGlow;
  engine::Ref<ILocalText> specialLabel;
  engine::Ref<ILocalText> specialDescriptionLabel;
  engine::Ref<ILocalText> specialLabel2;
  engine::Ref<ILocalText> specialDescriptionLabel2;
  // Cards towards the next level
  engine::Ref<engine::Label> cardsDetailLabel;
  engine::Ref<engine::Label> cardsDetailLabel2;
  engine::Ref<ILocalText> cardsDetailLabelLocal;
  engine::Ref<ILocalText> cardsDetailLabelLocal2;
  engine::Ref<ProgressBar> levelUpBar;
  engine::Ref<engine::Object> nextLevelContainer;
  // The level track, with a slot for each evolution
  engine::Ref<engine::Image> levelBar;
  engine::Ref<engine::Image> glowLevelBar;
  engine::Ref<HeroEvolutionPresenter> level5Evolution;
  engine::Ref<HeroEvolutionPresenter> level10Evolution;
  engine::Ref<engine::Object> newBadge;
  engine::Ref<AttributePresenter> attributePresenter;
  // Looks
  engine::Material material;
  engine::Sprite iconPanelBG;
  engine::Sprite iconPanelBGGrey;
  engine::Sprite ribbonBG;
  engine::Sprite ribbonBGGrey;

  /// The large card of the hero's details, which shows the figure and the gains of an upgrade. Every part below must
  /// then be set.
  struct HeroPopup {
    void Bind(engine::Fields& fields);

    engine::Ref<engine::Image> _heroBackground;
    std::vector<engine::Sprite> _backgrounds;
    std::vector<engine::Ref<engine::Image>> _heroSmallAvatarBackground;
    std::vector<engine::Sprite> _smallAvatarBackgrounds;
    engine::Ref<engine::Image> _progressBarBorderImage;
    std::vector<engine::Sprite> _progressBarBorders;
    /// Blue, green, red, yellow, purple in each list above and here.
    std::vector<engine::Ref<engine::Label>> _heroNames;
    engine::Ref<engine::Object> _heroFather;
    engine::Ref<HeroModelsList> _heroModelsListScript;
    engine::Ref<engine::Label> _damageUpgradeText;
    engine::Ref<engine::Label> _healthUpgradeText;
    engine::Ref<engine::Label> _experienceGainText;
    std::vector<engine::Ref<engine::Object>> _glowList;
    engine::Ref<engine::Image> _borderImage;
    engine::Material _borderEffectLvl5;
    engine::Material _borderEffectLvl10;
    engine::Template<engine::Image> _expFloatingResourse;
  };
  /// Only on the card of the hero's details.
  std::optional<HeroPopup> popup;

 private:
  void Awake() override;
  void Update() override;

  void PresentCommon(const model::Hero& hero);
  void PresentUnlocked(const model::Shared<model::Hero>& hero, bool isRefreshPopup);
  void PresentHeroPopup(const model::Hero& hero, bool isRefreshPopup);
  void PresentLevelTrack(const model::Hero& hero);
  void PresentLocked();
  void SetHsbcSaturation(float saturation) const;
  void SetFrameAlpha(float background, float icon) const;
  void CallExpResoursesAnimation();
  void AnimateFlyingExperience(int amount);

  model::Shared<model::Hero> m_Hero;
  bool m_Unlocked = false;
  engine::Ref<engine::Animator> _myAnimator;
  engine::Ref<engine::Object> _heroModelObject;
  int _oldAtkValue = 0;
  int _oldHealthValue = 0;
  bool _isBarAnimating = false;
  float _levelRelativeToBar = 0;
  int _heroLevel = 0;
  engine::Tween targetBump;
};

}  // namespace game
