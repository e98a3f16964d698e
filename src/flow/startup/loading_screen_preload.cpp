/*
 * Shows a random tip and prepares the loading scene behind it while the platform's tracking
 * request is open. The scene is activated once that request completes.
 */
#include "flow/startup/loading_screen_preload.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/event_system.h"
#include "flow/boot.h"
#include "foundation/text/localization.h"
#include "platform/services/tracking.h"

namespace game {

using namespace engine;

namespace {
constexpr int Tips = 10;
}  // namespace

ENGINE_COMPONENT(LoadingScreenPreload);

void LoadingScreenPreload::Bind(Fields& fields) {
  fields("hintLabel", hintLabel);
  fields("locale", locale);
}

void LoadingScreenPreload::Start() {
  ShowTip();
  if (!EventSystem::Current()) Object::Create("EventSystem").Add<EventSystem>();
  sceneLoadOperation = Scenes::Load(SceneNames::Loading, LoadMode::Additive);
  // Held back so that LoadingScreen does not start its own questions while the tracking request is
  // unanswered.
  sceneLoadOperation.AllowActivation(false);
  // Comes after the load has been stored, because the callback uses sceneLoadOperation and may be
  // called at once.
  platform::Tracking::Get().RequestConsent({this, &LoadingScreenPreload::OnTrackingRequestCompleted});
}

void LoadingScreenPreload::ShowTip() {
  const Localization& texts = *locale;
  // The drawn number picks the text, which is then set into the "tip" template: a 3 looks up
  // "tip3".
  hintLabel->SetText(Format(texts["tip"], texts[Format("tip{0}", Random().Range(0, Tips))]));
  // Off and on again, so that it lays itself out afresh.
  SetActive(hintLabel, false);
  SetActive(hintLabel, true);
}

void LoadingScreenPreload::OnTrackingRequestCompleted() { sceneLoadOperation.AllowActivation(true); }

}  // namespace game
