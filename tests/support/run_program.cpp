/*
 * Joins environment text, program path and arguments into one shell command, runs it to the end
 * and collects its output.
 */
#include "tests/support/run_program.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace tests {

ProgramRun RunProgram(const std::string& args, const std::string& env, ErrorOutput errors) {
  std::string cmd = env + " " + std::string(CAMP_PATROL_BINARY) + " " + args;
  if (errors == ErrorOutput::Merged) cmd += " 2>&1";
  ProgramRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  // Output is drained first, so the child can't stall on a full pipe.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace tests
