/*
 * Puts localized text on labels. UpdateText looks the stored key up through the game's
 * Localization, adapts the result and writes it to the label; it runs on a language change, on a
 * new key and at the moments the subclasses choose.
 */
#include "foundation/text/local_text.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/text/localization.h"
#include "foundation/text/string_extensions.h"

namespace game {
namespace {

bool IsKey(const std::string& text) {
  const auto localization = Localization::OfGame();
  return localization && localization->ContainsKey(text);
}

}  // namespace

ENGINE_COMPONENT(LocalText);
ENGINE_COMPONENT(LocalTextMesh);
ENGINE_COMPONENT(LocalTextMeshUI);

void ILocalText::Bind(engine::Fields& fields) { fields("key", key); }

engine::Ref<engine::Label> ILocalText::TextComponent() const { return Host().Get<engine::Label>(); }

void ILocalText::SetKey(const std::string& value) {
  if (!IsKey(value)) {
    TextComponent()->SetText(value);
    return;
  }
  key.name = value;
  UpdateText();
}

void ILocalText::UpdateText() {
  if (key.name.empty()) return;
  std::string text = StringExtensions::LocalizedString(key.name);
  // A name that is no key comes back from the lookup as itself and is shown without line breaks or
  // formatter applied.
  if (IsKey(key.name)) {
    if (BreaksLines()) text = engine::Replace(text, "\\n", "\n");
    if (textFormatter) text = textFormatter(text);
  }
  TextComponent()->SetText(std::move(text));
}

void ILocalText::OnEnable() { ListenWhileEnabled(Localization::LanguageChanged(), &ILocalText::UpdateText); }

void LocalTextMeshUI::OnEnable() {
  ILocalText::OnEnable();
  // A disabled label does not hear language changes, so it catches up here.
  UpdateText();
}

}  // namespace game
