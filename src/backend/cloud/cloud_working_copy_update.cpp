#include <algorithm>

#include "backend/cloud/cloud_working_copy.h"
#include "backend/services/installation_info.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"

namespace zarvo::common::backend {
namespace {

bool AreResolved(const CloudConflicts& conflicts) { return std::ranges::all_of(conflicts, &CloudConflict::IsResolved); }

}  // namespace

bool CloudWorkingCopy::Update(const ConflictResolver& resolver) { return Update(resolver, Caller::User); }

RoutineHandle CloudWorkingCopy::UpdateAsync(ConflictResolver resolver, CompleteHandler completeHandler) {
  return utility::RoutineUtil::StartRoutine(
      UpdateRoutine(std::move(resolver), std::move(completeHandler), Caller::User));
}

bool CloudWorkingCopy::Update(const ConflictResolver& resolver, Caller caller) {
  std::optional<UpdateContext> context = PrepareUpdateContext("Update", caller);
  if (!context) return false;
  const auto hold = updating.Raise();
  context->answer = cloudServer->UpdateItems(context->localItemsWithRevisionIds);
  return !abortUpdate && ProcessUpdateResult(*context, resolver) && !abortUpdate && ApplyUpdate(*context);
}

Routine CloudWorkingCopy::UpdateRoutine(ConflictResolver resolver, CompleteHandler completeHandler, Caller caller) {
  std::optional<UpdateContext> context = PrepareUpdateContext("UpdateAsync", caller);
  if (!context) co_return completeHandler(false);
  auto hold = updating.Raise();
  const engine::Tracked thisRoutine;
  co_await cloudServer->UpdateItemsAsync(
      context->localItemsWithRevisionIds,
      {thisRoutine, [&](const CloudServerAnswer& answer) { context->answer = answer; }});
  bool processed = false;
  engine::Guarded([&] { processed = !abortUpdate && ProcessUpdateResult(*context, resolver); });
  while (processed && !abortUpdate && !AreResolved(context->conflicts)) co_await engine::NextFrame();
  bool applied = false;
  engine::Guarded([&] { applied = processed && !abortUpdate && ApplyUpdate(*context); });
  hold.reset();
  completeHandler(applied);
}

std::optional<CloudWorkingCopy::UpdateContext> CloudWorkingCopy::PrepareUpdateContext(const std::string& method,
                                                                                      Caller caller) {
  if (Refuses(caller, method, "update")) return std::nullopt;
  if (IsIncompatible()) {
    logger.LogError(method + ": Cannot update because working copy is incompatible with server data version.");
    return std::nullopt;
  }
  abortUpdate = false;
  UpdateContext context{method};
  for (const auto& [name, item] : items) {
    if (!IsNullOrEmpty(item.revision)) context.localItemsWithRevisionIds.push_back(item);
  }
  return context;
}

bool CloudWorkingCopy::ProcessUpdateResult(UpdateContext& context, const ConflictResolver& resolver) {
  if (context.answer.result != CloudServerResult::OK || !HasValidNames(context.method, context.answer)) return false;
  for (const CloudItem& theirs : context.answer.items.value_or(CloudItems())) {
    if (theirs.dataVersion > dataVersion) {
      MarkOutOfDate(theirs);
    } else {
      Classify(theirs, context);
    }
  }
  if (IsIncompatible()) {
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
    context.rebased.push_back({theirs.name});
  } else if (!mine || !mine->isModified) {
    context.fetched.push_back(theirs);
  } else if (theirs.sourceInstallationId == InstallationInfo::Id()) {
    context.rebased.push_back(theirs);
  } else {
    context.conflicts.push_back(std::make_shared<CloudConflict>(*mine, theirs));
  }
}

bool CloudWorkingCopy::ApplyUpdate(const UpdateContext& context) {
  if (!AreResolved(context.conflicts)) {
    logger.LogError(context.method + ": Aborting update because all conflicts were NOT solved.");
    return false;
  }
  for (const CloudItem& theirs : context.fetched) {
    // One that was saved while conflicts were being resolved is the next update's conflict.
    const Item* mine = items.Find(theirs.name);
    if (mine && mine->isModified) {
      MarkOutOfDate(theirs);
    } else {
      TakeTheirs(theirs);
    }
  }
  for (const CloudItem& theirs : context.rebased) Rebase(theirs);
  for (const auto& conflict : context.conflicts) ApplyResolution(*conflict);
  return true;
}

void CloudWorkingCopy::ApplyResolution(const CloudConflict& conflict) {
  if (conflict.ResolveMethod() == ConflictResolution::UsingTheirs) return TakeTheirs(conflict.Theirs());
  if (conflict.ResolveMethod() == ConflictResolution::UsingCustom) {
    ReplaceContent(conflict.Name(), conflict.CustomData());
    Item merged{conflict.Mine()};
    merged.timestamp = engine::Clock::UtcNow();
    Enter(merged);
  }
  Rebase(conflict.Theirs());
}

void CloudWorkingCopy::TakeTheirs(const CloudItem& theirs) {
  ReplaceContent(theirs.name, theirs.GetBytes());
  ApplyMetaData({theirs, theirs.dataVersion});
}

void CloudWorkingCopy::Rebase(const CloudItem& theirs) {
  std::optional<Item> mine = GetItem(theirs.name);
  if (!mine) return;
  mine->revision = theirs.revision;
  mine->isModified = true;
  mine->isOutOfDate = false;
  mine->serverDataVersion = theirs.dataVersion;
  ApplyMetaData(*mine);
}

void CloudWorkingCopy::ReplaceContent(const std::string& name, const std::optional<Bytes>& bytes) {
  if (bytes) return folder.SaveItem(name, *bytes);
  platform::DeleteFile(folder.GetPathFor(name));
}

}  // namespace zarvo::common::backend
