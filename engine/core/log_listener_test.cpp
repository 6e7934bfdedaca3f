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

}  // namespace
