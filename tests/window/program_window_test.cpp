// `camp-patrol` with a display writes a screenshot and stops (here of the level the bot
// plays); without one it says so and plays headless.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/test_support.h"
#include "engine/render/png.h"

namespace {

// Runs the built program through a shell and judges it by its exit status, its printed text and
// the picture it leaves. Both tests share one helper that blocks until the program ends, so the
// PNG is read only afterwards. Each test keeps its files in its own temporary folder.
struct ProgramRun {
  int status = -1;
  std::string out;
};

ProgramRun RunProgram(const std::string& prefix, const std::string& args) {
  ProgramRun r;
  // Error output is merged in, so a message is found whichever stream it went to.
  std::string cmd = prefix + std::string(CAMP_PATROL_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  // This is a wait status, not the bare exit code: an exit with 1 reads as 256 on Linux, so
  // compare only with 0.
  r.status = pclose(p);
  return r;
}

TEST(ProgramWindow, ScreenshotWritesThePictureAfterTheFramesAndStops) {
  engine::test::TempFolder dir;
  const auto shot = dir.path() / "shot.png";
  ProgramRun r = RunProgram("", "--autoplay --window 360x640 --screenshot " + shot.string() +
                                    " --frames 400 --seed 3 --data-dir " + (dir.path() / "data").string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::string why;
  auto img = engine::render::ReadPng(shot, &why);
  ASSERT_TRUE(img) << why;
  EXPECT_EQ(img->width, 360);
  EXPECT_EQ(img->height, 640);
  std::set<std::uint32_t> colours;
  // Samples every 97th pixel, about 2,376 of the 230,400; 97 does not divide the width of 360, so
  // the sampled column shifts from row to row.
  for (std::size_t i = 0; i < img->rgba.size(); i += 4 * 97)
    colours.insert(img->rgba[i] | img->rgba[i + 1] << 8 | img->rgba[i + 2] << 16);
  EXPECT_GT(colours.size(), 2u) << "the picture is blank";
}

TEST(ProgramWindow, WithoutADisplayItSaysSoAndRunsHeadless) {
  engine::test::TempFolder dir;
  // Unsetting these for the child alone hides a display the test run itself may have.
  ProgramRun r = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", "--frames 5 --seed 3 --data-dir " + dir.path().string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("running headless"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("5 frames"), std::string::npos) << r.out;

  ProgramRun shot = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ",
                        "--screenshot " + (dir.path() / "x.png").string() + " --frames 5 --data-dir " + dir.path().string());
  EXPECT_NE(shot.status, 0) << shot.out;
  EXPECT_NE(shot.out.find("needs a window"), std::string::npos) << shot.out;
}

}  // namespace
