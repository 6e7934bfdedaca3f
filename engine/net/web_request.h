#pragma once
// Web requests off the main thread. One worker thread runs the requests one after another
// (so they complete in the order sent) and posts each answer to the MainThreadQueue, where
// it runs during the next frame. http and https only; https verifies certificates.
// Request headers are never logged: they carry signatures.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/main_thread.h"

namespace engine {

struct HttpRequest {
  std::string method = "POST";  // GET, POST, PUT, DELETE, PATCH, HEAD
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 15;
};

struct HttpResponse {
  bool ok = false;   // transport success and a 2xx status
  long status = 0;   // 0 when no answer arrived
  std::string body;  // kept for non-2xx answers too
  std::string error; // empty when ok
};

class WebClient {
 public:
  // `queue` must outlive the client.
  explicit WebClient(MainThreadQueue& queue);
  // Stops the worker: a request in flight is aborted, queued ones are dropped, and no
  // callback of this client runs afterwards, even one already posted.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Safe from any thread. `onDone` runs on the main thread from MainThreadQueue::Drain.
  void Send(HttpRequest request, std::function<void(HttpResponse)> onDone);

  // Requests sent whose answer has not been posted yet.
  std::size_t InFlight() const;

  // Blocks until every request sent has its answer posted to the queue (true), or until
  // maxSeconds pass (false). The headless runner and tests use it so that no wall-clock
  // timing is needed: wait, then Drain.
  bool WaitIdle(double maxSeconds);
  // The same, bounded by the requests' own timeouts: the worker runs them in order, so every
  // answer is due within the sum of the timeouts of the requests in flight (plus a second
  // each). False when that bound passed first.
  bool WaitAnswers();

 private:
  struct Job {
    HttpRequest request;
    std::function<void(HttpResponse)> onDone;
  };
  void StartLocked();  // under mu_
  void Run();
  HttpResponse Perform(const HttpRequest& request);

  MainThreadQueue& queue_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // posted answers check it is alive
  void* multi_ = nullptr;                                  // CURLM*, so the header needs no curl

  mutable std::mutex mu_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::size_t inFlight_ = 0;
  std::chrono::steady_clock::time_point answersDue_{};  // the last answer's latest due time
  std::atomic<bool> stop_{false};  // set under mu_; read unlocked by a transfer in progress
  bool started_ = false;           // under mu_: the library and the worker are up
  std::thread worker_;
};

}  // namespace engine
