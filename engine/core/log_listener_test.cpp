#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(LogListenerTest, SeesEveryLineOnceAndMayLogItself) {
  log::SetTerminal(log::Terminal::Off);
  std::vector<std::string> seen;
  log::ListenerId id = log::AddListener([&](const LogLine& l) {
    seen.push_back(l.text);
    log::Info("echo " + l.text);  // not passed back to the listener
  });
  log::Error("one");
  log::Warning("two");
  log::RemoveListener(id);
  log::Error("three");
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(LogListenerTest, RemoveWaitsForACallOnAnotherThread) {
  log::SetTerminal(log::Terminal::Off);
  std::atomic<bool> inside{false}, release{false}, afterRemove{false};
  std::atomic<int> callsAfterRemove{0};
  log::ListenerId id = log::AddListener([&](const LogLine&) {
    if (afterRemove) ++callsAfterRemove;
    inside = true;
    while (!release) std::this_thread::yield();
  });
  std::thread writer([] { log::Error("from a worker"); });
  while (!inside) std::this_thread::yield();
  std::thread remover([&] {
    log::RemoveListener(id);
    afterRemove = true;
  });
  release = true;
  remover.join();
  writer.join();
  log::Error("after");
  EXPECT_EQ(callsAfterRemove, 0);
}

// Debug lines reach captures and listeners always, the terminal only when asked for.
TEST(LogTerminalTest, DebugLinesAreShownOnlyWhenTheTerminalAsksForThem) {
  struct Case {
    log::Terminal mode;
    bool debugShown, infoShown;
  };
  for (const Case c : {Case{log::Terminal::All, false, true}, Case{log::Terminal::WithDebug, true, true},
                       Case{log::Terminal::ErrorsOnly, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    log::SetTerminal(c.mode);
    log::Capture capture;
    int heard = 0;
    log::ListenerId id = log::AddListener([&](const LogLine& l) { heard += l.level == LogLevel::Debug; });
    testing::internal::CaptureStdout();
    log::Debug("a queue dump");
    log::Info("a plain line");
    const std::string out = testing::internal::GetCapturedStdout();
    log::RemoveListener(id);
    log::SetTerminal(log::Terminal::Off);
    EXPECT_EQ(out.find("a queue dump") != std::string::npos, c.debugShown) << out;
    EXPECT_EQ(out.find("a plain line") != std::string::npos, c.infoShown) << out;
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "a queue dump"));
    EXPECT_EQ(heard, 1);
  }
}

}  // namespace
