/*
 * Runs WebClient against real HTTP servers on loopback ports. A typical test sends a request,
 * waits with WaitIdle until the answer is posted, calls Drain so the callback runs on the test
 * thread, and then checks the response. Route handlers run on server threads, so what they record
 * is shared with the test under a mutex. Other tests cover requests that must fail before they are
 * sent, destroying a client with work outstanding, and refusing a self-signed certificate.
 */
#include "engine/net/web_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr double kBound = 20;  // generous upper bound for waits; never reached when all is well

// What the /echo handler saw of one request, copied out because the request object belongs to the
// server.
struct Received {
  std::string method, body, signature, contentType;
};

// A loopback server on a free port, run on its own thread for the test's lifetime.
template <class S>
class LoopbackServer {
 public:
  // Forwards its arguments to the server's constructor, so the same wrapper serves a plain server
  // (no arguments) and a TLS one (certificate and key).
  template <class... Args>
  explicit LoopbackServer(Args&&... args) : server(std::forward<Args>(args)...) {}
  // Call after the routes are registered. Binding happens here, before the thread starts, so
  // `port` is set and Url is usable as soon as this returns.
  void Start() {
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~LoopbackServer() {
    // A server that was never started has no thread to stop or join.
    if (!thread.joinable()) return;
    // stop() is ignored until the accept loop runs.
    while (!server.is_running()) std::this_thread::yield();
    server.stop();
    // The thread uses `server` through `this`, so it has to finish before the members are
    // destroyed.
    thread.join();
  }
  std::string Url(const char* scheme, const std::string& path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
  }
  S server;
  int port = 0;
  std::thread thread;
};

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off);
    // Runs on a server thread, hence the lock. The "echo:" prefix lets a test tell a handler's
    // reply from its own body sent back; a header the request lacks is recorded as an empty
    // string.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mu);
      received.push_back({req.method, req.body, req.get_header_value("X-Signature"),
                          req.get_header_value("Content-Type")});
      res.set_content("echo:" + req.body, "text/plain");
    };
    http.server.Post("/echo", record);
    http.server.Get("/echo", record);
    http.server.Put("/echo", record);
    http.server.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    http.server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mu);
      slowEntered = true;
      cv.notify_all();
      if (!cv.wait_for(lock, std::chrono::duration<double>(kBound), [&] { return slowReleased; })) slowTimedOut = true;
      res.set_content("late", "text/plain");
    });
    http.Start();
    ASSERT_GT(http.port, 0);
  }
  void TearDown() override {
    std::lock_guard lock(mu);
    slowReleased = true;
    cv.notify_all();
  }

  // Leaves `method` at its default, POST; tests that need another verb overwrite it.
  HttpRequest Post(const std::string& path, std::string body = {}) {
    HttpRequest r;
    r.url = http.Url("http", path);
    r.body = std::move(body);
    return r;
  }

  // Sends one request and returns its answer after the main-thread drain.
  HttpResponse Roundtrip(HttpRequest request) {
    // The callback writes to this local by reference, which works because WaitIdle and Drain run
    // it before the function returns. The checks are EXPECT since ASSERT cannot be used in a
    // function returning a value; with no answer the caller gets a default response, not ok and
    // with status 0.
    std::optional<HttpResponse> got;
    web.Send(std::move(request), [&](HttpResponse r) { got = std::move(r); });
    EXPECT_TRUE(web.WaitIdle(kBound));
    queue.Drain();
    EXPECT_TRUE(got.has_value());
    return got.value_or(HttpResponse{});
  }

  // Members are destroyed in reverse order, and that order matters: `web` stops while the queue it
  // refers to still exists, then `http` joins its thread while the mutex, condition variable and
  // records its handlers use are still there.
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Received> received;
  bool slowEntered = false, slowReleased = false, slowTimedOut = false;
  LoopbackServer<httplib::Server> http;
  MainThreadQueue queue;
  WebClient web{queue};
};

TEST_F(WebClientTest, PostDeliversBodyAndHeadersAndAnswersOnlyFromDrain) {
  HttpRequest request = Post("/echo", R"({"level":3})");
  request.headers = {{"X-Signature", "abc123"}, {"Content-Type", "application/json"}};
  std::optional<HttpResponse> got;
  std::thread::id ranOn;
  web.Send(request, [&](HttpResponse r) {
    got = std::move(r);
    ranOn = std::this_thread::get_id();
  });
  // Returns once the answer is posted, which is before the callback has run: nothing is in flight
  // any more, yet `got` stays empty until Drain.
  ASSERT_TRUE(web.WaitIdle(kBound));
  EXPECT_EQ(web.InFlight(), 0u);
  EXPECT_FALSE(got.has_value());  // posted, not run
  queue.Drain();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, R"(echo:{"level":3})");
  EXPECT_EQ(got->error, "");

  std::lock_guard lock(mu);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, R"({"level":3})");
  EXPECT_EQ(received[0].signature, "abc123");
  EXPECT_EQ(received[0].contentType, "application/json");
}

// A 500 is a completed exchange, so status and body arrive as sent, but `ok` is false and `error`
// is filled in.
TEST_F(WebClientTest, ServerErrorIsNotOkAndKeepsStatusAndBody) {
  HttpResponse r = Roundtrip(Post("/fail"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(r.body, "boom");
  EXPECT_FALSE(r.error.empty());
}

TEST_F(WebClientTest, RefusedConnectionGivesErrorTextAndLogsNoSecrets) {
  // A port that was bound and closed again without listening refuses connections.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which asks the system for a free one; getsockname then reads back which port
  // was chosen.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  ::close(fd);

  HttpRequest request;
  // The marker s3cr3t sits in both the query string and a header, so a log line that quotes either
  // one fails the check below.
  request.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/track?token=tok-s3cr3t";
  request.headers = {{"X-Signature", "sig-s3cr3t"}};
  log::Capture capture;
  HttpResponse r = Roundtrip(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
  // A warning naming the path must exist, so the search for the marker cannot pass merely because
  // nothing was logged.
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "/track"));
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

TEST_F(WebClientTest, AnswersComeInTheOrderSent) {
  std::vector<std::string> order;
  const char* methods[] = {"POST", "GET", "PUT", "POST"};
  for (int i = 0; i < 4; ++i) {
    HttpRequest request = Post("/echo", methods[i] == std::string("GET") ? "" : std::to_string(i));
    request.method = methods[i];
    // `i` is captured by value because the callbacks run after the loop has ended. `order` needs
    // no lock: they all run inside Drain on this thread.
    web.Send(request, [&order, i](HttpResponse r) { order.push_back(std::to_string(i) + r.body); });
  }
  ASSERT_TRUE(web.WaitIdle(kBound));
  queue.Drain();
  // Each entry is the index plus the reply, so the GET with its empty body gives "1echo:" and the
  // PUT gives "2echo:2".
  EXPECT_EQ(order, (std::vector<std::string>{"0echo:0", "1echo:", "2echo:2", "3echo:3"}));
  std::lock_guard lock(mu);
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[1].method, "GET");
  EXPECT_EQ(received[2].method, "PUT");
}

TEST_F(WebClientTest, InvalidRequestsFailWithoutReachingTheNetwork) {
  HttpRequest injected = Post("/echo");
  // The line break in the value would add a second header, X-Admin, if it were sent as it stands.
  injected.headers = {{"X-Signature", "a\r\nX-Admin: 1"}};
  HttpRequest fileUrl = Post("/echo");
  fileUrl.url = "file:///etc/hostname";
  HttpRequest noUrl;
  for (HttpRequest* request : {&injected, &fileUrl, &noUrl}) {
    HttpResponse r = Roundtrip(*request);
    EXPECT_FALSE(r.ok) << request->url;
    EXPECT_FALSE(r.error.empty()) << request->url;
  }
  std::lock_guard lock(mu);
  // The request with the bad header targets /echo, which records every call, so an empty list
  // shows that it never got there.
  EXPECT_TRUE(received.empty());
}

// Destroys a client with one answer posted but not drained, one request in flight and one queued;
// none of the three callbacks may run.
TEST(WebClientLifetimeTest, DestructionAbortsInFlightAndDropsPendingAnswers) {
  log::SetTerminal(log::Terminal::Off);
  std::mutex mu;
  std::condition_variable cv;
  bool entered = false, released = false, timedOut = false;
  LoopbackServer<httplib::Server> http;
  http.server.Post("/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  http.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mu);
    entered = true;
    cv.notify_all();
    if (!cv.wait_for(lock, std::chrono::duration<double>(kBound), [&] { return released; })) timedOut = true;
    res.set_content("late", "text/plain");
  });
  http.Start();

  MainThreadQueue queue;
  int answers = 0;
  {
    WebClient web(queue);
    HttpRequest fast;
    fast.url = http.Url("http", "/fast");
    web.Send(fast, [&](HttpResponse) { ++answers; });
    ASSERT_TRUE(web.WaitIdle(kBound));  // its answer now waits in the queue
    HttpRequest slow = fast;
    slow.url = http.Url("http", "/slow");
    // 60 seconds against the handler's 20, so the request's own timeout cannot be what ends the
    // transfer.
    slow.timeoutSeconds = 3 * kBound;  // only the destructor can end it early
    web.Send(slow, [&](HttpResponse) { ++answers; });
    web.Send(fast, [&](HttpResponse) { ++answers; });  // queued behind the slow one
    // Waiting for the handler to enter guarantees that the slow request is truly in flight. The
    // lock is declared after `web`, so it is released before the client's destructor runs.
    std::unique_lock lock(mu);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::duration<double>(kBound), [&] { return entered; }));
  }
  {
    // The client did not wait for the server to answer.
    std::lock_guard lock(mu);
    // Had the destructor waited for the reply, the handler would have sat out its 20 seconds and
    // set timedOut.
    EXPECT_FALSE(timedOut);
    // Lets the handler return, so that the server's destructor can join its thread without waiting
    // out the bound.
    released = true;
    cv.notify_all();
  }
  // The first answer was posted before the client died, so this Drain is what shows that a posted
  // callback is dropped too.
  queue.Drain();
  EXPECT_EQ(answers, 0);
}

// Certificates are verified: a self-signed server is refused.
TEST(WebClientTlsTest, SelfSignedCertificateIsRejected) {
  log::SetTerminal(log::Terminal::Off);
  EVP_PKEY* key = EVP_EC_gen("P-256");
  ASSERT_NE(key, nullptr);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from now for one hour, so the dates give no ground for refusal.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equals subject and the certificate is signed with its own key, which makes it
  // self-signed.
  X509_set_issuer_name(cert, name);
  ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);

  std::optional<HttpResponse> got;
  {
    LoopbackServer<httplib::SSLServer> https(cert, key);
    // The server's TLS context holds its own references, so the test can drop its own here.
    X509_free(cert);
    EVP_PKEY_free(key);
    ASSERT_TRUE(https.server.is_valid());
    https.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    https.Start();

    MainThreadQueue queue;
    WebClient web(queue);
    HttpRequest request;
    request.method = "GET";
    request.url = https.Url("https", "/hello");
    web.Send(request, [&](HttpResponse r) { got = std::move(r); });
    ASSERT_TRUE(web.WaitIdle(kBound));
    queue.Drain();
  }
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->ok);
  // The handshake fails before any HTTP answer, so there is no status, only an error text that
  // mentions the certificate.
  EXPECT_EQ(got->status, 0);
  EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
}

}  // namespace
