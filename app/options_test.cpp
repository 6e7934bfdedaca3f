/*
 * Checks the command-line parser on plain argument lists, without starting the game: good values
 * must arrive in their fields, bad ones must set the error text, and the help text must name the
 * flags.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ParsesFlagsAndRejectsBadValues) {
  auto o = app::ParseOptions({"--headless", "--seed", "7", "--data-dir", "/tmp/x", "--frames", "10"});
  EXPECT_TRUE(o.error.empty());
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(*o.dataDir, "/tmp/x");
  EXPECT_EQ(*o.frames, 10);
  EXPECT_FALSE(o.debug);
  EXPECT_TRUE(app::ParseOptions({"--debug"}).debug);

  struct Bad {
    std::vector<std::string> args;
  };
  // The rows cover a missing value, text that is no number, values under the limits, malformed
  // sizes, an unknown flag and a pair of flags that exclude each other.
  for (const auto& b : {Bad{{"--seed"}}, Bad{{"--seed", "x"}}, Bad{{"--frames", "-1"}}, Bad{{"--bogus"}},
                        Bad{{"--levels", "0"}}, Bad{{"--window", "540"}}, Bad{{"--window", "540x"}},
                        Bad{{"--window", "0x900"}}, Bad{{"--window", "540x1170x2"}}, Bad{{"--screenshot"}},
                        Bad{{"--headless", "--screenshot", "a.png"}}})
    EXPECT_FALSE(app::ParseOptions(b.args).error.empty());
}

TEST(Options, WindowSizeAndScreenshot) {
  auto o = app::ParseOptions({"--window", "720x1280", "--screenshot", "shot.png", "--frames", "90"});
  // ASSERT ends the test here, so the optionals below are not read after a failed parse.
  ASSERT_TRUE(o.error.empty()) << o.error;
  ASSERT_TRUE(o.window);
  EXPECT_EQ(o.window->first, 720);
  EXPECT_EQ(o.window->second, 1280);
  EXPECT_EQ(*o.screenshot, "shot.png");
  EXPECT_FALSE(o.headless);
}

TEST(Options, HelpListsEveryFlag) {
  std::string h = app::HelpText();
  // This list is kept by hand: a new flag is checked only once it is added here.
  for (const char* f : {"--headless", "--seed", "--data-dir", "--frames", "--autoplay", "--levels", "--window",
                        "--screenshot", "--debug"})
    EXPECT_NE(h.find(f), std::string::npos) << f;
}

}  // namespace
