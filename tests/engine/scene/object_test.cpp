/*
 * Checks the order in which objects, events, scene loads and templates act, mostly by comparing
 * the calls that probes note. Heard() empties the list as it returns it, so a check covers what
 * happened since the one before, and a bare Heard() drops the notes of the setup. An action
 * attached under a name such as "P.Update" runs once, inside that call, even when the call itself
 * isn't noted.
 */
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "probe.h"
#include "support/support.h"

namespace test {

ENGINE_COMPONENT(Probe);

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// References are looked up from the object that holds them: Sleeper is a child, a single dot is
// the object itself and two dots are its parent.
constexpr std::string_view Family = R"(
Parent:
  Probe: {friend: Child, others: [Sleeper, .], number: 7}
  children:
    Child: {Probe: {friend: ..}}
    Sleeper: {active: false, Probe: {}}
)";

Routine NoteNextFrame() {
  co_await NextFrame();
  heard.emplace_back("routine");
}

TEST(Frame, RunsItsStepsInOrder) {
  Probe& probe = MakeProbe("P");
  probe.everyFrame = true;
  probe.StartRoutine(NoteNextFrame());
  tween::Sequence(&probe).AppendCallback([] { heard.emplace_back("tween"); });
  FrameLoop::Post({&probe, [] { heard.emplace_back("posted"); }});
  Probe::on["P.OnGui"] = [](Probe& self) { self.Host().Destroy(); };
  Heard();

  // 0.045 seconds hold two fixed steps, so FixedUpdate is heard twice before the single Update.
  FrameLoop::Step(0.045f);
  EXPECT_THAT(Heard(), ElementsAre("posted", "P.Start", "P.FixedUpdate", "P.FixedUpdate", "P.Update", "tween",
                                   "routine", "P.LateUpdate", "P.OnGui", "P.OnDisable", "P.OnDestroy"));
}

TEST(Frame, AnObjectMadeInAFrameStartsInItButGetsNoPerFrameCall) {
  MakeProbe("Maker");
  Probe::on["Maker.Start"] = [](Probe&) { MakeProbe("New").everyFrame = true; };
  Heard();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("Maker.Start", "New.Awake", "New.OnEnable", "New.Start"));
  Step();
  EXPECT_THAT(Heard(), testing::Contains("New.Update"));
}

TEST(Frame, AnExceptionEndsOnlyItsCallbackAndIsLoggedWithItsStack) {
  const LogCapture log;
  MakeProbe("A");
  MakeProbe("B").everyFrame = true;
  // A has no companion, so this throws NullReference. A.Update isn't noted, as everyFrame is off,
  // but its action runs all the same.
  Probe::on["A.Update"] = [](Probe& self) { self.companion->number = 1; };
  Step();
  EXPECT_THAT(Heard(), testing::Contains("B.Update"));
  ASSERT_EQ(log.Count("NullReference"), 1);
  EXPECT_THAT(log.entries[0].stack, HasSubstr("FrameLoop::Step"));
}

TEST(Object, ACopyIsBoundAndAwakeOnReturnWithItsReferencesRemapped) {
  AddContent("templates/test", Family);
  EXPECT_EQ(Template<Probe>("Parent")->number, 7);
  EXPECT_THAT(Heard(), IsEmpty());

  // Inside Parent.Awake the copied Child already points back to this copy, so references are bound
  // before the first Awake.
  Probe::on["Parent.Awake"] = [](Probe& self) { EXPECT_EQ(self.companion->companion.Get(), &self); };
  const Ref<Probe> first = Template<Probe>("Parent").Instantiate();
  EXPECT_THAT(Heard(), ElementsAre("Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable"));
  first->others[0]->SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("Sleeper.Awake", "Sleeper.OnEnable"));

  first->number = 8;
  // Outsider lies outside the copied tree, so the second copy keeps pointing at it, while the
  // reference to the object itself is remapped to the new copy.
  first->companion->companion = &MakeProbe("Outsider");
  const Ref<Probe> second = Instantiate(first);
  EXPECT_EQ(second->number, 8);
  EXPECT_EQ(second->others[1].Get(), &second->Host());
  EXPECT_EQ(second->companion->companion->Host().Name(), "Outsider");
}

TEST(Object, StartWaitsUntilItIsActiveAndActivationMayBeReentered) {
  // Attached before MakeProbe, because Awake and OnEnable run inside it. The action is spent after
  // one call, so the later activation lasts and Start follows.
  Probe::on["P.OnEnable"] = [](Probe& self) { self.Host().SetActive(false); };
  Probe& probe = MakeProbe("P");
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("P.Awake", "P.OnEnable", "P.OnDisable"));
  probe.Host().SetActive(true);
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("P.OnEnable", "P.Start"));
}

TEST(Object, DestroyDisablesAtOnceAndRemovesAtTheEndOfTheFrame) {
  Probe& parent = MakeProbe("Parent");
  const Ref<Probe> child = MakeProbe("Child", parent);
  const Ref<Probe> rescued = MakeProbe("Rescued", child);
  Step();
  Heard();

  Destroy(child);
  // The second call changes nothing: OnDisable is heard once per object, and the child still
  // counts until the frame ends.
  Destroy(child);
  EXPECT_THAT(Heard(), ElementsAre("Child.OnDisable", "Rescued.OnDisable"));
  EXPECT_EQ(parent.Host().ChildCount(), 1);
  rescued->Host().SetParent(nullptr);
  EXPECT_THAT(Heard(), ElementsAre("Rescued.OnEnable"));

  Step();
  EXPECT_THAT(Heard(), ElementsAre("Child.OnDestroy", "Parent.Children"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Host(), NullReference);
  EXPECT_TRUE(rescued);
}

TEST(Object, MayBeDestroyedImmediatelyFromInsideItsOwnCall) {
  const Ref<Probe> probe = MakeProbe("P");
  Probe::on["P.Update"] = [](Probe& self) {
    self.Host().DestroyImmediately();
    // The component must outlive the call that destroys it, or this write would touch freed
    // memory.
    self.number = 3;
  };
  Probe::on["P.OnDestroy"] = [](Probe& self) { self.Host().DestroyImmediately(); };
  Step();
  EXPECT_FALSE(probe);
  EXPECT_THAT(Heard(), ElementsAre("P.Awake", "P.OnEnable", "P.Start", "P.OnDisable", "P.OnDestroy"));
}

TEST(Object, ReparentingKeepsTheChosenPoseAndIsNothingForTheSameParent) {
  Object& holder = MakeProbe("Holder").Host();
  holder.SetLocalPosition({10, 0});
  holder.SetLocalScale(2);
  holder.SetLocalRotation(90);
  Object& kept = Object::Create("Kept");
  Object& carried = Object::Create("Carried");
  for (Object* object : {&kept, &carried}) object->SetPosition({1, 0});

  kept.SetParent(holder);
  // Keep::Local leaves the local position at (1, 0): scaled by 2 and turned by 90 degrees it is
  // (0, 2), and the holder's (10, 0) makes it (10, 2).
  carried.SetParent(holder, Keep::Local);
  EXPECT_LT(Distance(kept.Position(), {1, 0}), 1e-5);
  EXPECT_EQ(kept.WorldScale(), Vec2(1));
  EXPECT_LT(Distance(carried.Position(), {10, 2}), 1e-5);

  Heard();
  kept.SetParent(holder);
  EXPECT_EQ(kept.SiblingIndex(), 0);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST(Event, ReachesASnapshotInOrderAndDropsListenersWhoseOwnerIsGone) {
  Event<int> event;
  auto owner = std::make_unique<Tracked>();
  Subscription second;
  event.Listen(*owner, [&](int depth) {
    heard.push_back("first" + std::to_string(depth));
    second.Reset();
    if (depth == 0) event.Listen(Owner::Program(), [] { heard.emplace_back("late"); });
    if (depth == 0) event.Raise(1);
  });
  second = event.Add(*owner, [] { heard.emplace_back("second"); });

  // Raise(0) calls first and second, since its snapshot predates both the Reset and the late
  // listener. The Raise(1) within it takes a new snapshot, without second but with late, and
  // finishes before second is heard.
  event.Raise(0);
  EXPECT_THAT(Heard(), ElementsAre("first0", "first1", "late", "second"));
  owner.reset();
  event.Raise(2);
  EXPECT_THAT(Heard(), ElementsAre("late"));
}

TEST(Scenes, LoadLaterHoldActivationAndSpareWhatIsKept) {
  AddContent("scenes/test", R"(
One: {Old: {Probe: {}}, Kept: {Probe: {}}}
Two: {A: {Probe: {friend: ../B}}, B: {Probe: {}}}
Extra: {C: {}}
)");
  Scenes::LoadNow("One");
  Scenes::Find("Kept")->KeepAcrossScenes();
  Scenes::Load("Extra", LoadMode::Additive);
  const SceneLoad load = Scenes::Load("Two");
  // The held load lets Extra finish, but One stays active with its objects until activation is
  // allowed.
  load.AllowActivation(false);
  Step(3);
  EXPECT_TRUE(Scenes::Find("C"));
  EXPECT_EQ(Scenes::ActiveName(), "One");
  Heard();

  Scenes::Loaded().Listen(Owner::Program(), [](const std::string& name) { heard.push_back(name); });
  // Both objects exist and are bound before the first Awake, so A finds B although B wakes later.
  Probe::on["A.Awake"] = [](Probe& self) { EXPECT_EQ(Scenes::Find("B").Get(), &self.companion->Host()); };
  load.AllowActivation(true);
  Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_THAT(Heard(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                   "Two", "A.Start", "B.Start"));
  EXPECT_TRUE(Scenes::Find("Kept"));
  EXPECT_FALSE(Scenes::Find("C"));
}

TEST(Templates, AVariantChangesAddsAndRemoves) {
  // The inherited list in others names Sleeper, which this variant removes, so an empty list
  // replaces it.
  AddContent("templates/test", std::string(Family) + R"(
Variant:
  extends: Parent
  Probe: {others: []}
  children:
    Sleeper: remove
    Nested: {extends: Parent, Probe: {number: 2}}
)");
  const Object& variant = Templates::Get("Variant");
  EXPECT_EQ(variant.Get<Probe>()->number, 7);
  EXPECT_FALSE(variant.Find("Sleeper"));
  const auto nested = variant.Find("Nested")->Get<Probe>();
  EXPECT_EQ(nested->number, 2);
  EXPECT_EQ(nested->companion->Host().Parent(), variant.Find("Nested"));
}

TEST(Templates, FaultsAreReportedWithFileLineAndReason) {
  AddContent("templates/test", R"(A: {Prober: {}}
B: {Probe: {nubmer: 1}}
C: {Probe: {number: many}}
D: {Probe: {friend: Nobody}}
E: {Probe: {friend: Bare}, children: {Bare: {}}}
F: {extends: F}
G: {Probe: {spawn: Empty}}
H: {Toggle: {}}
I: {rect: {anchor: middle}}
Empty: {}
)");
  const auto faults = Templates::Check();
  for (const char* fault :
       {"1: unknown component 'Prober'", "2: unknown field 'nubmer'", "3: expected a whole number",
        "4: no object 'Nobody'", "5: 'Bare' has no Probe", "6: the template contains or extends itself",
        "7: 'Empty' has no Probe", "8: 'whenOn' is missing", "9: unknown anchor 'middle'"}) {
    EXPECT_THAT(faults, testing::Contains(HasSubstr(std::string("templates/test.yaml:") + fault)));
  }
  // A second definition of a name throws as soon as it is added, unlike the faults above, which
  // Check collects.
  EXPECT_THAT([] { AddContent("templates/again", "Empty: {}"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("already defined at templates/test.yaml:10")));
}

}  // namespace
}  // namespace test
