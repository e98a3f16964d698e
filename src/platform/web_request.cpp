/*
 * Carries out an HTTP exchange with libcurl on a worker thread. The constructor checks the request
 * on the caller's thread, builds a `Transfer` there and moves it into the worker, which runs it
 * and hands the outcome to `Finish`. A `std::runtime_error` on the way in goes to `Finish` too.
 * `Finish` writes `response` before it sets `done`, and `Result` tests `done` first, which lets
 * both threads share the response without a lock.
 */
#include "platform/web_request.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/gzip.h"
#include "platform/uri.h"

namespace platform {
namespace {

// Read without a lock when a `Transfer` is built, so set it before requests are made or on the
// thread that makes them.
Path trustedRoots;

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < '\x7f' && c != ':'; });
}

/// Throws for a request that must not go out.
void Check(const Uri& uri, const WebRequest::Options& options) {
  if (!uri.IsWeb()) throw std::runtime_error("Unsupported protocol: " + uri.Scheme());
  if (uri.IsPlaceholder()) throw std::runtime_error("Could not resolve host: " + uri.Host());
  if (!IsToken(options.method)) throw std::runtime_error("Invalid request method");
  // The length is given because a view of the bare literal would stop at the NUL. CR or LF would
  // start another header line, and a NUL would cut the C string handed to curl.
  constexpr std::string_view LineEnders("\r\n\0", 3);
  for (const auto& [name, value] : options.headers) {
    if (!IsToken(name) || value.find_first_of(LineEnders) != std::string::npos) {
      throw std::runtime_error("Invalid request header: " + Uri::Escape(name));
    }
  }
}

// curl holds raw pointers to this object, its request body and its error buffer, so it must stay
// at one address; the `unique_ptr` in the worker's lambda sees to that.
class Transfer {
 public:
  Transfer(const Uri& uri, WebRequest::Options request) : options(std::move(request)) {
    static std::once_flag initialized;
    std::call_once(initialized, curl_global_init, CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
    easy.reset(curl_easy_init());
    if (!multi || !easy) throw std::runtime_error("Could not start the request");
    SetConnection(uri);
    SetMethodAndBody();
    SetHeaders();
    Set(CURLOPT_ACCEPT_ENCODING, "gzip");
    // Left to itself, curl takes a cut gzip stream or a cut head for a whole one.
    Set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    Set(CURLOPT_HEADERFUNCTION, &Transfer::WatchHead);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, errorText);
  }

  WebRequest::Response Run(const std::stop_token& stop) {
    constexpr int PollMilliseconds = 1000;
    // Wakes the poll below from the aborting thread; otherwise a stop could go unseen for up to
    // 1000 ms.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
    // Concluded before the handle is removed, since removal invalidates `end`. No message means a
    // stop or a curl error ended the loop; a transfer that finished just before a stop keeps its
    // real result.
    const WebRequest::Response response =
        end ? Conclude(end->data.result) : WebRequest::Response{.error = "Request aborted"};
    curl_multi_remove_handle(multi.get(), easy.get());
    return response;
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode error = curl_easy_setopt(easy.get(), option, value)) {
      throw std::runtime_error(curl_easy_strerror(error));
    }
  }

  void SetConnection(const Uri& uri) {
    Set(CURLOPT_URL, uri.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, options.redirectLimit > 0 ? 1L : 0L);
    // A negative limit becomes 0, as curl takes -1 for no limit.
    Set(CURLOPT_MAXREDIRS, std::max<long>(options.redirectLimit, 0));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this an abort waits for a running name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!trustedRoots.empty()) Set(CURLOPT_CAINFO, trustedRoots.c_str());
    if (uri.Host() == "localhost" || uri.Host() == "127.0.0.1" || uri.Host() == "[::1]") Set(CURLOPT_PROXY, "");
  }

  void SetMethodAndBody() {
    const std::string& method = options.method;
    if (method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
    // Any method but HEAD can carry a body: it is set up as a POST, and CURLOPT_CUSTOMREQUEST then
    // changes the verb, as for a PUT. curl does not copy the body, so `options` must outlive the
    // transfer.
    if (options.body || method == "POST") {
      const bool isEmpty = !options.body || options.body->empty();
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(isEmpty ? 0 : options.body->size()));
      Set(CURLOPT_POSTFIELDS, isEmpty ? "" : AsText(*options.body).data());
    }
    if (method != "POST") {
      Set(CURLOPT_CUSTOMREQUEST, method.c_str());
      // Only a POST turns into a GET when it is redirected; any other method keeps its body.
      Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
  }

  void SetHeaders() {
    const auto add = [&](const std::string& line) {
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    // curl takes "X-Flag;" as a header with an empty value, while "X-Flag:" would remove it.
    for (const auto& [name, value] : options.headers) add(value.empty() ? name + ";" : name + ": " + value);
    // A name with nothing after the colon takes away a header that curl would add.
    add("Expect:");
    if (!options.headers.contains("Content-Type"))
      add(options.body ? "Content-Type: application/octet-stream" : "Content-Type:");
    Set(CURLOPT_HTTPHEADER, headers.get());
  }

  // A status line clears the flag and the blank line after the headers sets it. A whole 302 head
  // followed by a 200 head that is cut off thus ends as false.
  static std::size_t WatchHead(char* bytes, std::size_t, std::size_t count, void* self) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/") || engine::IsBlank(line))
      static_cast<Transfer*>(self)->headIsWhole = engine::IsBlank(line);
    return count;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Counts the bytes as received, still packed; `Conclude` applies the same limit to the
    // unpacked ones. This return value makes curl end with CURLE_WRITE_ERROR, which `Conclude`
    // words as too large.
    if (transfer.body.size() + count > transfer.options.responseLimit) return CURL_WRITEFUNC_ERROR;
    transfer.body.insert(transfer.body.end(), bytes, bytes + count);
    return count;
  }

  WebRequest::Response Conclude(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = "The response is too large"};
    if (result != CURLE_OK) return {.error = *errorText ? errorText : curl_easy_strerror(result)};
    if (!headIsWhole) return {.error = "The response was cut short"};
    long code = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    WebRequest::Headers received = ResponseHeaders();
    const std::string* encoding = received.Find("Content-Encoding");
    try {
      if (encoding && engine::Contains(engine::ToLower(*encoding), "gzip") && !body.empty())
        body = Gunzip(body, options.responseLimit);
    } catch (const IoError& error) {
      return {.error = error.what()};
    }
    return {static_cast<int>(code), std::move(received), std::move(body)};
  }

  WebRequest::Headers ResponseHeaders() const {
    constexpr int LastHop = -1;
    WebRequest::Headers joined;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, LastHop, header));) {
      if (std::string* earlier = joined.Find(header->name)) {
        earlier->append(", ").append(header->value);
      } else {
        joined[header->name] = header->value;
      }
    }
    return joined;
  }

  const WebRequest::Options options;
  Bytes body;
  bool headIsWhole = false;
  char errorText[CURL_ERROR_SIZE] = "";
  // Destroyed in reverse order: the easy handle goes first, then the multi handle, and last the
  // header list, which curl uses without copying.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

}  // namespace

void WebRequest::Options::SetForm(const MultipartForm& form) {
  method = "POST";
  headers["Content-Type"] = form.ContentType();
  body = form.Body();
}

WebRequest::WebRequest(Options options) {
  try {
    const Uri uri(options.url);
    Check(uri, options);
    worker = std::jthread([this, transfer = std::make_unique<Transfer>(uri, std::move(options))](
                              const std::stop_token& stop) { Finish(transfer->Run(stop)); });
  } catch (const std::runtime_error& error) {
    Finish({.error = error.what()});
  }
}

const WebRequest::Response& WebRequest::Result() const {
  if (!done) throw std::logic_error("The request is still running");
  return response;
}

// Assigning over a `jthread` requests a stop and joins, so on return `Finish` has run and `IsDone`
// is true. A result that was already there stays.
void WebRequest::Abort() { worker = {}; }

void WebRequest::SetTrustedRoots(const Path& file) { trustedRoots = file; }

void WebRequest::Finish(Response result) {
  response = std::move(result);
  done = true;
}

}  // namespace platform
