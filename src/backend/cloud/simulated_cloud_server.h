#pragma once

#include "backend/cloud/cloud_server_interface.h"
#include "backend/cloud/item_folder.h"

namespace zarvo::common::backend {

/// Stands in for the cloud-save service during development, with its repository in the data folder. A revision is the
/// time of the change. Committing an item that has no content or no valid name changes nothing: the blocking form
/// throws `std::invalid_argument`, and the other answers `Error`.
class SimulatedCloudServer final : public ICloudServer, public engine::Tracked {
 public:
  static const std::shared_ptr<SimulatedCloudServer>& Instance();
  SimulatedCloudServer();

  /// Real seconds before each answer.
  float simulatedLatency = 0;
  bool simulateError = false;

  RoutineHandle ListItemsAsync(CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer ListItems() override;
  RoutineHandle UpdateItemsAsync(const CloudItems& sent,
                                 CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer UpdateItems(const CloudItems& sent) override;
  RoutineHandle CommitItemsAsync(const CloudItems& sent,
                                 CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer CommitItems(const CloudItems& sent) override;

  // The repository
  void Reload();
  std::optional<CloudItem> GetItem(std::string_view name) const;
  CloudItems GetItems() const;
  std::optional<Bytes> LoadItem(const std::string& name) const { return folder.LoadItem(name); }

  // Faking another device's changes. An unknown name is logged; no description means this device's name
  void SetItemTimestamp(const std::string& name, DateTime time);
  void SetItemRevision(const std::string& name, OptionalText revision);
  void SetItemSourceDescription(const std::string& name, OptionalText description);
  void SetItemSourceInstallationId(const std::string& name, OptionalText id);
  void SetItemDataVersion(const std::string& name, int version);
  void SimulateNewRevision(const std::string& name);
  /// This one also makes new items.
  void SimulateNewRevision(const std::string& name, ByteView bytes, OptionalText sourceDescription,
                           OptionalText sourceInstallationId, int dataVersion);

 private:
  struct Item : CloudItem {
    /// The metadata file's members.
    void BindJson(engine::JsonFields& fields);
  };
  using Operation = std::function<CloudServerAnswer()>;

  CloudServerAnswer Answer(const Operation& operation) const;
  Routine AnswerRoutine(Operation operation, CloudServerItemsRequestCompleteHandler completeHandler);
  CloudServerAnswer InternalListItems() const { return {CloudServerResult::OK, GetStatusList()}; }
  CloudServerAnswer InternalUpdateItems(const CloudItems& sent) const;
  CloudServerAnswer InternalCommitItems(const CloudItems& sent);
  CloudItems GetStatusList() const;

  void Edit(std::string_view operation, const std::string& name, const std::function<void(CloudItem&)>& change);
  void Store(CloudItem item, ByteView bytes, DateTime time);
  void Record(CloudItem item);

  ItemFolder folder;
  engine::OrderedMap<std::string, CloudItem> items;
};

}  // namespace zarvo::common::backend
