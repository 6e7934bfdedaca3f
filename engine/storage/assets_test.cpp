/*
 * Exercises the asset cache against real files in a temporary folder, with a new Assets in each
 * test so that no cached result carries over. Three small types stand for the ways of binding: one
 * that keeps defaults, one that throws and one that judges its own value. Log captures count the
 * error lines, since a failure is to be said once however often the asset is asked for.
 */
#include "engine/storage/assets.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_bind.h"

using namespace engine;
namespace fs = std::filesystem;

namespace assets_test {

struct Wave {
  int count = 3;
  float delay = 1.5f;
  std::string enemy = "grunt";
};
void from_json(const nlohmann::json& j, Wave& w) {
  GetIf(j, "count", w.count);
  GetIf(j, "delay", w.delay);
  GetIf(j, "enemy", w.enemy);
}

struct Strict {
  int count = 0;
};
// at() throws when the key is absent, which drives the catch branch of Load.
void from_json(const nlohmann::json& j, Strict& s) { s.count = j.at("count").get<int>(); }

struct Bounded {
  int count = 0;
};
void from_json(const nlohmann::json& j, Bounded& b) { GetIf(j, "count", b.count); }
// Its presence beside the type satisfies HasAssetProblem, so Load calls it after binding. A count
// of 0 is refused, 1 passes.
std::string AssetProblem(const Bounded& b) { return b.count > 0 ? "" : "count must be above 0"; }

}  // namespace assets_test

namespace {
using assets_test::Bounded;
using assets_test::Strict;
using assets_test::Wave;

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off);
    // WriteFileAtomic creates no folders, so "levels" has to exist before the first write.
    fs::create_directories(Root() / "levels");
    WriteFileAtomic(Root() / "levels" / "level_1.json", R"({"count": 12, "extra": [1, 2]})");
    // Cut off after the colon, so the file can be read but not parsed.
    WriteFileAtomic(Root() / "broken.json", R"({"count": )");
    // A real file beside the root, not in it. A name that climbed out would find it and load 99
    // instead of giving null.
    WriteFileAtomic(folder.path() / "outside.json", R"({"count": 99})");
  }
  fs::path Root() const { return folder.path() / "assets"; }
  test::TempFolder folder;
};

TEST_F(AssetsTest, JsonIsLoadedByNameWithSubFoldersAndCached) {
  Assets assets(Root());
  const nlohmann::json* j = assets.Json("levels/level_1");
  ASSERT_NE(j, nullptr);
  EXPECT_EQ((*j)["count"], 12);
  // With the file gone, the second answer can come only from the cache, hence the same pointer.
  fs::remove(Root() / "levels" / "level_1.json");
  EXPECT_EQ(assets.Json("levels/level_1"), j);
}

TEST_F(AssetsTest, MissingMalformedAndEscapingNamesGiveNullWithOneErrorEach) {
  Assets assets(Root());
  // "nope" fails at the read and "broken" at the parse. The other names are refused before a file
  // is touched, even "./broken", which would stay inside the root.
  for (const char* name : {"nope", "broken", "../outside", "levels/../../outside", "/etc/hostname", "", "./broken"}) {
    log::Capture capture;
    EXPECT_EQ(assets.Json(name), nullptr) << name;
    EXPECT_EQ(assets.Load<Wave>(name), nullptr) << name;
    EXPECT_EQ(assets.Json(name), nullptr) << name;
    // Three requests, one line: Load goes through Json and meets the null cached by the first
    // call.
    ASSERT_EQ(capture.Lines().size(), 1u) << name;
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error) << name;
  }
}

TEST_F(AssetsTest, LoadBindsKeepsDefaultsAndSharesOneObject) {
  Assets assets(Root());
  std::shared_ptr<Wave> wave = assets.Load<Wave>("levels/level_1");
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->count, 12);
  EXPECT_EQ(wave->delay, 1.5f);
  EXPECT_EQ(wave->enemy, "grunt");

  // Shared and mutable: a change made through one holder is seen by the next Load.
  wave->delay = 0.25f;
  // Compares the pointers, not the contents: both holders must own the same Wave.
  EXPECT_EQ(assets.Load<Wave>("levels/level_1"), wave);
  EXPECT_EQ(assets.Load<Wave>("levels/level_1")->delay, 0.25f);

  // Another type under the same name is its own object.
  EXPECT_NE(static_cast<void*>(assets.Load<Strict>("levels/level_1").get()), static_cast<void*>(wave.get()));
}

TEST_F(AssetsTest, BindingThatThrowsGivesNullAndIsLogged) {
  // Valid JSON without "count", so the failure comes from binding and not from parsing.
  WriteFileAtomic(Root() / "no_count.json", R"({"other": 1})");
  Assets assets(Root());
  log::Capture capture;
  EXPECT_EQ(assets.Load<Strict>("no_count"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no_count"));
}

TEST_F(AssetsTest, EveryFileThatCannotBeUsedIsNamedInOneErrorLine) {
  WriteFileAtomic(Root() / "zero.json", R"({"count": 0})");
  WriteFileAtomic(Root() / "empty.json", "");
  Assets assets(Root());
  // A count of 12 passes the check and adds no failure, so the total at the end is the four cases
  // below.
  EXPECT_EQ(assets.Load<Bounded>("levels/level_1")->count, 12);
  struct Case {
    const char* name;
    const char* file;
    const char* problem;
  };
  // One case for each stage that can fail: the type's own check, an empty file, bad syntax and a
  // missing file.
  for (const Case& c : {Case{"zero", "zero.json", "count must be above 0"}, Case{"empty", "empty.json", "empty"},
                        Case{"broken", "broken.json", "not valid JSON"}, Case{"nope", "nope.json", "not found"}}) {
    SCOPED_TRACE(c.name);
    log::Capture capture;
    EXPECT_EQ(assets.Load<Bounded>(c.name), nullptr);
    // The second call finds the remembered null object, so the capture still holds one line.
    EXPECT_EQ(assets.Load<Bounded>(c.name), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    const LogLine line = capture.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find((Root() / c.file).string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.problem), std::string::npos) << line.text;
    ASSERT_FALSE(assets.Failures().empty());
    // Failures are appended in order, so the newest is at the back.
    EXPECT_EQ(assets.Failures().back().name, c.name);
    EXPECT_EQ(assets.Failures().back().file, (Root() / c.file).string());
  }
  EXPECT_EQ(assets.Failures().size(), 4u);
}

TEST_F(AssetsTest, AMemberOfTheWrongTypeIsSaidWithItsFile) {
  // "count" is text where an int is wanted, while "delay" is a whole number that converts to
  // float.
  WriteFileAtomic(Root() / "typo.json", R"({"count": "twelve", "delay": 2})");
  Assets assets(Root());
  log::Capture capture;
  std::shared_ptr<Wave> wave = assets.Load<Wave>("typo");
  // A member of the wrong type costs a warning and its default, not the whole asset.
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->count, 3);
  EXPECT_EQ(wave->delay, 2.f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, (Root() / "typo.json").string() + ": member 'count'"));
  // Outside a file the line names none.
  capture.Clear();
  // Load has put jsonBindFile back by now, so binding by hand gives a line that starts with plain
  // "json:".
  Wave loose;
  from_json(nlohmann::json{{"count", "x"}}, loose);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "json: member 'count'"));
}

TEST_F(AssetsTest, PutRegistersInCodeAssetsAndNullRemovesThem) {
  Assets assets(Root());
  auto made = std::make_shared<Wave>();
  made->count = 40;
  // Put comes before any Load of this name, so the object hides the file with count 12.
  assets.Put("levels/level_1", made);
  assets.Put("in_code", made);
  EXPECT_EQ(assets.Load<Wave>("levels/level_1"), made);
  EXPECT_EQ(assets.Load<Wave>("in_code"), made);
  // T is spelled out because it cannot be deduced from nullptr.
  assets.Put<Wave>("levels/level_1", nullptr);
  // The entry was erased, not set to null, so Load misses the cache and binds the file.
  EXPECT_EQ(assets.Load<Wave>("levels/level_1")->count, 12);  // back to the file
}

TEST(AssetsRootTest, DefaultRootPrefersTheEnvironment) {
  const char* old = std::getenv("CAMP_PATROL_ASSETS");
  // Copied into a string, since setenv may invalidate the pointer that getenv returned.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("CAMP_PATROL_ASSETS", "/some/assets", 1);
  EXPECT_EQ(Assets::DefaultRoot(), fs::path("/some/assets"));
  unsetenv("CAMP_PATROL_ASSETS");
  EXPECT_EQ(Assets::DefaultRoot(), fs::path(CAMP_PATROL_ASSETS_DIR));
  // If the variable was unset at the start, the unsetenv above has already restored that state.
  if (saved) setenv("CAMP_PATROL_ASSETS", saved->c_str(), 1);
}

}  // namespace
