/*
 * Checks that the shipped identifiers load, that the publisher secret comes only from deployment
 * settings, and that copying drops the icon. Tests that touch assets, settings or the log first
 * create a TestEngine, which the static accessors reach as the current engine.
 */
#include "framework/flow/game_configs_so.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/test_support.h"
#include "engine/storage/assets.h"

namespace framework {
namespace {

TEST(GameConfigsSOTest, TheAssetHoldsIdentifiersButNoSecret) {
  engine::test::TestEngine e;
  auto c = GameConfigsSO::GetGameConfigsSO();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->companyName, "Ombrellum");
  EXPECT_EQ(c->teamID.size(), 10u);
  EXPECT_EQ(c->productName, "Camp Patrol");
  EXPECT_EQ(c->drdBuildNo, 1);
  // Looks at the raw JSON because GameConfigsSO has no field in which a secret could show up.
  const nlohmann::json* raw = e->assets().Json(GameConfigsSO::CONFIGSFILEPATH);
  ASSERT_NE(raw, nullptr);
  EXPECT_FALSE(raw->contains("pellorinGameSecret"));
}

TEST(GameConfigsSOTest, TheSecretIsADeploymentSetting) {
  // The environment would win over the file; keep whatever the machine has aside.
  const char* env = std::getenv(GameConfigsSO::PublisherSecretSetting);
  // Copies the text, since the pointer from getenv may not survive the unsetenv below.
  std::optional<std::string> saved = env ? std::optional<std::string>(env) : std::nullopt;
  unsetenv(GameConfigsSO::PublisherSecretSetting);
  {
    engine::test::TestEngine e;
    // The checks in this block are EXPECT, not ASSERT, so a failure still reaches the line that
    // restores the variable.
    EXPECT_EQ(GameConfigsSO::PellorinGameSecret(), std::nullopt);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(e.folder.path() / "config.json") << R"({"CAMP_PATROL_PUBLISHER_SECRET": "s3cr3t"})";
    e.Restart();
    EXPECT_EQ(GameConfigsSO::PellorinGameSecret(), "s3cr3t");
  }
  if (saved) setenv(GameConfigsSO::PublisherSecretSetting, saved->c_str(), 1);
}

TEST(GameConfigsSOTest, ASecretInTheAssetIsIgnoredWithoutEchoingIt) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  GameConfigsSO c;
  from_json(nlohmann::json{{"productName", "X"}, {"pellorinGameSecret", "leaked-value"}}, c);
  EXPECT_EQ(c.productName, "X");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CAMP_PATROL_PUBLISHER_SECRET"));
  // The warning may name the setting but must not repeat the value.
  EXPECT_FALSE(log.Contains("leaked-value"));
}

TEST(GameConfigsSOTest, CopyLeavesTheIconBehind) {
  GameConfigsSO a;
  a.productName = "P";
  a.bundleID = "b.id";
  a.iosBuildNo = 4;
  a.icon = "AppIcon";
  // This has to be copy construction, as assignment is deleted.
  GameConfigsSO b(a);
  EXPECT_EQ(b.productName, "P");
  EXPECT_EQ(b.bundleID, "b.id");
  EXPECT_EQ(b.iosBuildNo, 4);
  EXPECT_EQ(b.icon, "");
}

}  // namespace
}  // namespace framework
