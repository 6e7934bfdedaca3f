/*
 * Runs an HTTP server on a loopback port that records requests, checks those under /prod/ and
 * sends prepared answers. The server's threads enter through Handle while the test thread sets
 * answers and reads records, so one mutex guards the shared state. A condition variable lets a
 * test hold data posts or delay the other answers, and lets the destructor free waiting handlers.
 */
#include "services/testing/fake_backend.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace tests {

// With exceptions off, a body that is not JSON gives a discarded value instead of throwing.
nlohmann::json FakeBackend::Received::Json() const { return nlohmann::json::parse(body, nullptr, false); }

// HMAC-SHA256 as lower-case hex: 32 bytes become 64 characters.
std::string FakeBackend::Sign(const std::string& key, const std::string& message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), digest, &length);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < length; ++i) {
    // The two-digit width keeps leading zeros, so byte 10 becomes "0a"; the third char holds the
    // terminator.
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

FakeBackend::FakeBackend(std::string appId, std::string appSecret)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)), server_(std::make_unique<httplib::Server>()) {
  answers_["/prod/user"] = {200, kUserBody};
  answers_["/prod/open/init"] = {200, kInitBody};
  answers_["/prod/open"] = {200, "{}"};
  answers_["/api/ip"] = {200, kWorldTimeBody};
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : req.headers) {
      std::string lower;
      // HTTP header names ignore case, so they are stored in lower case, the form Handle looks up.
      for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      headers[lower] = value;
    }
    int status = 200;
    std::string body;
    Handle(req.method, req.path, req.body, headers, status, body);
    res.status = status;
    res.set_content(body, "application/json");
  };
  // One catch-all handler per method leaves routing to Handle, so requests to unknown paths are
  // recorded too.
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  // The system picks a free port, known before the thread starts, so BaseUrl is valid once
  // construction ends.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake backend: cannot bind a loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The socket listens from bind on, so early connections wait in its backlog.
  while (!server_->is_running()) std::this_thread::yield();
}

FakeBackend::~FakeBackend() {
  {
    // Waiting handlers must be freed before the join, or the server thread could not finish while
    // a post is held.
    std::lock_guard lock(mu_);
    stopping_ = true;
    hold_ = false;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakeBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeBackend::SetAnswer(const std::string& path, Answer answer) {
  std::lock_guard lock(mu_);
  answers_[path] = std::move(answer);
}

void FakeBackend::HoldDataPosts(bool hold) {
  {
    std::lock_guard lock(mu_);
    hold_ = hold;
  }
  // Waiters test their condition again on waking, so a call with `hold` true lets none through.
  released_.notify_all();
}

void FakeBackend::Handle(const std::string& method, const std::string& path, const std::string& body,
                         const std::map<std::string, std::string>& headers, int& status, std::string& out) {
  std::unique_lock lock(mu_);
  // Recorded before any waiting, so a test can see a post that is still held.
  received_.push_back({method, path, body, headers});
  // Failed checks are only noted for Problems; the request still gets its normal answer.
  if (path.rfind("/prod/", 0) == 0) {
    auto header = [&](const char* name) {
      auto it = headers.find(name);
      return it == headers.end() ? std::string("<missing>") : it->second;
    };
    if (method != "POST") problems_.push_back(path + ": method " + method);
    if (header("content-type") != "application/json")
      problems_.push_back(path + ": Content-Type " + header("content-type"));
    if (header("x-app-id") != appId_) problems_.push_back(path + ": x-app-id " + header("x-app-id"));
    // Signed over the raw body as received, so even a change in JSON spacing alters the result.
    if (header("x-authorization") != Sign(appSecret_, body)) problems_.push_back(path + ": bad signature");
    if (nlohmann::json::parse(body, nullptr, false).is_discarded()) problems_.push_back(path + ": body is not JSON");
  }
  // Waiting releases the mutex, so other requests and the test's own calls go on meanwhile.
  if (path.rfind("/prod/data/", 0) == 0) released_.wait(lock, [&] { return !hold_ || stopping_; });
  // Applies to each path outside /prod/data/, the world time included. Only stopping ends the
  // delay early.
  if (latency_.count() > 0 && path.rfind("/prod/data/", 0) != 0) released_.wait_for(lock, latency_, [&] { return stopping_; });
  // Looked up after the wait, so an answer set while a post is held is the one it gets.
  auto it = answers_.find(path);
  if (it != answers_.end()) {
    status = it->second.status;
    out = it->second.body;
  } else if (path.rfind("/prod/data/", 0) == 0) {
    // Data paths without an answer of their own succeed with an empty object; other unknown paths
    // get 404.
    status = 200;
    out = "{}";
  } else {
    status = 404;
    out = "";
  }
}

void FakeBackend::SetHandshakeLatency(std::chrono::milliseconds latency) {
  std::lock_guard lock(mu_);
  latency_ = latency;
}

std::vector<FakeBackend::Received> FakeBackend::Requests() const {
  std::lock_guard lock(mu_);
  return received_;
}

std::vector<FakeBackend::Received> FakeBackend::Requests(const std::string& path) const {
  std::lock_guard lock(mu_);
  std::vector<Received> out;
  for (const auto& r : received_)
    if (r.path == path) out.push_back(r);
  return out;
}

// Takes no lock itself, because Requests does.
std::size_t FakeBackend::Count(const std::string& path) const { return Requests(path).size(); }

std::vector<std::string> FakeBackend::Problems() const {
  std::lock_guard lock(mu_);
  return problems_;
}

// Forgets the records only; answers, hold and latency stay as set.
void FakeBackend::Clear() {
  std::lock_guard lock(mu_);
  received_.clear();
  problems_.clear();
}

}  // namespace tests
