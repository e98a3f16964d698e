#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class BoosterPresenter;

/// Raised with the slot that raised it.
using EventBoosterPresenter = engine::Event<BoosterPresenter&>;

/// One booster: its icon, its name and what the player has of it. In battle a tap throws it, after a question the first
/// time; with none in stock it offers one for diamonds and throws that at once. The win streak and the spin wheel show
/// boosters with the same view, with no stock and not free.
class BoosterPresenter : public engine::Component {
 public:
  /// When used, for this slot's answer.
  using Completion = std::function<void(bool success)>;

  static constexpr engine::Color textColor{0.98f, 0.95f, 0.98f, 1};
  static constexpr engine::Color emptyTextColor{0.98f, 0.95f, 0.98f, 1};
  static constexpr engine::Color disabledTextColor{0.58f, 0.55f, 0.58f, 1};
  /// The "+" of an empty stock.
  static constexpr float stockLabelGrowSizeFactor = 1.3f;

  void Bind(engine::Fields& fields) override;

  // Showing
  /// `animated` changes nothing.
  void PresentBooster(model::Shared<model::Booster> pBooster, int pStock, bool pFree, bool animated = false);
  void UpdatePresenter();
  const model::Shared<model::Booster>& Booster() const { return booster; }
  /// In stock, or free.
  bool IsAvailable() const { return stock > 0 || free; }

  // State; selecting pauses the board and tells the row
  void Select() { ApplySelected(true); }
  void Unselect() { ApplySelected(false); }
  void Enable() { ApplyDisabled(false); }
  void Disable() { ApplyDisabled(true); }
  void ApplySelected(bool s);
  void ApplyDisabled(bool d);
  /// One more, bought.
  void AddBooster(bool updatePresenter);

  // Using
  /// The button's.
  void OnSelect();
  void UseBooster(bool bypassConfirm, Completion onComplete);
  /// False when nothing was thrown; then nothing is taken.
  bool SpawnBoosterOnBoard();
  bool IsBoosterIntroduced() const;
  void SetBoosterIntroduced() const;
  static void InvokeComplete(const Completion& onComplete, bool success);

  EventBoosterPresenter eventSelected;
  EventBoosterPresenter eventUnselected;

  // Set in the template
  engine::Ref<engine::Object> containerObject;
  engine::Ref<engine::Image> boosterIcon;
  engine::Ref<engine::Label> boosterNameLabel;
  engine::Ref<engine::Label> stockLabel;
  engine::Ref<engine::Button> button;

 private:
  void Awake() override;
  void Init();
  void Buy();

  model::Shared<model::Booster> booster;
  bool selected = false;
  bool disabled = false;
  int stock = 0;
  bool free = false;
  /// The level's free use has been made: showing the stock afresh does not give it back.
  bool freeSpent = false;
  bool initDone = false;
  engine::Vec2 stockLabelDefaultScale{1};
};

}  // namespace game
