/*
 * Checks where a setting comes from and what reaches the log, using a config.json in a temporary
 * folder and one environment variable of its own. The secret values share the marker "s3cr3t", so
 * searching the captured lines for it shows whether a value leaked.
 */
#include "engine/storage/config.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/data_folder.h"

using namespace engine;

namespace {

class AppConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off);
    // A value inherited from the shell would win over the file and spoil the first expectations.
    unsetenv("CAMP_PATROL_TEST_SECRET");
  }
  void TearDown() override { unsetenv("CAMP_PATROL_TEST_SECRET"); }
  void WriteConfig(std::string_view text) { ASSERT_TRUE(WriteFileAtomic(folder.path() / "config.json", text)); }
  test::TempFolder folder;
};

TEST_F(AppConfigTest, EnvironmentFirstThenFileStringsOnly) {
  WriteConfig(R"({"CAMP_PATROL_TEST_SECRET": "from-file-s3cr3t", "Other": "x", "Number": 5})");
  log::Capture capture;
  AppConfig config = AppConfig::Load(folder.path());
  EXPECT_EQ(config.Get("CAMP_PATROL_TEST_SECRET"), "from-file-s3cr3t");
  EXPECT_EQ(config.Get("Other"), "x");
  // 5 is a number, so Load skipped it with a warning that gives the name but not the value.
  EXPECT_EQ(config.Get("Number"), std::nullopt);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Number"));
  EXPECT_EQ(config.Get("Missing"), std::nullopt);

  setenv("CAMP_PATROL_TEST_SECRET", "from-env-s3cr3t", 1);
  // The config was loaded before the variable was set, so this also shows that Get reads the
  // environment live.
  EXPECT_EQ(config.Get("CAMP_PATROL_TEST_SECRET"), "from-env-s3cr3t");
  setenv("CAMP_PATROL_TEST_SECRET", "", 1);  // empty counts as unset
  EXPECT_EQ(config.Get("CAMP_PATROL_TEST_SECRET"), "from-file-s3cr3t");

  // The capture has been open since before Load, so this covers the lookups as well.
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

TEST_F(AppConfigTest, MalformedFileIsLoggedOnceAndIgnored) {
  // The first text breaks off after a comma; the second is valid JSON but an array. Both must be
  // ignored as a whole.
  for (const char* text : {R"({"KEY": "s3cr3t",)", R"(["s3cr3t"])"}) {
    WriteConfig(text);
    log::Capture capture;
    AppConfig config = AppConfig::Load(folder.path());
    EXPECT_EQ(config.Get("KEY"), std::nullopt);
    ASSERT_EQ(capture.Lines().size(), 1u) << text;
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text.find("s3cr3t"), std::string::npos);
  }
}

// A missing file is a normal state, so it must not leave even a warning.
TEST_F(AppConfigTest, NoFileIsQuiet) {
  log::Capture capture;
  EXPECT_EQ(AppConfig::Load(folder.path()).Get("KEY"), std::nullopt);
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
