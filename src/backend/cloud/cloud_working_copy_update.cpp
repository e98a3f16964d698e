/*
 * Fetches what has changed on the server and merges it in two stages. ProcessUpdateResult sorts
 * the answer into items to save and conflicts, and ApplyUpdate writes them once every conflict has
 * been decided. An abort or an open conflict before that leaves the content files untouched. The
 * routine form can wait many frames between the stages, and since items may be saved in that time,
 * ApplyUpdate looks at the table again before it writes the items that had no conflict.
 */
#include "backend/cloud/cloud_working_copy.h"
#include "backend/services/installation_info.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"

namespace zarvo::common::backend {

bool CloudWorkingCopy::Update(const ConflictResolver& resolver) { return Update(resolver, Caller::User); }

RoutineHandle CloudWorkingCopy::UpdateAsync(ConflictResolver resolver, CompleteHandler completeHandler) {
  return utility::RoutineUtil::StartRoutine(
      UpdateRoutine(std::move(resolver), std::move(completeHandler), Caller::User));
}

bool CloudWorkingCopy::Update(const ConflictResolver& resolver, Caller caller) {
  std::optional<UpdateContext> context = PrepareUpdateContext("Update", caller);
  if (!context) return false;
  abortUpdate = false;
  auto hold = updating.Raise();
  context->answer = cloudServer->UpdateItems(context->localItemsWithRevisionIds);
  // An abort counts after the request and again after the resolver, which may call Abort itself.
  // Once ApplyUpdate has begun, an abort no longer interrupts it.
  const bool success = !abortUpdate && ProcessUpdateResult(*context, resolver) && !abortUpdate && ApplyUpdate(*context);
  abortUpdate = false;
  return success;
}

Routine CloudWorkingCopy::UpdateRoutine(ConflictResolver resolver, CompleteHandler completeHandler, Caller caller) {
  std::optional<UpdateContext> context = PrepareUpdateContext("UpdateAsync", caller);
  if (!context) co_return completeHandler(false);
  abortUpdate = false;
  auto hold = updating.Raise();
  const engine::Tracked thisRoutine;
  co_await cloudServer->UpdateItemsAsync(
      context->localItemsWithRevisionIds,
      {thisRoutine, [&](const CloudServerAnswer& answer) { context->answer = answer; }});
  bool processed = false;
  engine::Guarded([&] { processed = !abortUpdate && ProcessUpdateResult(*context, resolver); });
  if (processed) {
    // The order does not matter: a conflict decided early passes at once when its turn comes. An
    // abort ends all the waits.
    for (const auto& conflict : context->conflicts) {
      while (!conflict->Resolution() && !abortUpdate) co_await engine::NextFrame();
    }
  }
  bool applied = false;
  engine::Guarded([&] { applied = processed && !abortUpdate && ApplyUpdate(*context); });
  hold.reset();
  abortUpdate = false;
  completeHandler(applied);
}

std::optional<CloudWorkingCopy::UpdateContext> CloudWorkingCopy::PrepareUpdateContext(const std::string& method,
                                                                                      Caller caller) {
  if (Refuses(caller, method, "update")) return std::nullopt;
  if (IsIncompatible()) {
    logger.LogError(method + ": Cannot update because working copy is incompatible with server data version.");
    return std::nullopt;
  }
  UpdateContext context{method};
  for (const auto& [name, item] : items) {
    if (!IsNullOrEmpty(item.revision)) context.localItemsWithRevisionIds.push_back(item);
  }
  return context;
}

bool CloudWorkingCopy::ProcessUpdateResult(UpdateContext& context, const ConflictResolver& resolver) {
  if (context.answer.result != CloudServerResult::OK || !HasValidNames(context.method, context.answer)) return false;
  bool isIncompatible = false;
  for (const CloudItem& theirs : context.answer.items.value_or(CloudItems())) {
    if (theirs.dataVersion > dataVersion) {
      const Item* mine = items.Find(theirs.name);
      // With dataVersion 3, an item of version 4 is only marked. The loop goes on, so that all
      // such items are marked, and from then on IsIncompatible refuses an update before it reaches
      // the server.
      MarkOutOfDate(mine ? *mine : NewRecord(theirs.name), theirs.dataVersion);
      isIncompatible = true;
    } else {
      Classify(theirs, context);
    }
  }
  if (isIncompatible) {
    logger.LogError(context.method + ": Aborting update because working copy is not compatible with updated data.");
    return false;
  }
  if (!context.conflicts.empty()) resolver(context.conflicts);
  return true;
}

void CloudWorkingCopy::Classify(const CloudItem& theirs, UpdateContext& context) const {
  const Item* mine = items.Find(theirs.name);
  if (mine && IsNullOrEmpty(theirs.revision)) {
    // The server has lost it, so it is to be committed as new.
    Item item = *mine;
    // bytesAreSaved is still set from the table, so only the record changes and the content file
    // is left alone.
    item.revision = std::nullopt;
    item.isModified = true;
    item.isOutOfDate = false;
    item.serverDataVersion = 0;
    context.saveItems.push_back(item);
  } else if (mine && mine->isModified) {
    if (theirs.sourceInstallationId != InstallationInfo::Id()) {
      context.conflicts.push_back(std::make_shared<CloudConflict>(*mine, theirs));
      return;
    }
    // This installation wrote that revision, so the local content is already based on it.
    Item item = *mine;
    // This happens, for instance, when a commit was stored but its answer got lost. The item stays
    // modified, and with the new revision the next commit is not refused as stale.
    item.revision = theirs.revision;
    item.isOutOfDate = false;
    item.serverDataVersion = theirs.dataVersion;
    context.saveItems.push_back(item);
  } else {
    context.saveItems.push_back(FromServer(theirs));
  }
}

bool CloudWorkingCopy::ApplyUpdate(UpdateContext& context) {
  std::vector<Item> resolved;
  // The predicate also collects: decided conflicts move to resolved, and what remains is
  // undecided.
  std::erase_if(context.conflicts, [&](const std::shared_ptr<CloudConflict>& conflict) {
    if (conflict->ResolveMethod() == ConflictResolution::NotResolved) return false;
    resolved.push_back(Resolved(*conflict));
    return true;
  });
  if (!context.conflicts.empty()) {
    logger.LogError(context.method + ": Aborting update because all conflicts were NOT solved.");
    return false;
  }
  folder.CreateLocalDirsIfNecessary();
  for (const Item& item : context.saveItems) {
    // What was saved here while conflicts were being resolved is not overwritten: it is the next update's conflict.
    const Item* mine = items.Find(item.name);
    // bytesAreSaved separates a mere change of record, which can go ahead, from content that would
    // replace the file.
    if (!item.bytesAreSaved && mine && mine->isModified) {
      MarkOutOfDate(*mine, item.serverDataVersion);
    } else {
      SaveUpdated(item);
    }
  }
  for (const Item& item : resolved) SaveUpdated(item);
  return true;
}

CloudWorkingCopy::Item CloudWorkingCopy::Resolved(const CloudConflict& conflict) const {
  if (conflict.ResolveMethod() == ConflictResolution::UsingTheirs) return FromServer(*conflict.Resolution());
  Item item{*conflict.Resolution(), conflict.Theirs().dataVersion};
  // Our own content already lies in the file; any other result has to be written.
  item.bytesAreSaved = conflict.ResolveMethod() == ConflictResolution::UsingMine;
  return item;
}

void CloudWorkingCopy::SaveUpdated(const Item& item) {
  if (!item.bytesAreSaved) {
    // GetBytes must come before ApplyMetaData, which replaces the source of the content with the
    // file. Without content the old file is deleted, or it would pass for the new revision's.
    if (const std::optional<Bytes> bytes = item.GetBytes()) {
      folder.SaveItem(item.name, *bytes);
    } else {
      platform::DeleteFile(folder.GetPathFor(item.name));
    }
  }
  ApplyMetaData(item);
}

}  // namespace zarvo::common::backend
