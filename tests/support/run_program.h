#pragma once
// Runs the camp-patrol program built with the tests through the shell, the way a player or CI
// would, and keeps its standard output.
//
//   tests::ProgramRun r = tests::RunProgram("--headless --frames 30", "CAMP_PATROL_APP_ID=x");
#include <string>

namespace tests {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
};

enum class ErrorOutput { Merged, Separate };

// `env` is put before the program (NAME=value ...); with ErrorOutput::Merged standard error
// is captured too, else it stays on the test's terminal.
ProgramRun RunProgram(const std::string& args, const std::string& env = "",
                      ErrorOutput errors = ErrorOutput::Merged);

}  // namespace tests
