// Runs the real program the way a player or CI would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "tests/support/run_program.h"

namespace {

using tests::ProgramRun;
using tests::RunProgram;

// The summary has to echo both numbers from the command line, so a run that ignored --frames or
// --seed fails here even with exit status 0.
TEST(Program, HeadlessRunLoadsFirstSceneAndPrintsASummary) {
  engine::test::TempFolder dir;
  ProgramRun r = RunProgram("--headless --frames 30 --seed 3 --data-dir " + dir.path().string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("camp-patrol: 30 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("seed 3"), std::string::npos) << r.out;
}

TEST(Program, AWrongAssetsFolderStopsWithOneErrorLine) {
  engine::test::TempFolder dir, empty;
  // Two ways to be wrong: a folder that exists but holds nothing, and a path below it that was
  // never created. Both must end in the same message.
  for (const std::string& assets : {empty.path().string(), empty.path().string() + "/missing"}) {
    SCOPED_TRACE(assets);
    ProgramRun r = RunProgram("--headless --autoplay --levels 1 --seed 3 --data-dir " + dir.path().string(),
                              "CAMP_PATROL_ASSETS=" + assets);
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("level 1:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("no game data in the assets folder"), std::string::npos) << r.out;
    // One newline in the whole captured output: a second message fails, and so does a message
    // without its line end.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

// The project's assets in a folder of the test's own, with one file replaced.
void CopyAssetsWith(const std::filesystem::path& to, const std::string& file, const std::string& content) {
  // Copying onto an existing directory puts the contents straight into it, so to / file below
  // names the copied original. The target has to be fresh, since copy throws on a file that is
  // already there.
  std::filesystem::copy(engine::Assets::DefaultRoot(), to, std::filesystem::copy_options::recursive);
  ASSERT_TRUE(engine::WriteFileAtomic(to / file, content));
}

TEST(Program, ADataFileTheGameNeedsStopsItAtStartWithTheFilesName) {
  struct Case {
    const char* file;
    const char* content;
  };
  // The damage differs: "{}" parses but has no members, "" is not JSON at all, and the level file
  // has an empty Waves list. Each case gets its own copy of the assets, so one file is bad per
  // run.
  for (const Case& c : {Case{"menu/map_cards.json", "{}"}, Case{"enemies/grunt_t1.json", "{}"},
                        Case{"weapons/axe_stats.json", ""}, Case{"GameSettings.json", "{}"},
                        Case{"levels/level_7.json", R"({"Waves": []})"}}) {
    SCOPED_TRACE(c.file);
    engine::test::TempFolder dir, assets;
    CopyAssetsWith(assets.path(), c.file, c.content);
    ProgramRun r = RunProgram("--headless --autoplay --levels 1 --seed 3 --data-dir " + dir.path().string(),
                              "CAMP_PATROL_ASSETS=" + assets.path().string());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out.find("level 1:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("cannot start without its data: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find((assets.path() / c.file).string()), std::string::npos) << r.out;
  }
}

TEST(Program, ADataFileWithABuiltInStandInIsNamedAndTheGamePlaysOn) {
  engine::test::TempFolder dir, assets;
  // The experience thresholds have the built-in list of the remote reader behind them.
  CopyAssetsWith(assets.path(), "battle/level_xp_progression.json", "");
  ProgramRun r = RunProgram("--headless --frames 600 --seed 3 --data-dir " + dir.path().string(),
                            "CAMP_PATROL_ASSETS=" + assets.path().string());
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string said = (assets.path() / "battle/level_xp_progression.json").string() + ": empty";
  EXPECT_NE(r.out.find(said), std::string::npos) << r.out;
  // find and rfind agree when the text occurs once, but also when it never occurs (both npos),
  // which the check above rules out.
  EXPECT_EQ(r.out.find(said), r.out.rfind(said)) << "said once";
  EXPECT_NE(r.out.find("camp-patrol: 600 frames"), std::string::npos) << r.out;
}

TEST(Program, HelpAndBadFlags) {
  ProgramRun help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
  ProgramRun bad = RunProgram("--nonsense");
  // Bad usage has a status of its own, apart from the 1 of a run that lacks its data.
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
