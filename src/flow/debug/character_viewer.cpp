/*
 * Browses the skeletons of heroes or enemies, one at a time. A change of category refills the list
 * from the content manager and starts again at its first entry. Showing a character replaces the
 * skeleton and then lists its animations as buttons, which play an animation together with its
 * sound.
 */
#include "flow/debug/character_viewer.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

namespace {

constexpr char Idle[] = "idle";

// A hero may give several skeletons and an enemy gives one; any other actor gives none, and so
// never enters the list.
std::vector<SkeletonData> SkeletonsOf(const Object& actor) {
  if (const auto hero = actor.Get<Hero>()) return {hero->skeletonAnimations.begin(), hero->skeletonAnimations.end()};
  if (const auto enemy = actor.Get<Enemy>()) return {enemy->skeletonAnimation};
  return {};
}

}  // namespace

ENGINE_COMPONENT(CharacterViewer);

void CharacterViewer::Bind(Fields& fields) {
  fields("animationsContainer", animationsContainer);
  fields("characterName", characterName);
  fields("characterCategory", characterCategory);
  fields("previousButton", previousButton);
  fields("nextButton", nextButton);
  fields("categoryButton", categoryButton);
}

void CharacterViewer::Start() {
  previousButton->OnClick.Listen(this, &CharacterViewer::PreviousCharacter);
  nextButton->OnClick.Listen(this, &CharacterViewer::NextCharacter);
  categoryButton->OnClick.Listen(this, &CharacterViewer::ToggleCategory);
  GetCharacters();
  CreateCharacter();
}

void CharacterViewer::Update() {
  if (Input::KeyDown(Key::Right) || Input::KeyDown(Key::D)) NextCharacter();
  if (Input::KeyDown(Key::Left) || Input::KeyDown(Key::A)) PreviousCharacter();
}

void CharacterViewer::SetSelected(int value) {
  if (value == selected || characters.empty()) return;
  const int last = static_cast<int>(characters.size()) - 1;
  // With 5 characters, -1 becomes 4 and 5 becomes 0. An index further out goes to the same ends: 7
  // gives 0 too, not 2.
  selected = value < 0 ? last : value > last ? 0 : value;
  CreateCharacter();
}

void CharacterViewer::SetCategory(ContentCategory value) {
  if (std::exchange(category, value) == value) return;
  // The old index may lie past the end of the other category's list.
  selected = 0;
  GetCharacters();
  CreateCharacter();
}

void CharacterViewer::ToggleCategory() {
  SetCategory(category == ContentCategory::Heroes ? ContentCategory::Enemies : ContentCategory::Heroes);
  characterCategory->SetText(ToText(category));
}

void CharacterViewer::GetCharacters() {
  if (category != ContentCategory::Heroes && category != ContentCategory::Enemies) return;
  characters.clear();
  for (const ContentItem& item : ContentManager::Items()) {
    if (item.category != category) continue;
    for (const SkeletonData& skeleton : SkeletonsOf(*item.item)) {
      // Unset skeletons are left out here, so CreateCharacter need not check for them.
      if (skeleton) characters.push_back(skeleton);
    }
  }
}

void CharacterViewer::CreateCharacter() {
  Destroy(character);
  if (characters.empty()) return;
  const SkeletonData& data = characters.at(selected);
  characterName->SetText(data.Name());
  character = Object::Create(data.Name(), this).Add<Skeleton>();
  character->SetData(data);
  ListAnimations();
}

void CharacterViewer::ListAnimations() {
  for (const auto& child : animationsContainer->Children()) {
    // The model for the buttons is inactive and has to stay; only the active children, made by an
    // earlier listing, are removed.
    if (child->IsActive()) child->Destroy();
  }
  for (const std::string& animation : character->AnimationNames()) {
    Object& button = animationsContainer->Child(0).Instantiate(animationsContainer);
    button.SetName(animation);
    button.SetActive(true);
    button.GetInChildren<Label>()->SetText(animation);
    // The name is captured by copy, because the button outlives this loop.
    button.Get<Button>()->OnClick.Listen(this, [this, animation] { TriggerAnimation(animation, 0); });
  }
}

void CharacterViewer::TriggerAnimation(const std::string& animation, float mixDuration) {
  // The animation takes the place of the suffix in the asset's name: "FooSkeletonData" with "idle"
  // gives the sound "Fooidle".
  const std::string sound = Replace(character->AssetName(), "SkeletonData", animation);
  LogInfo(sound);
  GameManager::Sound()->Play(sound);

  // Nothing is queued behind a loop, so it runs until another animation is set.
  if (Input::KeyHeld(Key::Control)) return character->SetAnimation(animation, true);
  character->SetAnimation(animation, false, mixDuration);
  character->QueueAnimation(Idle, true);
}

}  // namespace game
