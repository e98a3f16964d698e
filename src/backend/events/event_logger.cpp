/*
 * Keeps the event session in step with the application's life and records events into it. `Init`
 * subscribes to quit, pause and resume, and has to run before a session can start. `LogEvent` adds
 * to the session in memory; a stop, pause or quit adds a closing event and hands the collected
 * ones to the queue. Sending is done by a routine or, at a pause or quit with a send budget, by a
 * blocking call.
 */
#include "backend/events/event_logger.h"

#include "backend/runtime/application_state.h"
#include "backend/utility/errors.h"
#include "engine/core/clock.h"
#include "platform/crypto.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using utility::ApplicationState;

constexpr char API_POST_EVENTS_ROUTE[] = "api/v3/log";
constexpr char EVENT_SESSION_STARTED[] = "SessionStarted";
constexpr char EVENT_SESSION_STOPPED[] = "SessionStopped";
constexpr char STOP_REASON_PAUSED[] = "ApplicationPaused";
constexpr char STOP_REASON_QUIT[] = "ApplicationQuit";

}  // namespace

void EventLogger::Event::BindJson(engine::JsonFields& fields) {
  fields("eventId", eventId);
  fields("name", name);
  fields("stats", stats);
  fields("timeStamp", timeStamp);
}

// The queue finds `sessionId` in its files by this name, and the cleanup deletes a file that has
// none.
void EventLogger::Session::BindJson(engine::JsonFields& fields) {
  fields("sessionId", sessionId);
  fields("deviceId", deviceId);
  fields("events", events);
  fields("splunkIndex", splunkIndex);
}

EventLogger& EventLogger::Instance() {
  [[clang::no_destroy]] static EventLogger instance;
  return instance;
}

void EventLogger::Init(const Uri& baseUri, std::optional<Path> dataFolder, std::string deviceId,
                       int maximumSessionPauseInSeconds, int maximumDataAgeInSeconds, OptionalText logIndexName) {
  // The resolved address doubles as the mark that `Init` has run, so a second call changes
  // nothing.
  if (loggingServiceUri) return logger.Log("Init: Already initialized. Ignored");
  if (!dataFolder) logger.LogWarning("Init: No dataFolder, unsent events are lost when application is terminated.");
  loggingServiceUri = baseUri.Resolve(API_POST_EVENTS_ROUTE);
  this->dataFolder = std::move(dataFolder);
  this->deviceId = std::move(deviceId);
  this->maximumSessionPauseInSeconds = maximumSessionPauseInSeconds;
  this->maximumDataAgeInSeconds = maximumDataAgeInSeconds;
  this->logIndexName = std::move(logIndexName);

  applicationEvents += ApplicationState::OnQuit({this, [this] { Suspend(STOP_REASON_QUIT); }});
  applicationEvents += ApplicationState::OnPaused({this, &EventLogger::OnPaused});
  applicationEvents += ApplicationState::OnResumed({this, &EventLogger::OnResumed});
  // The cleanup does nothing while a send is running, so it has to come first.
  DeleteExpiredUnsentFiles();
  SendAsync();
}

void EventLogger::StartOrResumeSession() {
  RequireInit();
  if (dataFolder) platform::CreateFolder(*dataFolder);
  // A pause is forgotten even when there is no session, or one that was over before a session began would end that
  // session at the next call.
  const std::optional<DateTime> pausedAt = std::exchange(applicationPausedTimestamp, std::nullopt);
  // With the default limit, a pause of 299 seconds keeps the session and one of 300 starts a new
  // one. A session with no recorded pause simply goes on.
  if (session && (!pausedAt || (Clock::UtcNow() - *pausedAt).TotalSeconds() < maximumSessionPauseInSeconds)) return;
  // Events logged since the pause belong to the old session, and would be lost with it.
  QueueCurrentEvents();
  session = Session{.sessionId = platform::NewGuid(), .deviceId = deviceId, .splunkIndex = logIndexName};
  eventId = 0;
  LogEvent(EVENT_SESSION_STARTED);
}

void EventLogger::StopSession(std::string_view reason) {
  if (!session) return logger.Log("StopSession: Session not started.");
  // The events are queued in here, before the reset below discards whatever is still in memory.
  LogSessionStopped(reason);
  session.reset();
  SendAsync();
}

void EventLogger::LogEvent(const std::string& name, engine::Json stats, bool sendAsync) {
  if (name.empty()) throw std::invalid_argument("name: Argument cannot be null or empty.");
  if (!session) return;
  // Ids count from 1 in each session, since a new one sets the counter to 0. Dropped events use up
  // no id.
  session->events.push_back({++eventId, name, std::move(stats), engine::DateTimeOffset(Clock::UtcNow())});
  if (sendAsync) SendAsync();
}

void EventLogger::SendOnPause(bool enable, float maximumSendTime, float requestTimeWindow) {
  sendOnPause = enable ? std::optional(SendBudget{maximumSendTime, requestTimeWindow}) : std::nullopt;
}

void EventLogger::RequireInit() const {
  if (!loggingServiceUri) throw InvalidOperationError("EventLogger not initialized");
}

void EventLogger::OnPaused() {
  applicationPausedTimestamp = Clock::UtcNow();
  Suspend(STOP_REASON_PAUSED);
}

void EventLogger::OnResumed() {
  DeleteExpiredUnsentFiles();
  SendAsync();
  // A session that goes on keeps its id and its numbering, although its stop event was already
  // recorded at the pause.
  if (session) StartOrResumeSession();
}

void EventLogger::Suspend(std::string_view reason) {
  LogSessionStopped(reason);
  if (sendOnPause) Send(sendOnPause->maximumSendTime, sendOnPause->requestTimeWindow);
}

void EventLogger::LogSessionStopped(std::string_view reason) {
  LogEvent(EVENT_SESSION_STOPPED, engine::Json::Object{{"Reason", reason}}, false);
  QueueCurrentEvents();
}

}  // namespace zarvo::common::backend
