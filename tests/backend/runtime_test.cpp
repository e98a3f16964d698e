#include <atomic>

#include "backend/diagnostics/console.h"
#include "backend/runtime/action_queue.h"
#include "backend/runtime/static_updater.h"
#include "backend/runtime/thread_pooling.h"
#include "backend/runtime/wait.h"
#include "backend/singletons/lazy_manager.h"
#include "backend/singletons/persistent_singleton_component.h"
#include "backend/singletons/scriptable_singleton.h"
#include "backend/singletons/singleton_component.h"
#include "backend/utility/depository.h"
#include "loopback.h"

namespace zarvo::common::utility {
namespace {

using engine::Object;
using testing::ElementsAre;

const engine::Owner program = engine::Owner::Program();

TEST(Waits, EndWithTheirConditionOrTheirUnpausedTime) {
  const Wait::Config atOnce = Wait::While([] { return false; });
  EXPECT_FALSE(atOnce.StartRoutine().IsRunning());
  EXPECT_TRUE(atOnce.IsDone() && !atOnce.DidTimeout());

  bool paused = false, timedOut = false;
  Wait::For(2)
      .ScaledSeconds()
      .PauseWhile([&] { return paused; })
      .ThenInvoke(
          Callback<const Wait::Config&>{program, [&](const Wait::Config& wait) { timedOut = wait.DidTimeout(); }})
      .StartRoutine();
  test::Wait(1);
  paused = true;
  test::Wait(1);
  paused = false;
  test::Wait(0.9f);
  EXPECT_FALSE(timedOut);
  test::Wait(0.2f);
  EXPECT_TRUE(timedOut);

  // Of two callbacks, the one without an argument runs alone.
  std::string called;
  Wait::For(0.5f)
      .UnscaledSeconds()
      .ThenInvoke(Callback<const Wait::Config&>{program, [&] { called += "with "; }})
      .ThenInvoke(Callback<>{program, [&] { called += "without "; }})
      .StartRoutine();
  test::Wait(1);
  EXPECT_EQ(called, "without ");

  // Its owner gone, the one without an argument still keeps the other from running.
  called.clear();
  std::optional<engine::Tracked> owner(std::in_place);
  Wait::For(0.5f)
      .UnscaledSeconds()
      .ThenInvoke(Callback<const Wait::Config&>{program, [&] { called += "with "; }})
      .ThenInvoke(Callback<>{*owner, [&] { called += "without "; }})
      .StartRoutine();
  owner.reset();
  test::Wait(1);
  EXPECT_EQ(called, "");
}

TEST(ActionQueues, RunStepsInTurnIncludingLateOnes) {
  ActionQueue queue;
  std::string order;
  ActionQueue::Done resume;
  queue.AddAction([&](ActionQueue::Done done) { resume = done; });
  queue.RunSequentially({program, [&] { order += "end"; }});
  queue.AddAndRunSequentially([&](ActionQueue::Done done) {
    order += "late ";
    done();
  });
  EXPECT_EQ(order, "");
  resume();
  EXPECT_EQ(order, "late end");
}

TEST(ThreadPool, VisitsEachIndexOnceAndReportsOnTheMainThread) {
  const std::tuple<int, int, std::vector<int>> cases[] = {
      {0, 0, {}}, {-3, 0, {-3, -2, -1}}, {5, 2, {4, 3, 2}}, {0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const auto& [start, end, expected] : cases) {
    std::vector<int> visited;
    bool done = false;
    const auto visit = [&](int index, const ThreadPooling::ProgressDelegate& progress) {
      progress({program, [&visited, index] { visited.push_back(index); }});
    };
    ThreadPooling::For(start, end, visit, {program, [&] { done = true; }});
    test::Await([&] { return done; });
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(expected));
  }
}

TEST(ThreadPool, RaisesATasksErrorInPlaceOfItsCallback) {
  const test::LogCapture log;
  ThreadPooling::QueueUserWorkItem([] { throw std::runtime_error("boom"); }, {program, [] { ADD_FAILURE(); }});
  test::Await([&] { return log.Count("boom") == 1 && ThreadPooling::NumThreads() == 0; });
}

TEST(ThreadPool, WorkersMayLogListenAndDeposit) {
  auto& console = Object::Create("Console").Add<diagnostics::Console>();
  StaticUpdater& updater = *StaticUpdater::Instance();
  int heard = 0;
  bool done = false;
  const auto work = [&](int number, const ThreadPooling::ProgressDelegate&) {
    engine::LogInfo(std::to_string(std::any_cast<int>(Depository::CheckOut(Depository::CheckIn(number, nullptr)))));
    const int listener = updater.onUpdate.Add({program, [&] { ++heard; }});
    if (number > 0) updater.onUpdate.Remove(listener);
  };
  ThreadPooling::For(0, 150, work, {program, [&] { done = true; }});
  test::Await([&] { return console.VisibleEntries().size() == 100 && done; });
  heard = 0;
  test::Step(3);
  EXPECT_EQ(heard, 3);
}

TEST(Console, FiltersCollapsesAndOpens) {
  auto& console = Object::Create("Console").Add<diagnostics::Console>();
  console.showOnError = true;
  console.maxMessageLength = 2;
  const test::LogCapture log;
  for (const char* line : {"ña1", "ña2", "b", "ña"}) engine::LogInfo(line);
  engine::Guarded([] { throw std::runtime_error("not captured"); });
  EXPECT_FALSE(console.IsShown());
  engine::LogWarning("w");
  EXPECT_TRUE(console.IsShown());
  std::vector<std::string> lines;
  for (const auto& entry : console.VisibleEntries()) lines.push_back(entry.message);
  EXPECT_THAT(lines, ElementsAre("ña", "b", "ña", "w"));
  driver::PressKey(engine::Key::BackQuote);
  EXPECT_FALSE(console.IsShown());
}

struct Jukebox : PersistentSingletonComponent<Jukebox> {
  void OnAwakeOrSwitch() override { ++calls; }
  static inline int calls = 0;
};
struct Door : SingletonComponent<Door> {};
struct Helper : LazyManager<Helper> {};
struct Tuning : ScriptableSingleton<Tuning> {
  void Bind(engine::Fields& fields) { fields("speed", speed); }
  int speed = 1;
};

TEST(Singletons, EachFindsItsInstanceInItsOwnWay) {
  Jukebox& first = Object::Create("First").Add<Jukebox>();
  engine::Scenes::Loaded().Raise("the scene that brought it");
  const engine::Ref<Jukebox> second = Object::Create("Second").Add<Jukebox>();
  test::Step();
  engine::Scenes::Loaded().Raise("the next scene");
  EXPECT_FALSE(second);
  EXPECT_EQ(Jukebox::Instance().Get(), &first);
  EXPECT_EQ(Jukebox::calls, 2);

  const test::LogCapture log;
  EXPECT_FALSE(Door::InstanceOptional());
  Object::Create("A").Add<Door>();
  Door& spare = Object::Create("B").Add<Door>();
  EXPECT_FALSE(Door::Instance());
  spare.Host().DestroyImmediately();
  EXPECT_TRUE(Door::Instance());
  EXPECT_THAT(log.entries, ElementsAre(testing::Field(&engine::LogEntry::message,
                                                      "Requested singleton of type Door has 2instances.")));

  EXPECT_EQ(Helper::Instance().Host().Name(), "Helper");
  test::AddContent("Tuning", "speed: 4");
  EXPECT_EQ(Tuning::Instance().speed, 4);
}

}  // namespace
}  // namespace zarvo::common::utility
