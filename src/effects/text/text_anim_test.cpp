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
  color = label->GetColor();
  label->SetText(Text);
  if (UseMaxVisibleCharacters) {
    label->SetMaxVisibleCharacters(1);
  } else {
    label->SetAlpha(0);
  }
}

void TextAnimTest::Update() {
  const float typed = elapsed * CharactersPerSecond;
  const int index = static_cast<int>(typed);
  const int before = std::exchange(lastIndex, index);
  if (index >= std::ssize(label->Mesh().characters)) {
    if (index == before) return;
    label->SetMaxVisibleCharacters(std::nullopt);
    label->SetColor(color);
    label->RebuildMesh();
    return;
  }
  if (UseMaxVisibleCharacters) label->SetMaxVisibleCharacters(index + 1);
  for (int passed = before; passed < index; ++passed) SetCharAlpha(passed, color.a);
  SetCharAlpha(index, (typed - static_cast<float>(index)) * color.a);
  elapsed += Time::Delta();
}

void TextAnimTest::SetCharAlpha(int index, float alpha) const {
  TextMesh& mesh = label->Mesh();
  const TextMesh::Character& character = mesh.characters.at(index);
  if (!character.isVisible) return;
  for (Color32& corner : std::span(mesh.colors).subspan(character.vertexIndex, GlyphBuffers::Corners))
    corner.a = Color32::Byte(alpha);
}

}  // namespace game
