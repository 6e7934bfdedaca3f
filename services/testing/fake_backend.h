#pragma once
// A loopback HTTP server standing in for the game's backend and the world-time service in
// tests. It listens on 127.0.0.1 on a free port, answers each path as told, records every
// request, and checks every backend post's headers, verifying its signature with an
// HMAC-SHA256 of its own.
//
//   tests::FakeBackend server("app-1", "secret-1");
//   server.SetAnswer("/prod/user", {500, ""});
//   ... run the client against server.BaseUrl() ...
//   EXPECT_TRUE(server.Problems().empty());
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace tests {

class FakeBackend {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };
  struct Received {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    nlohmann::json Json() const;                 // the body parsed; discarded when not JSON
  };

  FakeBackend(std::string appId, std::string appSecret);
  ~FakeBackend();
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  std::string BaseUrl() const;  // http://127.0.0.1:<port>
  int port() const { return port_; }

  // Answers by exact path; every path has a sound default (see the .cpp).
  void SetAnswer(const std::string& path, Answer answer);
  // The handshake's answers (every path outside /prod/data/) leave this long after their
  // request came in: a slow network at start-up.
  void SetHandshakeLatency(std::chrono::milliseconds latency);
  // Data posts (/prod/data/...) wait until Release() while held.
  void HoldDataPosts(bool hold);

  std::vector<Received> Requests() const;
  std::vector<Received> Requests(const std::string& path) const;
  std::size_t Count(const std::string& path) const;
  // Every header or signature check that failed, as readable lines.
  std::vector<std::string> Problems() const;
  void Clear();

  // HMAC-SHA256, lower-case hex, computed here independently of the game's code.
  static std::string Sign(const std::string& key, const std::string& message);

  static constexpr const char* kUserBody =
      R"({"user_id":"user-42","country_code":"DE","is_first_open":true})";
  static constexpr const char* kInitBody =
      R"({"configs":[{"key":"revive-rw_timer","value":"7"}],"user_tag":"tag-a","ab_test_id":"ab-1","update_ab":false,"is_debug":true})";
  static constexpr const char* kWorldTimeBody =
      R"({"abbreviation":"UTC","utc_datetime":"2024-05-01T10:20:30.123456+00:00","unixtime":1714558830})";

 private:
  void Handle(const std::string& method, const std::string& path, const std::string& body,
              const std::map<std::string, std::string>& headers, int& status, std::string& out);

  std::string appId_, appSecret_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::condition_variable released_;
  bool hold_ = false;
  std::chrono::milliseconds latency_{0};
  bool stopping_ = false;
  std::map<std::string, Answer> answers_;
  std::vector<Received> received_;
  std::vector<std::string> problems_;
};

}  // namespace tests
