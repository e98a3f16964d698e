/*
 * Sends the modified items to the server and works its answer into the table. The blocking and the
 * coroutine form differ in how they wait; both take their items from PrepareCommitContext and hand
 * the answer to ProcessCommitResult. Items can be saved during a wait, so the context keeps the
 * start time, against which NoteRevision compares each accepted item.
 */
#include <algorithm>

#include "backend/cloud/cloud_working_copy.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"

namespace zarvo::common::backend {
namespace {

bool Includes(const CloudItems& items, const std::string& name) {
  return std::ranges::count(items, name, &CloudItem::name) > 0;
}

}  // namespace

bool CloudWorkingCopy::Commit() { return Commit(Caller::User); }

RoutineHandle CloudWorkingCopy::CommitAsync(CompleteHandler completeHandler) {
  return utility::RoutineUtil::StartRoutine(CommitRoutine(std::move(completeHandler), Caller::User));
}

bool CloudWorkingCopy::Commit(Caller caller) {
  // Prepared before the flag goes up, because Refuses would otherwise take this commit for one
  // already running.
  std::optional<CommitContext> context = PrepareCommitContext("Commit", caller);
  if (!context) return false;
  const auto hold = committing.Raise();
  context->answer = cloudServer->CommitItems(context->modifiedLocalItems);
  return ProcessCommitResult(*context);
}

Routine CloudWorkingCopy::CommitRoutine(CompleteHandler completeHandler, Caller caller) {
  std::optional<CommitContext> context = PrepareCommitContext("CommitAsync", caller);
  if (!context) co_return completeHandler(false);
  auto hold = committing.Raise();
  const engine::Tracked thisRoutine;
  co_await cloudServer->CommitItemsAsync(
      context->modifiedLocalItems, {thisRoutine, [&](const CloudServerAnswer& answer) { context->answer = answer; }});
  // An error in writing the folder leaves this false, and the handler still gets its call.
  bool committed = false;
  engine::Guarded([&] { committed = ProcessCommitResult(*context); });
  hold.reset();
  completeHandler(committed);
}

std::optional<CloudWorkingCopy::CommitContext> CloudWorkingCopy::PrepareCommitContext(const std::string& method,
                                                                                      Caller caller) const {
  if (Refuses(caller, method, "commit")) return std::nullopt;
  if (IsOutOfDate()) {
    logger.LogError(method + ": Cannot commit when working copy is out of date. Update first.");
    return std::nullopt;
  }
  // An empty list is sent too, and the answer still shows what has changed on the server.
  CommitContext context{method, engine::Clock::UtcNow()};
  for (const auto& [name, item] : items) {
    if (item.isModified) context.modifiedLocalItems.push_back(item);
  }
  return context;
}

bool CloudWorkingCopy::ProcessCommitResult(const CommitContext& context) {
  if (!HasValidNames(context.method, context.answer)) return false;
  // A refused commit can bring items as well, and their marks are updated even then.
  if (const auto& stored = context.answer.items) {
    for (const CloudItem& sent : context.modifiedLocalItems) {
      if (IsNullOrEmpty(sent.revision) || Includes(*stored, sent.name)) continue;
      // The server has dropped it, so it is to be committed as new.
      Item item = NewRecord(sent.name);
      item.timestamp = sent.timestamp;
      item.sourceDescription = sent.sourceDescription;
      item.isModified = true;
      ApplyMetaData(item);
    }
    for (const CloudItem& theirs : *stored) NoteRevision(theirs, context);
  }
  if (context.answer.result != CloudServerResult::OK) logger.LogError(context.method + ": Failed");
  return context.answer.result == CloudServerResult::OK;
}

void CloudWorkingCopy::NoteRevision(const CloudItem& theirs, const CommitContext& context) {
  std::optional<Item> mine = GetItem(theirs.name);
  if (!mine) {
    // A placeholder that the next update fills. It claims no installation as its writer.
    Item placeholder{{.name = theirs.name, .dataVersion = dataVersion}};
    // Without a revision it is left out of the next update's request, so the server sends it with
    // its content.
    return MarkOutOfDate(placeholder, theirs.dataVersion);
  }
  if (mine->revision == theirs.revision) return;
  const bool wasAccepted =
      context.answer.result == CloudServerResult::OK && Includes(context.modifiedLocalItems, theirs.name);
  if (!wasAccepted) return MarkOutOfDate(*mine, theirs.dataVersion);
  mine->revision = theirs.revision;
  mine->isOutOfDate = false;
  // With a commit begun at 10:00:00, an item saved at 10:00:02 stays modified but is now based on
  // the new revision, so the next commit can send it; one saved at 09:59:00 is done.
  mine->isModified = mine->timestamp > context.commitStartTime;
  mine->serverDataVersion = theirs.dataVersion;
  ApplyMetaData(*mine);
}

}  // namespace zarvo::common::backend
