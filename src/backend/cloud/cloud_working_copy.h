#pragma once

#include "backend/cloud/cloud_conflict.h"
#include "backend/cloud/cloud_server_interface.h"
#include "backend/cloud/item_folder.h"
#include "backend/utility/busy_flag.h"

namespace zarvo::common::backend {

/// A folder of a user's cloud items, kept in step with a server as a version-control working copy is: items are saved
/// here at any time, `Commit` sends what was modified, and `Update` fetches what changed there. For one thread.
///
/// What is refused or fails is logged and reported as false. Only an error in writing the folder is thrown, and only by
/// the blocking forms.
class CloudWorkingCopy final : public engine::Tracked {
 public:
  struct Item : CloudItem {
    /// 0 until the server has reported one.
    int serverDataVersion = 0;
    /// Whether the content already lies in the item's file. Content that does not is written when the item is saved.
    bool bytesAreSaved = false;

    /// The metadata file's members.
    void BindJson(engine::JsonFields& fields);
  };

  /// Must resolve every conflict: within the call for the blocking forms, at any time for the others.
  using ConflictResolver = Callback<const CloudConflicts&>;
  using CompleteHandler = Callback<bool>;

  /// `dataVersion` is the newest format of content that this program understands. The folder must exist.
  CloudWorkingCopy(int dataVersion, const Path& localDir, std::shared_ptr<ICloudServer> cloudServer,
                   std::string secret = {});

  // The copy as a whole
  /// The newest item's.
  DateTime Timestamp() const;
  bool IsModified() const;
  bool IsOutOfDate() const;
  /// The server holds content that only a newer program can read.
  bool IsIncompatible() const;
  bool IsSynchronizing() const { return updating.IsUp() || committing.IsUp() || synchronizing.IsUp(); }

  // Items
  bool HasItem(std::string_view name) const { return items.contains(name); }
  std::optional<Item> GetItem(std::string_view name) const;
  std::vector<Item> GetItems() const;
  std::optional<Bytes> LoadItem(const std::string& name) const { return folder.LoadItem(name); }
  /// Without a description, the device's name is used.
  void SaveItem(const std::string& name, ByteView bytes, OptionalText sourceDescription = {}, int offset = 0,
                int length = utility::FileUtil::ToTheEnd);
  void Clear();

  // The folder
  void CreateLocalDirsIfNecessary() const { folder.CreateLocalDirsIfNecessary(); }
  Path GetPathFor(const std::string& name) const { return folder.GetPathFor(name); }
  Path GetMetadataPathFor(const std::string& name) const { return folder.GetMetadataPathFor(name); }
  static std::string GetNameFor(const Path& path) { return ItemFolder::GetNameFor(path); }

  // The server; one operation at a time
  bool Update(const ConflictResolver& resolver);
  RoutineHandle UpdateAsync(ConflictResolver resolver, CompleteHandler completeHandler = {});
  bool Commit();
  RoutineHandle CommitAsync(CompleteHandler completeHandler = {});
  /// Commits and updates in the order needed. True when the copy then agrees with the server.
  bool Synchronize(const ConflictResolver& resolver);
  RoutineHandle SynchronizeAsync(ConflictResolver resolver, CompleteHandler completeHandler = {});
  /// Ends an update or a synchronisation. A commit runs to its end.
  void Abort();

 private:
  /// A step of a synchronisation is not refused for the copy's being busy.
  enum class Caller { User, Synchronize };

  struct UpdateContext {
    std::string method;
    CloudItems localItemsWithRevisionIds;
    CloudServerAnswer answer;
    CloudConflicts conflicts;
    std::vector<Item> saveItems;
  };

  struct CommitContext {
    std::string method;
    DateTime commitStartTime;
    CloudItems modifiedLocalItems;
    CloudServerAnswer answer;
  };

  static constexpr Logger logger{"CloudWorkingCopy"};

  // The table
  void LoadWorkingCopy();
  /// An item of this installation.
  Item NewRecord(const std::string& name) const;
  /// A server's item as the table keeps it, its content not yet written.
  Item FromServer(const CloudItem& theirs) const;
  void Enter(Item item);
  void ApplyMetaData(const Item& item);
  void MarkOutOfDate(Item item, int serverDataVersion);
  bool Refuses(Caller caller, const std::string& method, std::string_view verb) const;
  static bool HasValidNames(const std::string& method, const CloudServerAnswer& answer);

  // Updating
  bool Update(const ConflictResolver& resolver, Caller caller);
  Routine UpdateRoutine(ConflictResolver resolver, CompleteHandler completeHandler, Caller caller);
  std::optional<UpdateContext> PrepareUpdateContext(const std::string& method, Caller caller);
  bool ProcessUpdateResult(UpdateContext& context, const ConflictResolver& resolver);
  void Classify(const CloudItem& theirs, UpdateContext& context) const;
  bool ApplyUpdate(UpdateContext& context);
  Item Resolved(const CloudConflict& conflict) const;
  void SaveUpdated(const Item& item);

  // Committing
  bool Commit(Caller caller);
  Routine CommitRoutine(CompleteHandler completeHandler, Caller caller);
  std::optional<CommitContext> PrepareCommitContext(const std::string& method, Caller caller) const;
  bool ProcessCommitResult(const CommitContext& context);
  void NoteRevision(const CloudItem& theirs, const CommitContext& context);

  // Synchronising
  Routine SynchronizeRoutine(ConflictResolver resolver, CompleteHandler completeHandler);
  bool CanCommit() const { return IsModified() && !IsOutOfDate(); }

  int dataVersion;
  ItemFolder folder;
  std::shared_ptr<ICloudServer> cloudServer;
  engine::OrderedMap<std::string, Item> items;
  utility::BusyFlag updating;
  utility::BusyFlag committing;
  utility::BusyFlag synchronizing;
  bool abortUpdate = false;
  bool abortSynchronize = false;
};

}  // namespace zarvo::common::backend
