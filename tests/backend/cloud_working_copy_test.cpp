/*
 * Tests how a working copy on one installation keeps in step with a simulated server and with
 * copies on other installations. A test switches installation with On, saves items locally, and
 * then synchronizes, updates or commits, either at once or as a routine that runs while test::Wait
 * steps frames. Synchronous calls return their success, and asynchronous ones report it through
 * Note into outcomes. The server is a shared instance, so its settings and content must be reset
 * before each test.
 */
#include "backend/cloud/cloud_working_copy.h"

#include "backend/cloud/simulated_cloud_server.h"
#include "backend/services/installation_info.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "support/support.h"

namespace zarvo::common::backend {
namespace {

using Resolver = CloudWorkingCopy::ConflictResolver;

// Plays several installations in turn with a single open copy. Each has its own folder under the
// scratch folder, so returning to a device finds what it had saved.
class Cloud : public testing::Test {
 protected:
  /// The server outlives a test, and the repository of the test before went with its data folder.
  Cloud() {
    server->simulatedLatency = 0;
    server->simulateError = false;
    server->Reload();
  }

  /// Becomes that installation, and opens its folder.
  CloudWorkingCopy& On(const std::string& device, int dataVersion = 1) {
    // The identity must change before the copy is opened, so that the copy never works under the
    // id of the device before.
    InstallationInfo::ResetForTests(device);
    platform::CreateFolder(test::Scratch() / device);
    // Destroys the copy that was open, so references to it and handlers bound to it must not be
    // used after this.
    return copy.emplace(dataVersion, test::Scratch() / device, server, "secret");
  }

  void Save(const std::string& name, std::string_view text) { copy->SaveItem(name, AsBytes(text)); }
  // A missing item reads as empty text, so an expected "" also stands for no item at all.
  std::string Load(const std::string& name) const {
    return std::string(AsText(copy->LoadItem(name).value_or(Bytes())));
  }

  // The phone's text reaches the server first, and the tablet then saves its own without having
  // seen it. The copy left open is the tablet's.
  void MakeConflict() {
    On("phone");
    Save("save", "phone");
    ASSERT_TRUE(copy->Synchronize({}));
    On("tablet");
    Save("save", "tablet");
  }

  CloudWorkingCopy::CompleteHandler Note() {
    return {*copy, [this](bool success) { outcomes.push_back(success); }};
  }

  std::shared_ptr<SimulatedCloudServer> server = SimulatedCloudServer::Instance();
  std::optional<CloudWorkingCopy> copy;
  std::vector<bool> outcomes;
};

TEST_F(Cloud, TwoCopiesConflictAndAgreeAgain) {
  const std::pair<std::function<void(CloudConflict&)>, std::string> cases[] = {
      {&CloudConflict::ResolveUsingMine, "tablet"},
      {&CloudConflict::ResolveUsingTheirs, "phone"},
      {[](CloudConflict& conflict) { conflict.ResolveWith(Bytes{'+'}); }, "+"},
  };
  for (const auto& [resolve, expected] : cases) {
    MakeConflict();
    // Without a resolver the conflict stays open, and the tablet keeps its own text.
    EXPECT_FALSE(copy->Synchronize({}));
    EXPECT_FALSE(copy->Commit());
    EXPECT_EQ(Load("save"), "tablet");
    EXPECT_TRUE(copy->Synchronize({*copy, [&](const CloudConflicts& conflicts) { resolve(*conflicts.at(0)); }}));
    EXPECT_EQ(Load("save"), expected);
    // The answer must outlast a reload of the server and reach the phone. Both then agree, so the
    // next case can commit from the phone again and leave the tablet behind.
    server->Reload();
    EXPECT_TRUE(On("phone").Synchronize({}));
    EXPECT_EQ(Load("save"), expected);
  }
}

TEST_F(Cloud, AnAsynchronousConflictWaitsForItsAnswerAndLosesNothingSavedMeanwhile) {
  MakeConflict();
  server->SimulateNewRevision("options", AsBytes("theirs"), {}, "phone", 1);
  CloudConflicts open;
  const Resolver remember(*copy, [&](const CloudConflicts& conflicts) { open = conflicts; });
  copy->SynchronizeAsync(remember, Note());
  test::Wait(1);
  // The first routine is still waiting for its answer, so this one is refused. Aborting reports
  // the first false in outcomes.
  EXPECT_FALSE(copy->Synchronize({}));
  copy->Abort();
  test::Wait(1);

  copy->UpdateAsync(remember, Note());
  test::Wait(1);
  // The item is saved while the update waits for the answer about the other one. The update must
  // keep this text, so the copy stays behind the server on it and is still out of date at the end.
  Save("options", "mine");
  const DateTime resolvedAt = engine::Clock::UtcNow();
  open.at(0)->ResolveWith(Bytes{'+'});
  test::Wait(1);
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
  EXPECT_EQ(Load("save") + Load("options"), "+mine");
  // A resolved item is dated by its resolution, not by either of the saves that conflicted.
  EXPECT_NEAR((copy->GetItem("save")->timestamp - resolvedAt).TotalSeconds(), 0, 0.001);
  EXPECT_TRUE(copy->IsOutOfDate());
}

TEST_F(Cloud, WhatIsSavedDuringACommitStaysModified) {
  // With game time stopped, the commit can only finish if the latency runs on unscaled time.
  engine::Time::SetScale(0);
  server->simulatedLatency = 2;
  On("phone");
  Save("a", "1");
  Save("a.1", "not a slot of a");
  copy->CommitAsync(Note());
  test::Wait(1);
  // The commit left at 0 seconds and is answered at 2, so this save at 1 second is not part of it.
  // Clearing the modified mark here would mean the new text is never sent.
  Save("a.1", "2");
  test::Wait(1.2f);
  EXPECT_THAT(outcomes, testing::ElementsAre(true));
  EXPECT_FALSE(copy->GetItem("a")->isModified);
  EXPECT_TRUE(copy->GetItem("a.1")->isModified);
  EXPECT_EQ(Load("a"), "1");
}

TEST_F(Cloud, ACommitAnswerLeavesAPlaceholderThatTheNextUpdateFills) {
  server->SimulateNewRevision("other", AsBytes("theirs"), {}, "tablet", 1);
  On("phone");
  Save("a", "1");
  EXPECT_TRUE(copy->Commit());
  const auto placeholder = copy->GetItem("other").value();
  EXPECT_TRUE(placeholder.isOutOfDate);
  // The commit's answer only tells that the item exists. Until an update brings the content, it
  // has no revision or source and loads as empty.
  EXPECT_FALSE(placeholder.revision || placeholder.sourceInstallationId);
  EXPECT_EQ(Load("other"), "");

  EXPECT_TRUE(copy->Update({}));
  EXPECT_EQ(Load("other"), "theirs");
  // The source expected is the phone, which took the update, not the "tablet" given to the
  // simulated revision.
  EXPECT_EQ(copy->GetItem("other")->sourceInstallationId, "phone");
  EXPECT_FALSE(copy->IsOutOfDate());
}

TEST_F(Cloud, AFailedOrIncompatibleUpdateIsNoSuccess) {
  server->simulateError = true;
  EXPECT_FALSE(On("phone").Synchronize({}));
  copy->SynchronizeAsync({}, Note());
  test::Wait(1);
  EXPECT_THAT(outcomes, testing::ElementsAre(false));

  server->simulateError = false;
  server->SimulateNewRevision("save", AsBytes("future"), {}, "tablet", 2);
  EXPECT_FALSE(copy->Update({}));
  // The incompatibility is remembered in the folder, since a copy opened afresh with data version
  // 1 still reports it. Opening with version 2 lets the same update through.
  EXPECT_TRUE(On("phone").IsIncompatible());
  EXPECT_EQ(Load("save"), "");
  EXPECT_TRUE(On("phone", 2).Update({}));
  EXPECT_EQ(Load("save"), "future");
}

TEST_F(Cloud, ADamagedItemNeverReplacesTheServers) {
  MakeConflict();
  const OptionalText revision = server->GetItem("save")->revision;
  On("phone");
  Save("save", "newer");
  // Writes past the copy, so the file no longer matches what was saved. The phone made the
  // server's latest revision, so no conflict can stop the commit before the damage is found.
  platform::WriteText(test::Scratch() / "phone" / "save", "damaged");
  EXPECT_THROW(copy->Commit(), std::invalid_argument);
  EXPECT_FALSE(copy->IsSynchronizing());
  EXPECT_EQ(server->GetItem("save")->revision, revision);
}

TEST_F(Cloud, AnItemThatCannotBeWrittenEndsTheUpdateAndFreesTheCopy) {
  server->SimulateNewRevision("save", AsBytes("theirs"), {}, "tablet", 1);
  On("phone");
  // A folder with something in it now stands where the item's file has to go, so writing it fails.
  platform::CreateFolder(test::Scratch() / "phone" / "save" / "in the way");
  EXPECT_ANY_THROW(copy->Update({}));
  EXPECT_FALSE(copy->IsSynchronizing());
  const test::LogCapture log;
  // The synchronous update throws to its caller. The routine has no caller to throw to, so it logs
  // the error and reports false. The capture starts after the first attempt and counts only this
  // one.
  copy->UpdateAsync({}, Note());
  test::Wait(1);
  EXPECT_THAT(outcomes, testing::ElementsAre(false));
  EXPECT_EQ(log.Count("All attempts to write failed"), 1);
  EXPECT_FALSE(copy->IsSynchronizing());
}

TEST_F(Cloud, NoNameLeadsOutOfTheFolder) {
  // Answers every synchronous request with one ordinary item and one under the name being tried.
  // The test makes no asynchronous requests, so those return empty handles.
  struct Hostile : ICloudServer {
    RoutineHandle ListItemsAsync(CloudServerItemsRequestCompleteHandler) override { return {}; }
    RoutineHandle UpdateItemsAsync(const CloudItems&, CloudServerItemsRequestCompleteHandler) override { return {}; }
    RoutineHandle CommitItemsAsync(const CloudItems&, CloudServerItemsRequestCompleteHandler) override { return {}; }
    CloudServerAnswer ListItems() override { return {CloudServerResult::OK, CloudItems{{"fine", "r"}, {name, "r"}}}; }
    CloudServerAnswer UpdateItems(const CloudItems&) override { return ListItems(); }
    CloudServerAnswer CommitItems(const CloudItems&) override { return ListItems(); }
    std::string name;
  };
  const Path folder = test::Scratch() / "copy";
  platform::CreateFolder(folder);
  const auto hostile = std::make_shared<Hostile>();
  CloudWorkingCopy victim(1, folder, hostile);
  // ".metadata" would stay inside the folder, yet it is refused like the names that lead out of
  // it.
  for (const std::string name : {"", ".", "..", ".metadata", "../outside", "/absolute"}) {
    hostile->name = name;
    EXPECT_FALSE(victim.Update({}) || victim.Commit()) << name;
    EXPECT_THROW(victim.SaveItem(name, {}), std::invalid_argument);
    EXPECT_THROW(server->SimulateNewRevision(name, {}, {}, {}, 1), std::invalid_argument);
  }
  // Not even "fine" was written, so a single bad name rejects the whole answer.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace zarvo::common::backend
