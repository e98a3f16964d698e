/*
 * Checks the animator through templates written in YAML: clips with tracks and events, states
 * joined by conditions, and layers that run side by side. Author stores a template named Subject
 * and Make builds it; a test then sets parameters, steps time and reads the object, its Part child
 * or the notes kept by ClipListener. Sixty steps make a second, so Step(30) stands at half of a
 * one second clip.
 */
#include "engine/anim/animator.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Gives tracks a field to write and events something to call: Note keeps its text in order, while
// Hide and Vanish take the object away in the middle of an event list.
class ClipListener : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("level", level);
    fields.Message("Note", this, [this](const std::string& text) { notes.push_back(text); });
    fields.Message("Vanish", this, [this] { Host().DestroyImmediately(); });
    fields.Message("Hide", this, [this] { Host().SetActive(false); });
  }

  float level = 0;
  std::vector<std::string> notes;
};
ENGINE_COMPONENT(ClipListener);

// The text comes directly after the colon, so it has to begin with a newline and lines indented
// deeper than Animator, or with a space and a flow map.
void Author(const std::string& animator) {
  test::AddContent("templates/test",
                   "Subject:\n  ClipListener: {}\n  children: {Part: {SpriteRenderer: {}}}\n  Animator:" + animator);
}

Ref<Animator> Make(const std::string& animator) {
  Author(animator);
  return Template<Animator>("Subject").Instantiate();
}

TEST(Animator, WritesEveryKindOfTrackAndThenLetsGo) {
  const auto animator = Make(R"(
    clip:
      ease: Linear
      tracks:
        .offset: {0: 0 0, 1: 0 4}
        .ClipListener.level: {0: 2, 1: 4}
        Part.scale: {0: 3, 1: 1}
        Part.color: {0: "#000000", 1: "#ffffff"}
        Part.sprite: {0: fx-dot, 0.4: fx-star}
        Part.active: {0: true, 0.9: false})");
  Object& host = animator->Host();
  const auto part = host.Child(0).Get<SpriteRenderer>();
  EXPECT_EQ(part->Host().LocalScale(), Vec2(3)) << "the first pose shows at once";

  host.SetLocalPosition({5, 5});
  test::Step(30);
  // The offset adds to where the object is now: 5 and half of 4 make 7.
  EXPECT_NEAR(host.LocalPosition().y, 7, 0.001);
  EXPECT_NEAR(host.Get<ClipListener>()->level, 3, 0.001);
  EXPECT_NEAR(part->GetColor().r, 0.5, 0.001);
  EXPECT_EQ(part->GetSprite().Name(), "fx-star");

  test::Wait(1);
  EXPECT_FALSE(part->Host().IsActive());
  EXPECT_FALSE(animator->IsPlaying());
  part->Host().SetLocalScale(9);
  // Even a new parameter value must not make the finished clip write its pose again.
  animator->SetBool("Anything", true);
  test::Step(2);
  EXPECT_EQ(part->Host().LocalScale(), Vec2(9));
}

TEST(Animator, TriggersLatchUntilUsedAndReachEveryLayer) {
  const auto animator = Make(R"(
    states:
      Intro: {length: 0.5, next: Idle}
      Idle: {to: {Hop: Go and Stars >= 2}}
      Hop: {length: 0.2, events: {0: Note hop}, next: Idle}
    layers:
      - {Off: {when: not Lit}, On: {when: Lit, events: {0: Note on}}, Flash: {}}
      - {Calm: {to: {Shaken: Go and Stars = 2}}, Shaken: {}})");
  const auto& notes = animator->Host().Get<ClipListener>()->notes;
  animator->SetTrigger("Go");
  animator->SetTrigger("Go");
  animator->SetBool("Lit", true);
  test::Wait(1);
  // Go is still waiting here: Stars is 0, so neither layer that asks for it could use it.
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->SetInteger("Stars", 2);
  test::Wait(1);
  // One Go moves both layers, and setting it twice gave a single hop.
  EXPECT_THAT(notes, ElementsAre("on", "hop"));
  EXPECT_EQ(animator->CurrentState(2), "Shaken");
  EXPECT_TRUE(animator->GetBool("Lit"));

  animator->SetTrigger("Go");
  SetActive(animator, false);
  SetActive(animator, true);
  EXPECT_EQ(animator->CurrentState(), "Intro");
  // Switching off and on drops an unused trigger, unlike a boolean, which keeps its value.
  EXPECT_FALSE(animator->GetBool("Go"));
}

TEST(Animator, StartsItsParametersWhereTheyAreAuthoredUntilSet) {
  const auto animator = Make(R"(
    parameters: {Waiting: true, Stars: 2}
    states:
      Idle: {to: {Go: Waiting and Stars = 2}}
      Go: {to: {Idle: not Waiting}})");
  test::Step(2);
  EXPECT_EQ(animator->CurrentState(), "Go");
  EXPECT_EQ(animator->GetInteger("Stars"), 2);
  animator->SetBool("Waiting", false);
  test::Step(2);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  SetActive(animator, false);
  SetActive(animator, true);
  EXPECT_FALSE(animator->GetBool("Waiting")) << "what was set stays";
}

TEST(Animator, ALongFrameSkipsNoEvent) {
  const auto animator = Make(" {clip: {loop: true, length: 1, events: {0: Note a, 0.5: [Note b, Note c]}}}");
  Time::SetScale(10);
  // Ten times 0.22 is 2.2 seconds, so the events at 0, 0.5, 1, 1.5 and 2 fall in this one frame
  // and have to come in that order.
  FrameLoop::Step(0.22f);
  EXPECT_THAT(animator->Host().Get<ClipListener>()->notes, ElementsAre("a", "b", "c", "a", "b", "c", "a"));
}

TEST(Animator, AnEventMayEndItsObject) {
  const auto animator =
      Make(" {states: {A: {events: {0.1: [Hide, Note late]}}, B: {events: {0: [Vanish, Note late]}}}}");
  // Hide stops the rest of its list, so late is never noted.
  test::Wait(1);
  EXPECT_TRUE(animator->Host().Get<ClipListener>()->notes.empty());
  animator->Play("B");
  SetActive(animator, true);
  test::Step(2);
  EXPECT_FALSE(animator);
}

TEST(Animator, PlaysFadesAndStopsByName) {
  const auto animator = Make(R"(
    states:
      Rest: {tracks: {Part.position: 0 0}}
      Far: {speed: Pace, ease: Linear, tracks: {Part.position: {0: 0 0, 1: 8 0}, Part.rotation: {0: 0, 0.5: 30, 1: 0}}})");
  const Object& part = animator->Host().Child(0);
  animator->Play("Far", 0.5f);
  EXPECT_EQ(part.LocalPosition().x, 4);

  animator->CrossFade("Rest", 1);
  test::Step(30);
  // Pace has not been set and is 0, so Far stands still at 4, and half of the fade towards 0 gives
  // 2.
  EXPECT_NEAR(part.LocalPosition().x, 2, 0.001);
  test::Wait(1);
  EXPECT_EQ(part.LocalRotation(), 0) << "an interrupted clip leaves nothing half way";

  animator->SetFloat("Pace", 3);
  animator->Play("Far");
  test::Step(10);
  animator->Stop();
  test::Wait(1);
  // Ten frames at three times the speed are half a second of clip, which is 4; stopping keeps it
  // there.
  EXPECT_NEAR(part.LocalPosition().x, 4, 0.001);
  EXPECT_THROW(animator->Play("Nowhere"), std::invalid_argument);
}

TEST(Animator, FaultsAreFoundWithoutPlaying) {
  const std::pair<std::string, std::string> cases[] = {
      {"{clip: {tracks: {Prat.scale: 1}}}", "no object 'Prat'"},
      {"{clip: {tracks: {Part.colour: 1}}}", "no field 'colour'"},
      {"{clip: {tracks: {Part.anchored: 1}}}", "has no rect"},
      {"{clip: {tracks: {Part.sprite: no-such-art}}}", "no-such-art"},
      {"{clip: {events: {1: Shout}}}", "the message 'Shout'"},
      {"{clip: {length: 1, events: {2: Note}}}", "before its last event"},
      {"{states: {A: {next: Z}}}", "no state 'Z'"},
      {"{states: {A: {when: Stars>2}}}", "not a condition"},
      {"{use: nobody}", "no animator 'nobody'"}};
  std::string yaml;
  // The number keeps the names apart, so that all nine faults go into one content and are found by
  // one check.
  for (int index = 0; const auto& [animator, fault] : cases) {
    yaml += "Faulty" + std::to_string(index++) +
            ": {ClipListener: {}, children: {Part: {SpriteRenderer: {}}}, Animator: " + animator + "}\n";
  }
  test::AddContent("templates/test", yaml);
  const std::vector<std::string> found = Templates::Check();
  for (const auto& [animator, fault] : cases)
    EXPECT_TRUE(std::ranges::any_of(found, [&](const auto& line) { return line.find(fault) != line.npos; })) << fault;
}

}  // namespace
}  // namespace engine
