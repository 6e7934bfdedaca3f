/*
 * Exercises the log from outside: who hears a line, what removing a listener guarantees, and what
 * each terminal mode prints. The terminal mode and the listeners are process-wide, so the tests
 * set the mode they need, remove their listeners and finish with the terminal Off. Output is
 * checked by redirecting stdout and stderr around the log calls and searching the collected text.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"

using namespace engine;

namespace {

TEST(LogListenerTest, SeesEveryLineOnceAndMayLogItself) {
  // Off silences the terminal alone; listeners are still called.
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
  // The echo lines would show up here if a line logged inside the listener came back to it, and
  // "three" would if the removal had failed.
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(LogListenerTest, RemoveWaitsForACallOnAnotherThread) {
  log::SetTerminal(log::Terminal::Off);
  // These flags are shared by the test thread, the writer and the remover, so they are atomic.
  std::atomic<bool> inside{false}, release{false}, afterRemove{false};
  std::atomic<int> callsAfterRemove{0};
  log::ListenerId id = log::AddListener([&](const LogLine&) {
    if (afterRemove) ++callsAfterRemove;
    inside = true;
    while (!release) std::this_thread::yield();
  });
  // The writer stays inside the listener, holding the listener lock, until release is set. Waiting
  // for inside makes sure the call has begun before the removal is tried.
  std::thread writer([] { log::Error("from a worker"); });
  while (!inside) std::this_thread::yield();
  // RemoveListener blocks while the writer is in the callback, so it needs its own thread; called
  // here it would keep this thread from ever setting release.
  std::thread remover([&] {
    log::RemoveListener(id);
    afterRemove = true;
  });
  // This has to come before the joins, since both threads wait on it directly or through the lock.
  release = true;
  remover.join();
  writer.join();
  // A listener that was still registered would count this call, as afterRemove is already true.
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
                       Case{log::Terminal::ErrorsOnly, false, false}, Case{log::Terminal::Warnings, false, false}}) {
    // Adds the mode's number to a failure message, which tells the loop's cases apart.
    SCOPED_TRACE(static_cast<int>(c.mode));
    log::SetTerminal(c.mode);
    log::Capture capture;
    int heard = 0;
    // Adds 1 for a debug line and 0 for others, so the information line below leaves the count at
    // 1.
    log::ListenerId id = log::AddListener([&](const LogLine& l) { heard += l.level == LogLevel::Debug; });
    testing::internal::CaptureStdout();
    log::Debug("a queue dump");
    log::Info("a plain line");
    // The capture ends before the checks, so that their failure messages reach the real stdout.
    const std::string out = testing::internal::GetCapturedStdout();
    log::RemoveListener(id);
    log::SetTerminal(log::Terminal::Off);
    EXPECT_EQ(out.find("a queue dump") != std::string::npos, c.debugShown) << out;
    EXPECT_EQ(out.find("a plain line") != std::string::npos, c.infoShown) << out;
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "a queue dump"));
    EXPECT_EQ(heard, 1);
  }
}

// A player's terminal: warnings and errors; the information lines in the log file, and on the
// terminal when the environment asks for them.
TEST(LogTerminalTest, InformationGoesToTheFileAndToTheTerminalWhenAsked) {
  struct Env {
    const char* info;
    const char* debug;
    log::Terminal want;
  };
  const char* savedInfo = std::getenv("CAMP_PATROL_INFO_LOG");
  const char* savedDebug = std::getenv("CAMP_PATROL_DEBUG_LOG");
  // Copied because the pointers from getenv may stop being valid once setenv or unsetenv runs.
  const std::string keepInfo = savedInfo ? savedInfo : "", keepDebug = savedDebug ? savedDebug : "";
  for (const Env c : {Env{nullptr, nullptr, log::Terminal::Warnings}, Env{"1", nullptr, log::Terminal::All},
                      Env{nullptr, "1", log::Terminal::WithDebug}, Env{"1", "1", log::Terminal::WithDebug}}) {
    // A null entry means the variable is absent, which differs from one set to an empty string.
    c.info ? setenv("CAMP_PATROL_INFO_LOG", c.info, 1) : unsetenv("CAMP_PATROL_INFO_LOG");
    c.debug ? setenv("CAMP_PATROL_DEBUG_LOG", c.debug, 1) : unsetenv("CAMP_PATROL_DEBUG_LOG");
    EXPECT_EQ(log::TerminalFromEnvironment(), c.want) << (c.info ? "info " : "") << (c.debug ? "debug" : "");
  }
  // The saved pointers are only tested for null here; the values come from the copies.
  savedInfo ? setenv("CAMP_PATROL_INFO_LOG", keepInfo.c_str(), 1) : unsetenv("CAMP_PATROL_INFO_LOG");
  savedDebug ? setenv("CAMP_PATROL_DEBUG_LOG", keepDebug.c_str(), 1) : unsetenv("CAMP_PATROL_DEBUG_LOG");

  test::TempFolder dir;
  const std::filesystem::path file = dir.path() / "run.log";
  ASSERT_TRUE(log::SetFile(file.string()));
  log::SetTerminal(log::Terminal::Warnings);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  log::Info("an engine line");
  log::Warning("a warning line");
  log::Error("an error line");
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  log::SetTerminal(log::Terminal::Off);
  ASSERT_TRUE(log::SetFile({}));
  EXPECT_EQ(out.find("an engine line"), std::string::npos) << out;
  EXPECT_NE(err.find("warning: a warning line"), std::string::npos) << err;
  EXPECT_NE(err.find("error: an error line"), std::string::npos) << err;
  std::ifstream in(file);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("an engine line\n"), std::string::npos) << logged;
  EXPECT_NE(logged.find("warning: a warning line\n"), std::string::npos) << logged;
  EXPECT_NE(logged.find("error: an error line\n"), std::string::npos) << logged;
}

}  // namespace
