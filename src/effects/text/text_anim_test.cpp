/*
 * Types a text by elapsed time: the whole part of the typed count is the current character, and
 * the fraction is its alpha. Start lays out the full text and hides it, then Update reveals it by
 * a character limit or by editing the alpha in the mesh.
 */
#include "effects/text/text_anim_test.h"

#include "effects/text/glyph_buffers.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TextAnimTest);

void TextAnimTest::Bind(Fields& fields) {
  fields("Text", Text);
  fields("CharactersPerSecond", CharactersPerSecond);
  fields("UseMaxVisibleCharacters", UseMaxVisibleCharacters);
}

void TextAnimTest::Start() {
  label = Host().Get<Label>();
  // The colour is kept before the label is made transparent below, since its alpha is the one each
  // character fades up to.
  color = Color32::From(label->GetColor());
  label->SetText(Text);
  label->RebuildMesh();
  if (UseMaxVisibleCharacters) {
    label->SetMaxVisibleCharacters(1);
  } else {
    label->SetColor(color.ToColor().WithAlpha(0));
  }
}

void TextAnimTest::Update() {
  const float typed = elapsed * CharactersPerSecond;
  const int index = static_cast<int>(typed);
  const int before = std::exchange(lastIndex, index);
  if (index >= std::ssize(label->Mesh().characters)) {
    // The end is handled once. Both returns skip the advance of elapsed, so index stays put and
    // later frames leave here.
    if (index == before) return;
    if (UseMaxVisibleCharacters) {
      label->SetMaxVisibleCharacters(std::nullopt);
    } else {
      label->SetColor(color.ToColor());
    }
    return;
  }
  if (index != before) {
    if (UseMaxVisibleCharacters) {
      label->SetMaxVisibleCharacters(index + 1);
      label->SetColor(color.ToColor());
    } else {
      // A slow frame can pass several characters: from 2 to 5, the characters 2, 3 and 4 are all
      // brought to full alpha.
      for (int passed = before; passed < index; ++passed) SetCharAlpha(passed, color.a);
    }
  }
  // The typed share of the character, in whole steps of the alpha's 255.
  SetCharAlpha(index, static_cast<std::uint8_t>((typed - static_cast<float>(index)) * static_cast<float>(color.a)));
  elapsed += Time::Delta();
}

void TextAnimTest::SetCharAlpha(int index, std::uint8_t alpha) const {
  TextMesh& mesh = label->Mesh();
  const TextMesh::Character& character = mesh.characters.at(index);
  if (!character.isVisible) return;
  for (Color32& corner : std::span(mesh.colors).subspan(character.vertexIndex, GlyphBuffers::Corners)) corner.a = alpha;
}

}  // namespace game
