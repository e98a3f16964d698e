#include "backend/cloud/cloud_working_copy.h"

#include <algorithm>

#include "backend/services/installation_info.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"
#include "platform/device.h"

namespace zarvo::common::backend {

void CloudWorkingCopy::Item::BindJson(engine::JsonFields& fields) {
  fields("revision", revision);
  fields("timestamp", timestamp);
  fields("isOutOfDate", isOutOfDate);
  fields("isModified", isModified);
  fields("sourceDescription", sourceDescription);
  fields("serverDataVersion", serverDataVersion);
}

CloudWorkingCopy::CloudWorkingCopy(int dataVersion, const Path& localDir, std::shared_ptr<ICloudServer> cloudServer,
                                   std::string secret)
    : dataVersion(dataVersion), folder(localDir, std::move(secret)), cloudServer(std::move(cloudServer)) {
  if (!platform::FolderExists(localDir)) throw std::invalid_argument("localDir");
  if (!this->cloudServer) throw std::invalid_argument("cloudServer");
  LoadWorkingCopy();
}

DateTime CloudWorkingCopy::Timestamp() const {
  DateTime latest = DateTime::Min();
  for (const auto& [name, item] : items) latest = std::max(latest, item.timestamp);
  return latest;
}

bool CloudWorkingCopy::IsModified() const {
  return std::ranges::any_of(items, [](const auto& entry) { return entry.second.isModified; });
}

bool CloudWorkingCopy::IsOutOfDate() const {
  return std::ranges::any_of(items, [](const auto& entry) { return entry.second.isOutOfDate; });
}

bool CloudWorkingCopy::IsIncompatible() const {
  return std::ranges::any_of(items, [&](const auto& entry) { return entry.second.serverDataVersion > dataVersion; });
}

std::optional<CloudWorkingCopy::Item> CloudWorkingCopy::GetItem(std::string_view name) const {
  const Item* item = items.Find(name);
  return item ? std::optional(*item) : std::nullopt;
}

std::vector<CloudWorkingCopy::Item> CloudWorkingCopy::GetItems() const {
  std::vector<Item> all;
  for (const auto& [name, item] : items) all.push_back(item);
  return all;
}

void CloudWorkingCopy::SaveItem(const std::string& name, ByteView bytes, OptionalText sourceDescription, int offset,
                                int length) {
  folder.SaveItem(name, bytes, offset, length);
  Item item = GetItem(name).value_or(Item{{name}});
  item.timestamp = engine::Clock::UtcNow();
  item.isModified = true;
  item.sourceDescription = sourceDescription ? *sourceDescription : platform::Device::Name();
  ApplyMetaData(item);
}

void CloudWorkingCopy::Clear() {
  items.clear();
  folder.Clear();
}

bool CloudWorkingCopy::Synchronize(const ConflictResolver& resolver) {
  if (Refuses(Caller::User, "Synchronize", "synchronize")) return false;
  const auto hold = synchronizing.Raise();
  abortSynchronize = false;
  const bool commitsFirst = CanCommit();
  if (commitsFirst) Commit(Caller::Synchronize);
  const bool needsUpdate = !commitsFirst || IsOutOfDate();
  const bool isCurrent = !needsUpdate || (!abortSynchronize && Update(resolver, Caller::Synchronize));
  if (CanCommit() && !abortSynchronize) Commit(Caller::Synchronize);
  return isCurrent && !IsOutOfDate() && !IsModified();
}

RoutineHandle CloudWorkingCopy::SynchronizeAsync(ConflictResolver resolver, CompleteHandler completeHandler) {
  return utility::RoutineUtil::StartRoutine(SynchronizeRoutine(std::move(resolver), std::move(completeHandler)));
}

Routine CloudWorkingCopy::SynchronizeRoutine(ConflictResolver resolver, CompleteHandler completeHandler) {
  if (Refuses(Caller::User, "SynchronizeAsync", "synchronize")) co_return completeHandler(false);
  auto hold = synchronizing.Raise();
  abortSynchronize = false;
  const bool commitsFirst = CanCommit();
  if (commitsFirst) co_await CommitRoutine({}, Caller::Synchronize);
  bool isCurrent = commitsFirst && !IsOutOfDate();
  if (!isCurrent && !abortSynchronize) {
    co_await UpdateRoutine(resolver, {this, [&](bool updated) { isCurrent = updated; }}, Caller::Synchronize);
  }
  if (CanCommit() && !abortSynchronize) co_await CommitRoutine({}, Caller::Synchronize);
  hold.reset();
  completeHandler(isCurrent && !IsOutOfDate() && !IsModified());
}

void CloudWorkingCopy::Abort() {
  abortUpdate = updating.IsUp();
  abortSynchronize = synchronizing.IsUp();
}

void CloudWorkingCopy::LoadWorkingCopy() {
  for (auto& [name, item] : folder.LoadMetaData<Item>(logger)) {
    item.name = name;
    Enter(item);
  }
  // Content without metadata is a new item that waits to be committed.
  for (const Path& file : folder.DataFiles()) {
    const std::string name = ItemFolder::GetNameFor(file);
    if (!HasItem(name)) Enter({{.name = name, .timestamp = platform::ModifiedTime(file), .isModified = true}});
  }
}

void CloudWorkingCopy::Enter(Item item) {
  item.sourceInstallationId = InstallationInfo::Id();
  item.dataVersion = dataVersion;
  item.getBytes = folder.Loader(item.name);
  items[item.name] = item;
}

void CloudWorkingCopy::ApplyMetaData(const Item& item) {
  folder.SaveMetaData(item.name, item);
  Enter(item);
}

void CloudWorkingCopy::MarkOutOfDate(const CloudItem& theirs) {
  Item item = GetItem(theirs.name).value_or(Item{{theirs.name}});
  item.isOutOfDate = true;
  item.serverDataVersion = theirs.dataVersion;
  ApplyMetaData(item);
}

bool CloudWorkingCopy::Refuses(Caller caller, const std::string& method, std::string_view verb) const {
  if (caller == Caller::Synchronize || !IsSynchronizing()) return false;
  logger.LogError(engine::Format("{0}: Cannot {1} while another update or commit operation is running.", method, verb));
  return true;
}

bool CloudWorkingCopy::HasValidNames(const std::string& method, const CloudServerAnswer& answer) {
  if (!answer.items || std::ranges::all_of(*answer.items, ItemFolder::IsValidName, &CloudItem::name)) return true;
  logger.LogError(method + ": The server sent an invalid item name.");
  return false;
}

}  // namespace zarvo::common::backend
