#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "meta/map/map_view.h"
#include "model/daily_login.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class DailyEventPresenter;
class EventPopupContentView;
class DailyLoginPresenter;
class PopupView;
class SpinWheelPresenter;
class TimeChestPresenter;
class TitlePopupButton;
class WhiteBoxOverlay;
class WinStreakMapButtonPresenter;

/// The map page's overlay: the feature buttons at the map's edges, the four timed offers with their clocks, the Play
/// button, and the guided order that decides, each time the map is shown, which introduction comes next.
class MapMenu : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // The buttons
  void RefreshDailyLogin();
  void RefreshSpinWheel();
  /// After a spin, wherever the wheel was opened: the button's chest shows the wait to the next one.
  void SpinWheelDidSpin() const;
  void RefreshWinStreak();
  void RefreshOffers();
  void RefreshDailyEvent();
  void SpinWheelSelected();
  void DailyEventSelected();
  void PresentDailyEventPopup();
  /// Starts the level after the last one won.
  void PlayButtonPressed();

  // The key chest (map_menu_key_chest.cpp)
  void RefreshKeyChest();
  void AnimateKeys();
  void KeyChestWasSelected();
  /// After the team's level-up popup, which covered the chest.
  void PresentKeyChestAgain();

  // Hint boxes; the tutorials keep hold of them
  engine::Ref<WhiteBoxOverlay> ShowKeyChestBoxOverlay();
  engine::Ref<WhiteBoxOverlay> ShowSpinwheelBoxOverlay();

  // The offers
  /// The offer icons take turns at their attention animation.
  void CallNextIconAnimation();
  void DefineHunterCardForIconOffer();

  /// Which introduction comes next; it runs each time the map is shown.
  void StartTutorial();

  // Where the tutorials point their hands
  engine::Ref<engine::Object> KeyChestPresenter() const { return keyChestButtonObject; }
  engine::Ref<engine::Object> DailyLoginPresenter() const { return dailyLoginButtonObject; }
  engine::Ref<engine::Object> SpinWheelPresenter() const;

  engine::Ref<MapView> mapView;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void ChestListChanged(model::Player& player);
  void DailyEventChanged(model::Player& player, model::Shared<model::GameEvent> event);
  void DailyLoginChanged(model::Player& player, model::Shared<model::DailyLogin::Reward> reward);
  void OnPopupCountChange(int openedPopups);
  void RefreshLeftColumn();
  engine::Ref<WhiteBoxOverlay> ShowBoxOverlay(const std::string& key, engine::Object& button, engine::Vec2 offset);

  // The offer windows, every frame
  void UpdateOfferWindows();
  void UpdateStarterPack(model::Player& player);
  void UpdateFirstHunter(model::Player& player);
  void UpdateLastTry(model::Player& player);
  void UpdateOpenApp(model::Player& player);
  void ShowCountdown(engine::Label& label, engine::DateTime end) const;

  // The guided order
  void PresentItemsRemovedNotice();
  void PresentRateUs();
  void IntroduceCardPacks();

  // Authored
  engine::Ref<engine::Object> keyChestButtonObject;
  engine::Ref<engine::Object> dailyLoginButtonObject;
  engine::Ref<engine::Button> spinWheelButton;
  engine::Ref<engine::Button> dailyEventButton;
  engine::Ref<game::DailyLoginPresenter> dailyLoginPresenter;
  engine::Ref<game::SpinWheelPresenter> spinWheelPresenter;
  engine::Ref<game::DailyEventPresenter> dailyEventPresenter;
  /// No flow of the map presents them.
  std::vector<engine::Ref<TimeChestPresenter>> TimeChestPresenters;
  engine::Ref<engine::Object> LeftColumnTopContainer;
  engine::Ref<engine::Object> RightColumnTopContainer;
  engine::Template<PopupView> PopupViewPrefab;
  engine::Template<TitlePopupButton> TitlePopupButtonPrefab;
  engine::Template<EventPopupContentView> EventPopupContentViewPrefab;
  engine::Ref<engine::Object> _winStreakIconObject;
  engine::Ref<WinStreakMapButtonPresenter> winStreakButton;
  std::vector<engine::Ref<engine::Animator>> _offersIconAnimator;
  engine::Ref<engine::Object> starterPackButtonObject;
  engine::Ref<engine::Label> starterPackTextComponent;
  engine::Ref<engine::Object> firstHunterPackButtonObject;
  engine::Ref<engine::Label> firstHunterPackTextComponent;
  std::vector<engine::Ref<engine::Image>> _huntersIcon;
  std::vector<engine::Ref<engine::Image>> _cardsBackground;
  std::vector<engine::Sprite> _listOfCardBackgrounds;
  engine::Ref<engine::Object> lastTryButtonObject;
  engine::Ref<engine::Label> lastTryTextComponent;
  engine::Ref<engine::Object> openAppButtonObject;
  engine::Ref<engine::Label> openAppTextComponent;
  engine::Ref<engine::Button> playButton;

  // Run-time
  bool started = false;
  engine::Ref<engine::Button> starterPackButtonComponent;
  engine::Ref<engine::Button> firstHunterPackButtonComponent;
  engine::Ref<engine::Button> lastTryButtonComponent;
  engine::Ref<engine::Button> openAppButtonComponent;
  bool _starterPackAtribButton = false;
  bool _firstHunterPackAtribButton = false;
  bool _lastTryAtribButton = false;
  bool _openAppPackAtribButton = false;
  engine::Subscriptions playerEvents;
  engine::Subscription popupCount;
  /// While it lives, the keys introduce the chest no further.
  engine::Ref<engine::Object> keyChestIntroduction;
};

}  // namespace game
