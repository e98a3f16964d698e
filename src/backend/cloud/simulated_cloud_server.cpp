/*
 * Plays the part of a cloud server inside the program, with its items in a folder of its own.
 * Requests run the same operations in both forms, through Answer or AnswerRoutine, which add the
 * latency and the simulated error. The editing methods change stored items directly, without the
 * check of revisions that a commit makes. Changes end in Record, which writes the metadata file
 * and then the table, while Reload rebuilds the table from the files.
 */
#include "backend/cloud/simulated_cloud_server.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "backend/runtime/wait.h"
#include "backend/utility/routine_util.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using utility::RoutineUtil;
using Handler = CloudServerItemsRequestCompleteHandler;

constexpr Logger logger{"SimulatedCloudServer"};
constexpr char REPOSITORY_DIR[] = ".simulatedcloudserver";

void Revise(CloudItem& item, DateTime time) {
  item.revision = utility::TimeUtility::ToJSON(time);
  item.timestamp = time;
}

}  // namespace

// Unlike a working copy's record, this keeps the writer's installation and data version, which an
// update uses to tell conflicts and unreadable content.
void SimulatedCloudServer::Item::BindJson(engine::JsonFields& fields) {
  fields("revision", revision);
  fields("timestamp", timestamp);
  fields("sourceDescription", sourceDescription);
  fields("sourceInstallationId", sourceInstallationId);
  fields("dataVersion", dataVersion);
}

// Created on first use and, through the attribute, not destroyed at exit, so it can still be used
// while other static objects are torn down.
const std::shared_ptr<SimulatedCloudServer>& SimulatedCloudServer::Instance() {
  [[clang::no_destroy]] static const auto instance = std::make_shared<SimulatedCloudServer>();
  return instance;
}

SimulatedCloudServer::SimulatedCloudServer() : folder(platform::DataFolder() / REPOSITORY_DIR) { Reload(); }

RoutineHandle SimulatedCloudServer::ListItemsAsync(Handler completeHandler) {
  return RoutineUtil::StartRoutine(AnswerRoutine([this] { return InternalListItems(); }, std::move(completeHandler)));
}

CloudServerAnswer SimulatedCloudServer::ListItems() {
  return Answer([&] { return InternalListItems(); });
}

RoutineHandle SimulatedCloudServer::UpdateItemsAsync(const CloudItems& sent, Handler completeHandler) {
  // The items are copied into the operation, since the caller's list may be gone when the latency
  // has passed. The blocking form can refer to it.
  return RoutineUtil::StartRoutine(
      AnswerRoutine([this, sent] { return InternalUpdateItems(sent); }, std::move(completeHandler)));
}

CloudServerAnswer SimulatedCloudServer::UpdateItems(const CloudItems& sent) {
  return Answer([&] { return InternalUpdateItems(sent); });
}

RoutineHandle SimulatedCloudServer::CommitItemsAsync(const CloudItems& sent, Handler completeHandler) {
  return RoutineUtil::StartRoutine(
      AnswerRoutine([this, sent] { return InternalCommitItems(sent); }, std::move(completeHandler)));
}

CloudServerAnswer SimulatedCloudServer::CommitItems(const CloudItems& sent) {
  return Answer([&] { return InternalCommitItems(sent); });
}

void SimulatedCloudServer::Reload() {
  items.clear();
  for (auto& [name, item] : folder.LoadMetaData<Item>(logger)) {
    item.name = name;
    item.getBytes = folder.Loader(name);
    items[name] = item;
  }
}

std::optional<CloudItem> SimulatedCloudServer::GetItem(std::string_view name) const {
  const CloudItem* item = items.Find(name);
  return item ? std::optional(*item) : std::nullopt;
}

CloudItems SimulatedCloudServer::GetItems() const {
  CloudItems all;
  for (const auto& [name, item] : items) all.push_back(item);
  return all;
}

void SimulatedCloudServer::SetItemTimestamp(const std::string& name, DateTime time) {
  // The revision stays the same, so an update does not send this change to a copy that has that
  // revision.
  Edit("SetItemTimestamp", name, [&](CloudItem& item) { item.timestamp = time.ToUtc(); });
}

void SimulatedCloudServer::SetItemRevision(const std::string& name, OptionalText revision) {
  Edit("SetItemRevision", name, [&](CloudItem& item) { item.revision = revision; });
}

void SimulatedCloudServer::SetItemSourceDescription(const std::string& name, OptionalText description) {
  Edit("SetItemSourceDescription", name, [&](CloudItem& item) { item.sourceDescription = description; });
}

void SimulatedCloudServer::SetItemSourceInstallationId(const std::string& name, OptionalText id) {
  Edit("SetItemSourceInstallationId", name, [&](CloudItem& item) { item.sourceInstallationId = id; });
}

void SimulatedCloudServer::SetItemDataVersion(const std::string& name, int version) {
  Edit("SetItemDataVersion", name, [&](CloudItem& item) { item.dataVersion = version; });
}

void SimulatedCloudServer::SimulateNewRevision(const std::string& name) {
  Edit("SimulateCommitExisting", name, [](CloudItem& item) { Revise(item, Clock::UtcNow()); });
}

void SimulatedCloudServer::SimulateNewRevision(const std::string& name, ByteView bytes, OptionalText sourceDescription,
                                               OptionalText sourceInstallationId, int dataVersion) {
  // No revision is compared here, so this overwrites the item as a commit from another
  // installation would, and a commit based on the older revision is then refused.
  Store({.name = name,
         .sourceDescription = sourceDescription,
         .sourceInstallationId = sourceInstallationId,
         .dataVersion = dataVersion},
        bytes, Clock::UtcNow());
}

CloudServerAnswer SimulatedCloudServer::Answer(const Operation& operation) const {
  std::this_thread::sleep_for(std::chrono::duration<float>(simulatedLatency));
  // The default answer is an Error without items.
  return simulateError ? CloudServerAnswer() : operation();
}

Routine SimulatedCloudServer::AnswerRoutine(Operation operation, Handler completeHandler) {
  if (simulatedLatency > 0) co_await utility::Wait::For(simulatedLatency).UnscaledSeconds().WaitRoutine();
  CloudServerAnswer answer;
  // The answer keeps its default if the operation is skipped or fails, and the handler is called
  // in each case.
  if (!simulateError) engine::Guarded([&] { answer = operation(); });
  completeHandler(answer);
}

CloudServerAnswer SimulatedCloudServer::InternalUpdateItems(const CloudItems& sent) const {
  CloudItems changed = GetItems();
  // With A at r2 and B at r5 stored, a caller that sends A at r2 and B at r4 gets only B. A stored
  // item that it does not name is sent as well.
  std::erase_if(changed, [&](const CloudItem& stored) {
    return std::ranges::any_of(
        sent, [&](const CloudItem& known) { return known.name == stored.name && known.revision == stored.revision; });
  });
  return {CloudServerResult::OK, std::move(changed)};
}

CloudServerAnswer SimulatedCloudServer::InternalCommitItems(const CloudItems& sent) {
  folder.CreateLocalDirsIfNecessary();
  // A stored item must be sent with its current revision, and an unknown one with none. With r2
  // stored, r1 and no revision are both refused. One stale item refuses the whole commit.
  const bool isStale = std::ranges::any_of(sent, [&](const CloudItem& item) {
    const CloudItem* stored = items.Find(item.name);
    return stored ? stored->revision != item.revision : !IsNullOrEmpty(item.revision);
  });
  if (isStale) return {CloudServerResult::OutOfDate, GetStatusList()};

  // Every item is checked before any is stored, so that a bad one leaves no new revision without its content.
  std::vector<Bytes> contents;
  for (const CloudItem& item : sent) {
    if (!ItemFolder::IsValidName(item.name)) throw std::invalid_argument("An item has an invalid name");
    std::optional<Bytes> bytes = item.GetBytes();
    if (!bytes) throw std::invalid_argument("Item \"" + item.name + "\" has no data");
    contents.push_back(*std::move(bytes));
  }
  // One time for all, so the items of a commit get the same revision.
  const DateTime now = Clock::UtcNow();
  for (std::size_t i = 0; i < sent.size(); ++i) Store(sent[i], contents[i], now);
  return InternalListItems();
}

CloudItems SimulatedCloudServer::GetStatusList() const {
  CloudItems list = GetItems();
  // Without its loader an item carries a description and no content.
  for (CloudItem& item : list) item.getBytes = nullptr;
  return list;
}

void SimulatedCloudServer::Edit(std::string_view operation, const std::string& name,
                                const std::function<void(CloudItem&)>& change) {
  std::optional<CloudItem> item = GetItem(name);
  if (!item) return logger.LogError(engine::Format("{0}: Item \"{1}\" not found", operation, name));
  change(*item);
  Record(*item);
}

void SimulatedCloudServer::Store(CloudItem item, ByteView bytes, DateTime time) {
  // Content goes before the record: if writing it throws, the old revision stays in force.
  folder.SaveItem(item.name, bytes);
  Revise(item, time);
  Record(std::move(item));
}

void SimulatedCloudServer::Record(CloudItem item) {
  item.isModified = item.isOutOfDate = false;
  if (!item.sourceDescription) item.sourceDescription = platform::Device::Name();
  // An item sent by a working copy would read its content from that copy's folder; from here on it
  // reads from this one.
  item.getBytes = folder.Loader(item.name);
  folder.SaveMetaData(item.name, Item{item});
  items[item.name] = item;
}

}  // namespace zarvo::common::backend
