#pragma once

#include "engine/scene/template.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LayoutGroup;
}  // namespace engine

namespace game {

class PopupManager;

/// The frame of one popup: a box that takes a content and a row of buttons. It is shown once, and dismissing it
/// destroys it.
class PopupView : public engine::Component {
 public:
  using Action = engine::Callback<>;

  void Bind(engine::Fields& fields) override;

  // Filling
  /// Puts it first in the container, so that the frame's own parts draw over it.
  void AddContentView(engine::AnyObject contentView);
  void AddButtonView(engine::AnyObject buttonView, Action buttonAction = {});
  /// Adds a copy of a content template.
  template <class T>
  engine::Ref<T> AddContent(const engine::Template<T>& original) {
    const engine::Ref<T> content = original.Instantiate();
    AddContentView(content);
    return content;
  }
  /// The same for the full-screen and darkened frames, whose first child is their backdrop.
  void AddContentViewOverBackdrop(engine::AnyObject contentView) {
    AddContentView(contentView);
    ContentView->SetSiblingIndex(1);
  }
  template <class T>
  engine::Ref<T> AddContentOverBackdrop(const engine::Template<T>& original) {
    const engine::Ref<T> content = original.Instantiate();
    AddContentViewOverBackdrop(content);
    return content;
  }
  /// Adds a copy of a button template.
  template <class T>
  engine::Ref<T> AddButton(const engine::Template<T>& original, Action action = {}) {
    const engine::Ref<T> button = original.Instantiate();
    AddButtonView(button, std::move(action));
    return button;
  }

  // The frame
  engine::Object& ContainerTransform() const { return Container ? *Container : Host(); }
  /// Hiding it also stops the back key and a touch outside from closing the popup.
  void SetCloseButtonVisible(bool visible);
  /// Hides the box, for a content that brings its own. The buttons stay.
  void DisablePopupBoxAndButton();

  // Callbacks
  /// The close button runs the first before it dismisses, and the second as the dismissal's completion.
  void SetCloseButtonActions(Action onCloseButtonPressed, Action onPopupDismissed = {});
  /// Runs once, last in the dismissal, whatever closed the popup.
  void SetOnDismiss(Action onDismiss) { onPopupDismissed = std::move(onDismiss); }

  // Showing and closing
  /// An offer brings its own box.
  void PresentFrom(PopupManager& popupManager, bool animated = true, Action onCompletion = {},
                   bool isOfferPopup = false);
  /// Closes at once, animated or not; the content stays readable until the end of the frame. A second call does
  /// nothing.
  void Dismiss(bool animated = true, Action onCompletion = {});
  void ClosePopupButtonPressed();

  engine::Ref<engine::LayoutGroup> ButtonLayoutGroup;
  /// Some frames have none.
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Object> Container;
  engine::Ref<engine::Object> ContentView;
  /// The back key closes it too.
  bool DismissTappingOutside = false;
  /// The world is not drawn behind it.
  bool FullScreen = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void WillAppear();
  void DidAppear();
  void WillDisappear();
  void DidDisappear();

  bool IsTopmost() const;
  bool IsTouchInside() const;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// The box of an offer popup, whose own art takes its place.
  engine::Ref<engine::Image> containerImageComponent;
  Action onCloseButtonPressed;
  Action onPopupDismissedFromCloseButton;
  Action onPopupDidAppear;
  Action onPopupDidDisappear;
  Action onPopupDismissed;
};

}  // namespace game
