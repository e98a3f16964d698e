/*
 * Sends a bug report by means of two routines on the host component. `CaptureBugReport` starts
 * `Report`, which takes the screenshot, waits for its file and asks for a note; the answer starts
 * `Upload`, which sends screenshot, log and note as one form and checks each frame whether the
 * request is done. One flag spans both routines, so an exception met in the meantime starts no
 * second report.
 */
#include "engine/render/window.h"
#include "engine/scene/component.h"
#include "foundation/core/log.h"
#include "platform/deployment.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/uri.h"
#include "platform/web_request.h"

namespace game {
namespace {

constexpr char ScreenshotName[] = "screenshot.png";
constexpr int FramesBeforeAsking = 30;

engine::Ref<engine::Component> hostComponent;
engine::Callback<Log::NoteCallback> notePrompt;
bool currentlySendingBugReport = false;

/// A report holds the whole log, so it must not cross a network in the clear.
bool IsPrivate(const std::string& url) {
  const auto uri = platform::Uri::TryParse(url);
  return uri && (uri->Scheme() == "https" || uri->Host() == "localhost" || uri->Host() == "127.0.0.1" ||
                 uri->Host() == "[::1]");
}

// Both strings are taken by value, because a coroutine can outlive the caller's own strings.
engine::Routine Upload(std::string screenshot, std::string note) {
  Log::d("Sending bug report ...");
  platform::MultipartForm form;
  form.AddFile("screenshot", platform::ReadBytes(screenshot), ScreenshotName);
  // The log is read only now, after the note was given, so it also holds lines written while the
  // tester was typing.
  form.AddFile("log", Log::allBytes(), Log::FileName);
  form.AddText("note", note);
  // No redirect, which could lead the report off the address that was found private.
  platform::WebRequest::Options options{.url = platform::Deployment::BugReportUrl(), .redirectLimit = 0};
  options.SetForm(form);

  // This error stands when the address is refused and no request is made.
  platform::WebRequest::Response response{.error = "the address is neither HTTPS nor this device"};
  if (IsPrivate(options.url)) {
    const platform::WebRequest request(std::move(options));
    while (!request.IsDone()) co_await engine::NextFrame();
    response = request.Result();
  }
  if (response.IsSuccess()) {
    Log::d("Success sending bug report!");
  } else {
    // Code 0 means there is no HTTP status to show, so the error text is logged instead.
    Log::d("Error sending bug report: %@",
           response.code == 0 ? response.error : engine::Format("HTTP {0}", response.code));
  }
  currentlySendingBugReport = false;
}

engine::Routine Report() {
  Log::d("Taking screenshot ...");
  const std::string screenshot = Log::TakeScreenshot();
  for (int i = 0; i < FramesBeforeAsking; ++i) co_await engine::NextFrame();
  Log::d("Wait for screenshot to appear ...");
  while (!platform::FileExists(screenshot)) co_await engine::NextFrame();

  Log::d("Asking user for input ...");
  // The path is copied into the callback, since the answer may come long after this routine has
  // ended.
  const Log::NoteCallback send{
      hostComponent, [screenshot](const std::string& note) { hostComponent->StartRoutine(Upload(screenshot, note)); }};
  if (!notePrompt || !engine::Guarded([&] { notePrompt(send); })) send("");
}

}  // namespace

void Log::BeginBugReports(engine::Component& host, engine::Callback<NoteCallback> askForNote) {
  hostComponent = host;
  notePrompt = std::move(askForNote);
}

std::string Log::TakeScreenshot() {
  const std::string path = platform::DataFolder().string() + "/" + ScreenshotName;
  const auto window = engine::Window::Current();
  // Without a window the text is empty, and the empty file still ends the wait in `Report`.
  const std::string png = window ? window->Screenshot().EncodePng() : "";
  engine::Guarded([&] { platform::WriteText(path, png); });
  return path;
}

void Log::CaptureBugReport() {
  // Tests and sets the flag in one step; `Upload` clears it when it is through, whether or not the
  // sending succeeded.
  if (std::exchange(currentlySendingBugReport, true)) return;
  d("Capture bug report ...");
  if (hostComponent) hostComponent->StartRoutine(Report());
}

}  // namespace game
