#pragma once
// What tests need to stand up an engine: a fresh temporary data folder per test and an
// engine with a fixed seed on it. Header-only so both test binaries can use it.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::test {

// Kills this process outright (SIGKILL), as a killed app or a power cut would: nothing is
// destroyed, closed or flushed.
[[noreturn]] inline void KillNow() {
  ::kill(::getpid(), SIGKILL);
  _exit(1);
}
// Runs `body` in a forked copy of this process. The body ends with KillNow() while what it
// built is still alive; a body that fails first says so with _exit(code), and one that returns
// exits with 1. Returns the copy's wait status, or -1 when it could not be started or waited for.
inline int RunInKilledChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    body();
    _exit(1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}
inline bool KilledOutright(int status) { return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
// From now on, KillNow() at the first log line that holds `fragment`: a kill right between two
// stored writes of an action that logs in between.
inline void KillAtLogLine(std::string fragment) {
  log::AddListener([fragment = std::move(fragment)](const LogLine& line) {
    if (line.text.find(fragment) != std::string::npos) KillNow();
  });
}

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "camp-patrol-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct TestEngine {
  explicit TestEngine(std::uint64_t seed = 1) { Start(seed); }
  // A fresh engine on the same data folder, as after a restart of the program.
  void Restart(std::uint64_t seed = 1) {
    engine.reset();
    Start(seed);
  }
  Engine& operator*() { return *engine; }
  Engine* operator->() { return engine.get(); }

  TempFolder folder;
  std::unique_ptr<Engine> engine;

 private:
  void Start(std::uint64_t seed) {
    log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off);
    EngineOptions o;
    o.dataFolder = folder.path();
    o.seed = seed;
    engine = std::make_unique<Engine>(o);
  }
};

}  // namespace engine::test
