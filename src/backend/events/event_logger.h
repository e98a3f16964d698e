#pragma once

#include <vector>

#include "backend/http/request.h"
#include "backend/utility/busy_flag.h"
#include "backend/utility/logger.h"
#include "engine/core/event.h"
#include "engine/core/json_binding.h"

namespace zarvo::common::backend {

class IEventLogger {
 public:
  virtual ~IEventLogger() = default;

  virtual void LogEvent(const std::string& name, engine::Json stats = {}, bool sendAsync = true) = 0;
};

/// Records named events in sessions and delivers them to the logging service. Events gather in memory, are queued as
/// files in a folder, and the files are posted oldest first, each until the service takes or refuses it.
/// Main thread only. Starting a session and sending throw `InvalidOperationError` before `Init`.
class EventLogger final : public IEventLogger, public engine::Tracked {
 public:
  static constexpr int DEFAULT_MAX_SESSION_PAUSE = 300;
  static constexpr int DEFAULT_MAX_AGE = 28 * 24 * 60 * 60;

  static EventLogger& Instance();

  /// Drops files that are too old, and starts sending the rest. Without a folder nothing is ever sent.
  void Init(const Uri& baseUri, std::optional<Path> dataFolder, std::string deviceId,
            int maximumSessionPauseInSeconds = DEFAULT_MAX_SESSION_PAUSE, int maximumDataAgeInSeconds = DEFAULT_MAX_AGE,
            OptionalText logIndexName = {});

  // Sessions; one survives a pause of the application unless that is too long
  bool IsSessionStarted() const { return session.has_value(); }
  void StartOrResumeSession();
  void StopSession(std::string_view reason = "Aborted");
  /// Outside a session the event is dropped.
  void LogEvent(const std::string& name, engine::Json stats = {}, bool sendAsync = true) override;

  // Sending
  bool IsSending() const { return sending.IsUp(); }
  /// For the rest of the run, once the service has refused a file for good.
  bool SendDisabled() const { return sendDisabled; }
  RoutineHandle SendAsync(Callback<> onComplete = {});
  /// Blocks for at most `maximumSendTime` seconds (0: any time), and starts no request in the last `requestTimeWindow`.
  void Send(float maximumSendTime, float requestTimeWindow);
  /// Whether to `Send` when the application pauses or quits.
  void SendOnPause(bool enable, float maximumSendTime = 3, float requestTimeWindow = 2);

 private:
  struct Event {
    int eventId = 0;
    std::string name;
    engine::Json stats;
    engine::DateTimeOffset timeStamp;

    void BindJson(engine::JsonFields& fields);
  };

  struct Session {
    std::string sessionId;
    std::string deviceId;
    /// Those not yet queued.
    std::vector<Event> events;
    OptionalText splunkIndex;

    void BindJson(engine::JsonFields& fields);
  };

  struct SendBudget {
    float maximumSendTime;
    float requestTimeWindow;
  };

  /// Information goes in pieces that device logs keep whole.
  static constexpr Logger logger{"EventLogger", 800};

  void RequireInit() const;

  // The application's life
  void OnPaused();
  void OnResumed();
  void Suspend(std::string_view reason);
  void LogSessionStopped(std::string_view reason);

  // The queue
  void QueueCurrentEvents();
  std::vector<Path> FilesToSend() const;
  void DeleteExpiredUnsentFiles();
  Routine SendRoutine(Callback<> onComplete);
  /// None for a file that cannot be read, which is then deleted.
  std::optional<Bytes> LoadFileToSend(const Path& file) const;
  http::RequestPtr CreateRequest(Bytes data) const;
  /// Returns whether to go on with the next file.
  bool ProcessResponse(const http::Request& request, const Path& file);

  std::optional<Uri> loggingServiceUri;
  std::optional<Path> dataFolder;
  std::string deviceId;
  OptionalText logIndexName;
  int maximumSessionPauseInSeconds = DEFAULT_MAX_SESSION_PAUSE;
  int maximumDataAgeInSeconds = DEFAULT_MAX_AGE;
  std::optional<SendBudget> sendOnPause;
  engine::Subscriptions applicationEvents;

  std::optional<Session> session;
  int eventId = 0;
  std::optional<DateTime> applicationPausedTimestamp;

  Path lastSavedFile;
  Bytes lastSavedData;
  utility::BusyFlag sending;
  bool sendDisabled = false;
};

}  // namespace zarvo::common::backend
