/*
 * Sends HTTP requests one at a time on a worker thread and hands the answers to the main thread's
 * queue. Send starts the worker on first use and adds a job; Run takes jobs in order, lets Perform
 * drive the transfer through libcurl, and posts the callback. mu_ guards the job list, the
 * in-flight count and the answer deadline; wake_ signals work or shutdown, and idle_ signals a
 * drop in the count. The destructor joins the worker before it frees the multi handle, then
 * releases life_ to disarm callbacks still queued.
 */
#include "engine/net/web_request.h"

// The calls go through pointers looked up at run time, never to the library's own symbols.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine {
namespace {

constexpr std::size_t kMaxResponseBytes = 64u << 20;  // a hostile or broken server cannot exhaust memory

// Collects the body during a transfer; tooLarge tells an abort over size apart from other write
// failures.
struct Sink {
  std::string body;
  bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // Tested before appending, so body never passes the limit; exactly 64 MiB is still accepted.
  if (sink->body.size() + n > kMaxResponseBytes) {
    sink->tooLarge = true;
    return 0;  // aborts the transfer
  }
  sink->body.append(data, n);
  return n;
}

// scheme://host/path without user info, query or fragment: those may carry tokens.
std::string UrlForLog(const std::string& url) {
  // The query goes first, so a '/' or '@' inside it cannot be mistaken for part of the host. For
  // example, "u:p@h/a?k=1" is cut to "u:p@h/a" and ends as "h/a".
  std::string out = url.substr(0, url.find_first_of("?#"));
  size_t scheme = out.find("://");
  size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t hostEnd = out.find('/', hostStart);
  // Searches backwards from the end of the host: a password that itself holds '@' is removed
  // whole, and an '@' in the path is ignored.
  size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
  return out;
}

bool ValidHeader(const std::string& name, const std::string& value) {
  // A line break would start another header line, and a zero byte would cut the text short when it
  // is passed as a C string.
  auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return !name.empty() && name.find(':') == std::string::npos && std::none_of(name.begin(), name.end(), bad) &&
         std::none_of(value.begin(), value.end(), bad);
}

bool ValidMethod(const std::string& method) {
  // Lower case is refused, not converted: "get" is invalid.
  return !method.empty() && std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The HTTP library, opened with the first request rather than linked: a run that sends
// nothing never maps it or its TLS and directory stacks (a few megabytes resident).
struct CurlApi {
  // decltype takes the signatures from curl's headers without using the functions themselves, so
  // the binary needs no link to the library.
  decltype(&curl_global_init) global_init;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_strerror) multi_strerror;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

// Null when the library or one of its functions is missing (said once in the log).
const CurlApi* Curl() {
  static CurlApi api{};
  static const CurlApi* loaded = nullptr;
  static std::once_flag once;
  // Concurrent first callers wait here until the outcome is settled. A failure is final: later
  // calls get null without another attempt.
  std::call_once(once, [] {
    std::string why;
    void* lib = OpenSharedLibrary({"libcurl.so.4", "libcurl.so", "libcurl-gnutls.so.4"}, why);
    if (lib == nullptr) {
      log::Error("web: cannot load the HTTP library (" + why + "); requests will fail");
      return;
    }
    bool all = true;
    auto bind = [&](auto& fn, const char* symbol) {
      if (!BindSymbol(lib, fn, symbol)) {
        log::Error(std::string("web: the HTTP library has no ") + symbol + "; requests will fail");
        all = false;
      }
    };
    bind(api.global_init, "curl_global_init");
    bind(api.multi_init, "curl_multi_init");
    bind(api.multi_wakeup, "curl_multi_wakeup");
    bind(api.multi_cleanup, "curl_multi_cleanup");
    bind(api.multi_add_handle, "curl_multi_add_handle");
    bind(api.multi_remove_handle, "curl_multi_remove_handle");
    bind(api.multi_perform, "curl_multi_perform");
    bind(api.multi_info_read, "curl_multi_info_read");
    bind(api.multi_poll, "curl_multi_poll");
    bind(api.multi_strerror, "curl_multi_strerror");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_strerror, "curl_easy_strerror");
    bind(api.slist_append, "curl_slist_append");
    bind(api.slist_free_all, "curl_slist_free_all");
    if (!all) return;  // the library stays open: a half-bound one is never called
    // Runs inside the once-block because curl's global set-up has to precede its other calls.
    api.global_init(CURL_GLOBAL_DEFAULT);
    // Set last, so callers see either a complete table or null.
    loaded = &api;
  });
  return loaded;
}

}  // namespace

WebClient::WebClient(MainThreadQueue& queue) : queue_(queue) {}

// The caller must hold mu_, which keeps two first requests from both starting a worker.
void WebClient::StartLocked() {
  // The HTTP library, its TLS stack and the worker come up with the first request: a run
  // that sends none never loads them into memory.
  if (started_) return;
  started_ = true;
  const CurlApi* curl = Curl();
  multi_ = curl ? curl->multi_init() : nullptr;
  if (multi_ == nullptr) log::Error("web: cannot start the HTTP client; requests will fail");
  // Started even without a multi handle, so that requests still get an answer, with an error in
  // it.
  worker_ = std::thread([this] { Run(); });
}

WebClient::~WebClient() {
  {
    // Set under the lock; otherwise the worker could test stop_, miss the change and then sleep
    // through the notify.
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  wake_.notify_all();
  // Ends a poll in progress, so the join does not have to wait out its one-second limit.
  if (multi_ != nullptr) Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  // Must come before the cleanup, as the worker uses the multi handle until it exits. It is not
  // joinable when nothing was ever sent.
  if (worker_.joinable()) worker_.join();
  if (multi_ != nullptr) Curl()->multi_cleanup(static_cast<CURLM*>(multi_));
  // Answers already posted check this and are skipped.
  life_.reset();
}

void WebClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
  {
    std::lock_guard lock(mu_);
    // A request made during shutdown is dropped and its callback is not called.
    if (stop_) return;
    StartLocked();
    // Counts queued jobs as well as the running one.
    ++inFlight_;
    const double bound = (std::isfinite(request.timeoutSeconds) ? std::clamp(request.timeoutSeconds, 0.0, 3600.0) : 15.0) + 1.0;
    // Requests run in turn, so their bounds add up: two sent together to an idle client with
    // 10-second timeouts put the deadline about 22 seconds ahead. Starting from now at the
    // earliest keeps a deadline long past from shortening the new one.
    answersDue_ = std::max(answersDue_, std::chrono::steady_clock::now()) +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(bound));
    jobs_.push_back({std::move(request), std::move(onDone)});
  }
  wake_.notify_one();
}

std::size_t WebClient::InFlight() const {
  std::lock_guard lock(mu_);
  return inFlight_;
}

// True once nothing is in flight, false when time runs out. Idle means the answers are posted, not
// that their callbacks have run. A maxSeconds that is not finite only checks the present state.
bool WebClient::WaitIdle(double maxSeconds) {
  double seconds = std::isfinite(maxSeconds) ? std::clamp(maxSeconds, 0.0, 86400.0) : 0.0;
  std::unique_lock lock(mu_);
  return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return inFlight_ == 0; });
}

bool WebClient::WaitAnswers() {
  std::unique_lock lock(mu_);
  // Returns at once when nothing is in flight, even if the deadline has passed or was never set.
  return idle_.wait_until(lock, answersDue_, [&] { return inFlight_ == 0; });
}

void WebClient::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mu_);
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      // Stopping takes precedence over jobs still waiting.
      if (stop_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Called without the lock, so Send and InFlight do not block for the length of a transfer.
    HttpResponse response = Perform(job.request);
    // A transfer cut off by shutdown is neither logged nor answered.
    if (stop_) break;
    // Only transport failures: an HTTP error status is the caller's to judge.
    if (response.status == 0)
      log::Warning("web: " + job.request.method + " " + UrlForLog(job.request.url) + " failed: " + response.error);
    if (job.onDone) {
      // Posted before the count goes down, so whoever sees zero in flight finds the answer already
      // in the queue. The weak pointer lets the callback notice that the client has gone.
      queue_.Post([life = std::weak_ptr<int>(life_), onDone = std::move(job.onDone),
                   response = std::move(response)]() mutable {
        if (life.lock()) onDone(std::move(response));
      });
    }
    {
      std::lock_guard lock(mu_);
      --inFlight_;
    }
    idle_.notify_all();
  }
  {
    std::lock_guard lock(mu_);
    jobs_.clear();
    // Dropped jobs will get no answer, so the count is cleared to release threads waiting for
    // idle.
    inFlight_ = 0;
  }
  idle_.notify_all();
}

// Runs on the worker thread and blocks until the transfer ends. Failures are reported in
// response.error with ok left unset. The status can still be 200 then, for instance when the body
// grew too large.
HttpResponse WebClient::Perform(const HttpRequest& request) {
  HttpResponse response;
  if (request.url.empty()) {
    response.error = "no URL";
    return response;
  }
  if (!ValidMethod(request.method)) {
    response.error = "invalid method";
    return response;
  }
  for (const auto& [name, value] : request.headers) {
    if (!ValidHeader(name, value)) {
      response.error = "invalid request header";
      return response;
    }
  }
  CURLM* multi = static_cast<CURLM*>(multi_);
  const CurlApi* curl = multi != nullptr ? Curl() : nullptr;  // a multi handle means the library is there
  CURL* easy = curl != nullptr ? curl->easy_init() : nullptr;
  if (easy == nullptr) {
    response.error = "HTTP client unavailable";
    return response;
  }

  char errorBuffer[CURL_ERROR_SIZE] = {};
  // curl holds pointers to errorBuffer, sink and the header list, so all three must outlive the
  // easy handle.
  Sink sink;
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) headers = curl->slist_append(headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" round trip for larger bodies.
  headers = curl->slist_append(headers, "Expect:");

  // Zero, negative and NaN fail the comparison and get 15 seconds; larger values are capped at an
  // hour.
  double timeout = request.timeoutSeconds > 0 ? std::min(request.timeoutSeconds, 3600.0) : 15.0;
  curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // At least 1 ms, because curl takes 0 as no limit: 0.0004 seconds would otherwise round down to
  // that.
  curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
  curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  curl->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (request.method == "GET") {
    curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    // The explicit size lets a body contain zero bytes. curl does not copy the data, so request
    // must stay alive through the transfer.
    curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // The post fields make this a POST; for PUT, DELETE and the like only the method name is
    // replaced, and the body is still sent.
    if (request.method != "POST") curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  // Driven through the multi handle so that the destructor can interrupt a transfer at once.
  CURLcode result = CURLE_OK;
  std::string multiError;
  curl->multi_add_handle(multi, easy);
  for (bool done = false; !done;) {
    if (stop_) {
      // Any result but CURLE_OK serves to keep an interrupted transfer from being reported as a
      // success.
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    int running = 0;
    CURLMcode mc = curl->multi_perform(multi, &running);
    if (mc == CURLM_OK) {
      int left = 0;
      // Drains the message queue; the transfer's own result arrives here, not from multi_perform.
      while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
          result = msg->data.result;
          done = true;
        }
      }
      // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
      // just before the call still ends it at once.
      if (!done) mc = curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Catches errors from both multi_perform and multi_poll.
    if (mc != CURLM_OK) {
      multiError = curl->multi_strerror(mc);
      break;
    }
  }
  // Has to be read before the easy handle is cleaned up. It stays 0 when no response arrived.
  curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  // The handle leaves the multi before it is destroyed, and the header list is freed only after
  // the handle that refers to it.
  curl->multi_remove_handle(multi, easy);
  curl->easy_cleanup(easy);
  curl->slist_free_all(headers);

  // Handed over on failure too, so an error page or a partial body reaches the caller.
  response.body = std::move(sink.body);
  if (!multiError.empty()) {
    response.error = multiError;
  } else if (sink.tooLarge) {
    // Tested before result: refusing the data also makes curl report a write error, which would
    // hide the real cause.
    response.error = "response too large";
  } else if (result != CURLE_OK) {
    // The buffer holds the more specific text, but curl may leave it empty.
    response.error = errorBuffer[0] != '\0' ? errorBuffer : curl->easy_strerror(result);
  } else if (response.status < 200 || response.status > 299) {
    // Redirect following is not turned on, so a 302 ends here as "HTTP 302".
    response.error = "HTTP " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace engine
