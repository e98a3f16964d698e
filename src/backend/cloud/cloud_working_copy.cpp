/*
 * Keeps a table of item records that mirrors a folder of files, and combines commits and updates
 * into a synchronisation. The constructor fills the table from the metadata files, then from
 * content that has none. Later changes to a record pass through ApplyMetaData, so that file and
 * table agree and the next start finds the same state. SaveItem sets the marks that Commit and
 * Update act on, and the busy flags keep a second operation from starting while one runs.
 */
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
  // The parameter has been moved from by now, so the member is checked.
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

// A version equal to our own is still readable: with dataVersion 3, a record whose
// serverDataVersion is 4 makes this true and one with 3 does not.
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
  // Content is written first: if that throws, the table and the metadata still describe the item
  // as before.
  folder.SaveItem(name, bytes, offset, length);
  Item item = NewRecord(name);
  // A save changes neither what the local content is based on nor what is known of the server.
  // Losing the revision would make the next commit present the item as new.
  if (const Item* kept = items.Find(name)) {
    item.revision = kept->revision;
    item.isOutOfDate = kept->isOutOfDate;
    item.serverDataVersion = kept->serverDataVersion;
  }
  if (!sourceDescription) {
    sourceDescription = platform::Device::Name();
    if (*sourceDescription == "<unknown>") sourceDescription = platform::Device::Model();
  }
  item.sourceDescription = sourceDescription;
  item.timestamp = engine::Clock::UtcNow();
  item.isModified = true;
  ApplyMetaData(item);
}

void CloudWorkingCopy::Clear() {
  items.clear();
  folder.Clear();
}

// For example, item A is modified here and B has a newer revision there. The commit stores A, and
// its answer, which describes every item, marks B out of date; the update then fetches B. With
// nothing to commit, an update is needed to learn what has changed. The second commit sends what
// the update left modified.
bool CloudWorkingCopy::Synchronize(const ConflictResolver& resolver) {
  // Refused, it reports failure even for a copy that looks current: another operation is changing it.
  if (Refuses(Caller::User, "Synchronize", "synchronize")) return false;
  auto hold = synchronizing.Raise();
  abortSynchronize = false;
  const bool commitsFirst = CanCommit();
  // The result can be ignored: items that were not accepted stay modified, and the return value
  // counts them.
  if (commitsFirst) Commit(Caller::Synchronize);
  const bool needsUpdate = !commitsFirst || IsOutOfDate();
  // A failed update fails the whole, even when the copy was current before it.
  const bool isCurrent = !needsUpdate || (!abortSynchronize && Update(resolver, Caller::Synchronize));
  if (CanCommit() && !abortSynchronize) Commit(Caller::Synchronize);
  hold.reset();
  abortSynchronize = false;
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
  // As in the blocking form, a failed update fails the whole.
  if (!isCurrent && !abortSynchronize) {
    co_await UpdateRoutine(resolver, {this, [&](bool updated) { isCurrent = updated; }}, Caller::Synchronize);
  }
  if (CanCommit() && !abortSynchronize) co_await CommitRoutine({}, Caller::Synchronize);
  // Released before the handler runs, which may then start another operation without being
  // refused.
  hold.reset();
  abortSynchronize = false;
  completeHandler(isCurrent && !IsOutOfDate() && !IsModified());
}

// An abort during an update inside a synchronisation sets both flags: the first ends the update,
// which then clears it, and the second keeps further steps from starting.
void CloudWorkingCopy::Abort() {
  if (updating.IsUp()) abortUpdate = true;
  if (synchronizing.IsUp()) abortSynchronize = true;
}

void CloudWorkingCopy::LoadWorkingCopy() {
  // The metadata file holds neither the installation nor the data version: the records are this installation's.
  for (auto& [name, item] : folder.LoadMetaData<Item>(logger)) {
    item.name = name;
    item.sourceInstallationId = InstallationInfo::Id();
    item.dataVersion = dataVersion;
    Enter(item);
  }
  // Content without metadata is a new item that waits to be committed.
  for (const Path& file : folder.DataFiles()) {
    const std::string name = ItemFolder::GetNameFor(file);
    // Content whose metadata could not be read also gets past this line and starts again without a
    // revision.
    if (HasItem(name)) continue;
    Item item = NewRecord(name);
    item.timestamp = platform::ModifiedTime(file);
    item.isModified = true;
    Enter(item);
  }
}

CloudWorkingCopy::Item CloudWorkingCopy::NewRecord(const std::string& name) const {
  Item item{{.name = name, .sourceInstallationId = InstallationInfo::Id(), .dataVersion = dataVersion}};
  return item;
}

// Their data version is kept as serverDataVersion before ours replaces it. bytesAreSaved stays
// false, which makes SaveUpdated write the content.
CloudWorkingCopy::Item CloudWorkingCopy::FromServer(const CloudItem& theirs) const {
  Item item{theirs, theirs.dataVersion};
  item.sourceInstallationId = InstallationInfo::Id();
  item.dataVersion = dataVersion;
  return item;
}

// From here on the content is read from the item's file, so whatever the old getBytes supplied
// must have been written before.
void CloudWorkingCopy::Enter(Item item) {
  item.getBytes = folder.Loader(item.name);
  item.bytesAreSaved = true;
  items[item.name] = item;
}

void CloudWorkingCopy::ApplyMetaData(const Item& item) {
  folder.SaveMetaData(item.name, item);
  Enter(item);
}

// The old revision and the modified mark stay, so the next update asks for the item again and can
// see a conflict.
void CloudWorkingCopy::MarkOutOfDate(Item item, int serverDataVersion) {
  item.isOutOfDate = true;
  item.serverDataVersion = serverDataVersion;
  ApplyMetaData(item);
}

bool CloudWorkingCopy::Refuses(Caller caller, const std::string& method, std::string_view verb) const {
  if (caller == Caller::Synchronize || !IsSynchronizing()) return false;
  logger.LogError(engine::Format("{0}: Cannot {1} while another update or commit operation is running.", method, verb));
  return true;
}

// Runs before anything of the answer is used, as names become file paths. One bad name rejects the
// whole answer; an answer without items passes.
bool CloudWorkingCopy::HasValidNames(const std::string& method, const CloudServerAnswer& answer) {
  if (!answer.items || std::ranges::all_of(*answer.items, ItemFolder::IsValidName, &CloudItem::name)) return true;
  logger.LogError(method + ": The server sent an invalid item name.");
  return false;
}

}  // namespace zarvo::common::backend
