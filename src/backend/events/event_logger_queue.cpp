/*
 * Turns the session's events into files and posts those files to the logging service. Both ways of
 * sending queue what is in memory, take one listing of the folder and pass the outcome of each
 * request to `ProcessResponse`, which decides whether the file is deleted and whether the pass
 * goes on. The sending flag admits one pass at a time and also holds off the cleanup. A file that
 * stays is left for a later pass.
 */
#include <algorithm>

#include "backend/events/event_logger.h"
#include "backend/http/web_client.h"
#include "backend/services/json_settings.h"
#include "backend/services/zarvo_web_client.h"
#include "backend/utility/errors.h"
#include "backend/utility/file_util.h"
#include "backend/utility/routine_util.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using utility::FileUtil;
using utility::TimeUtility;

constexpr std::string_view LOGFILE_PREFIX = "log";
/// Sending again would be refused again.
constexpr int PermanentStatuses[] = {400, 401, 403, 404, 405, 406, 409, 410, 412, 413, 414, 415, 501, 505};

/// None for a file that is not one of the queue's.
std::optional<DateTime> QueueingTime(const Path& file) {
  const std::string name = file.filename();
  return name.starts_with(LOGFILE_PREFIX) ? TimeUtility::TryParseSortableNumber(name.substr(LOGFILE_PREFIX.size()))
                                          : std::nullopt;
}

// None covers a file that cannot be loaded, text that is not JSON, and a session id that is absent
// or not text. The cleanup deletes the file in each of these cases.
std::optional<std::string> ReadSessionId(const Path& file) {
  const std::optional<Bytes> data = FileUtil::TryLoadFile(file, {});
  const engine::Json session = data ? engine::Json::TryParse(AsText(*data)).value_or(nullptr) : nullptr;
  return session["sessionId"].IsText() ? OptionalText(session["sessionId"].Text()) : std::nullopt;
}

}  // namespace

RoutineHandle EventLogger::SendAsync(Callback<> onComplete) {
  RequireInit();
  return utility::RoutineUtil::StartRoutine(SendRoutine(std::move(onComplete)));
}

void EventLogger::Send(float maximumSendTime, float requestTimeWindow) {
  RequireInit();
  if (sendDisabled) return;
  // Queueing precedes the busy check, so with a data folder the events are saved even when another
  // pass is running.
  QueueCurrentEvents();
  if (IsSending()) return;
  const auto hold = sending.Raise();
  const DateTime start = Clock::UtcNow();
  const bool isLimited = maximumSendTime > 0;
  for (const Path& file : FilesToSend()) {
    std::optional<Bytes> data = LoadFileToSend(file);
    const float remaining = maximumSendTime - static_cast<float>((Clock::UtcNow() - start).TotalSeconds());
    // With a maximum of 3 seconds and a window of 2, a request may start after 0.5 seconds, its
    // timeout cut to at most 2.5, but not after 1.2, when only 1.8 remain.
    if (isLimited && remaining < requestTimeWindow) return;
    if (!data) continue;
    const http::RequestPtr request = CreateRequest(*std::move(data));
    if (isLimited && (request->timeout <= 0 || remaining < request->timeout)) request->timeout = remaining;
    if (!ProcessResponse(*http::WebClient::SendRequest(request), file)) return;
  }
}

Routine EventLogger::SendRoutine(Callback<> onComplete) {
  if (sendDisabled) {
    onComplete();
    co_return;
  }
  // The first wait lets the rest of this frame's events join the same file.
  co_await engine::Until([this] { return !IsSending(); });
  // Nothing is awaited from here until the flag is up, so no other main-thread code can begin a
  // pass in between.
  QueueCurrentEvents();
  auto hold = sending.Raise();
  for (const Path& file : FilesToSend()) {
    std::optional<Bytes> data = LoadFileToSend(file);
    if (!data) continue;
    const http::RequestPtr request = CreateRequest(*std::move(data));
    co_await http::WebClient::SendRequestAsync(request);
    if (!ProcessResponse(*request, file)) break;
  }
  // The flag is lowered first, so that the callback finds `IsSending` false and can start another
  // send.
  hold.reset();
  onComplete();
}

void EventLogger::QueueCurrentEvents() {
  RequireInit();
  if (!session || session->events.empty() || !dataFolder) return;
  platform::CreateFolder(*dataFolder);
  const Path file = *dataFolder / (std::string(LOGFILE_PREFIX) + TimeUtility::ToSortableNumber(Clock::UtcNow()));
  const std::string json = JsonSettings::DefaultSettings().Serialize(*session);
  FileUtil::Save(file, AsBytes(json));
  lastSavedFile = file;
  lastSavedData.assign(json.begin(), json.end());
  // Clearing comes last, so the events stay in memory if saving throws. The session itself
  // remains, and its later events go into further files with the same session id.
  session->events.clear();
}

std::vector<Path> EventLogger::FilesToSend() const {
  if (!dataFolder) logger.Log("filesToSend: No data folder");
  if (!dataFolder || !platform::FolderExists(*dataFolder)) return {};
  std::vector<Path> files = platform::ListFiles(*dataFolder);
  std::erase_if(files, std::not_fn(QueueingTime));
  return files;
}

void EventLogger::DeleteExpiredUnsentFiles() {
  if (!dataFolder || IsSending()) return;
  OptionalText expiredSession;
  for (const Path& file : FilesToSend()) {
    try {
      const OptionalText id = ReadSessionId(file);
      // With a limit of 28 days, a file 29 days old marks its session, and files of that session
      // listed right after it go too, even at 27 days.
      if (id && (Clock::UtcNow() - *QueueingTime(file)).TotalSeconds() > maximumDataAgeInSeconds) expiredSession = id;
      if (!id || id == expiredSession) platform::DeleteFile(file);
    } catch (const std::exception&) {
      logger.LogError("CleanupUnsentFiles: Error handling file: " + file.string() + ", " + ErrorText());
    }
  }
}

std::optional<Bytes> EventLogger::LoadFileToSend(const Path& file) const {
  std::optional<Bytes> data = file == lastSavedFile ? lastSavedData : FileUtil::TryLoadFile(file, {});
  if (!data) platform::DeleteFile(file);
  return data;
}

http::RequestPtr EventLogger::CreateRequest(Bytes data) const {
  return http::WithContent(ZarvoWebClient::CreatePost(*loggingServiceUri), std::move(data), JsonContentType);
}

bool EventLogger::ProcessResponse(const http::Request& request, const Path& file) {
  if (request.IsSuccessful()) {
    platform::DeleteFile(file);
    return true;
  }
  const http::ResponsePtr response = request.GetResponse();
  if (!response) return false;
  // This is checked before the status, so a 413 with this header keeps its file and leaves sending
  // enabled.
  if (!response->headers["Retry-After"].empty()) return true;
  if (std::ranges::count(PermanentStatuses, response->status) == 0) return false;
  // The pass goes on with the files after it; only sends started from now on end at once.
  sendDisabled = true;
  logger.Log("Unexpected response from server, disabling logging for this session.");
  platform::DeleteFile(file);
  return true;
}

}  // namespace zarvo::common::backend
