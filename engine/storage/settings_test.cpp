/*
 * Runs the store against real files in a temporary folder and judges it mostly by what a second
 * Open reads back. The first store therefore has to be closed before the reopen, by a scope, a
 * reset or a temporary that ends with its statement. Kill tests write in a child process that dies
 * without running destructors, so only what SQLite had committed can be seen afterwards. Damage
 * tests overwrite bytes of a closed file and then check the log, the file set aside and the fresh
 * store.
 */
#include "engine/storage/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/data_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off); }
  // Only a path: the file does not exist until a test creates it, so each test chooses what Open
  // will find.
  fs::path File() const { return folder.path() / "settings.db"; }
  test::TempFolder folder;
};

TEST_F(SettingsTest, ValuesRoundTripAndPersistAcrossReopen) {
  // The explicit length keeps the zero byte; built from the literal alone, the string would stop
  // at "a".
  const std::string withNul("a\0b", 3);
  {
    auto s = Settings::Open(File());
    ASSERT_TRUE(s->Persistent());
    s->SetInt("Coins", 250);
    s->SetInt("Min", INT_MIN);
    s->SetFloat("Volume", 0.1f);
    s->SetString("Name", "Wächter");
    s->SetString("Raw", withNul);
    s->SetString("Empty", "");
    s->SetInt("Gone", 1);
    s->DeleteKey("Gone");
    s->SetInt("Coins", 300);  // overwrite
    EXPECT_EQ(s->GetInt("Coins"), 300);
    EXPECT_FALSE(s->HasKey("Gone"));
  }
  auto s = Settings::Open(File());
  EXPECT_EQ(s->GetInt("Coins"), 300);
  EXPECT_EQ(s->GetInt("Min"), INT_MIN);
  EXPECT_EQ(s->GetFloat("Volume"), 0.1f);  // exact: floats are stored as doubles
  EXPECT_EQ(s->GetString("Name"), "Wächter");
  EXPECT_EQ(s->GetString("Raw"), withNul);
  EXPECT_TRUE(s->HasKey("Empty"));
  // A stored empty text is an entry of its own, so the default must not replace it.
  EXPECT_EQ(s->GetString("Empty", "def"), "");
  EXPECT_FALSE(s->HasKey("Gone"));
  EXPECT_EQ(s->GetInt("Gone", 7), 7);

  s->DeleteAll();
  // Closes the store first, so the next Open reads the file and not a copy in memory.
  s.reset();
  s = Settings::Open(File());
  EXPECT_FALSE(s->HasKey("Coins"));
  EXPECT_FALSE(s->HasKey("Name"));
}

TEST_F(SettingsTest, TypesAreDistinct) {
  auto s = Settings::Open(File());
  s->SetInt("i", 5);
  s->SetFloat("f", 2.5f);
  s->SetString("s", "5");
  EXPECT_EQ(s->GetFloat("i", -1), -1);
  EXPECT_EQ(s->GetString("i", "d"), "d");
  EXPECT_EQ(s->GetInt("f", -1), -1);
  EXPECT_EQ(s->GetString("f", "d"), "d");
  log::Capture capture;
  EXPECT_EQ(s->GetInt("s", -1), -1);
  // The repeated read and the float read below must add no further line, as the warning is tied to
  // the key and not to the type asked for.
  EXPECT_EQ(s->GetInt("s", -1), -1);
  EXPECT_EQ(s->GetFloat("s", -1), -1);
  EXPECT_TRUE(s->HasKey("s"));
  // A value of another type than the one read is said once per key, and kept.
  int said = 0;
  for (const LogLine& line : capture.Lines()) said += line.text.find("'s'") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_EQ(s->GetString("s"), "5");

  // Writing another type replaces the entry, in the file too.
  s->SetFloat("i", 1.5f);
  s.reset();
  s = Settings::Open(File());
  EXPECT_EQ(s->GetInt("i", -1), -1);
  EXPECT_EQ(s->GetFloat("i"), 1.5f);
}

TEST_F(SettingsTest, WriteSurvivesKillRightAfterTheCallReturns) {
  // The temporary store closes at the end of this statement, so the parent holds no connection to
  // the file while the child runs.
  Settings::Open(File())->SetInt("Coins", 1);
  const int status = test::RunInKilledChild([&] {
    auto s = Settings::Open(File());
    s->SetInt("Coins", 250);
    s->SetString("Hero", "ranger");
    test::KillNow();
  });
  ASSERT_TRUE(test::KilledOutright(status));
  // The child never closed the store: the writes live only in the write-ahead log.
  EXPECT_TRUE(fs::exists(File().string() + "-wal"));

  auto s = Settings::Open(File());
  EXPECT_EQ(s->GetInt("Coins"), 250);
  EXPECT_EQ(s->GetString("Hero"), "ranger");
}

// 300 texts of 100 bytes make at least 30000 bytes, so the table spreads over several pages.
// Closing the store at the end moves the log into the main file, which lets a test damage the data
// by overwriting that file.
void MakeStore(const fs::path& file) {
  auto s = Settings::Open(file);
  for (int i = 0; i < 300; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

TEST_F(SettingsTest, AGroupOfWritesKilledBeforeItEndsLeavesNoneOfThem) {
  Settings::Open(File())->SetInt("Gems", 100);
  const int status = test::RunInKilledChild([&] {
    auto s = Settings::Open(File());
    {
      // This group ends before the kill, so its two writes must survive, unlike those of the next
      // one.
      auto claim = s->Group();
      s->SetInt("Claimed", 1);
      s->SetInt("Gems", 50);
    }
    auto spend = s->Group();
    s->SetInt("Gems", 0);
    {
      // Its end takes the depth from 2 to 1 and commits nothing. If it did commit, Weapon_Level
      // and the 0 for Gems would survive the kill.
      auto nested = s->Group();  // only the outermost group commits
      s->SetInt("Weapon_Level", 2);
    }
    EXPECT_EQ(s->GetInt("Gems"), 0);  // reads see the group's writes at once
    test::KillNow();
  });
  ASSERT_TRUE(test::KilledOutright(status));

  auto s = Settings::Open(File());
  EXPECT_EQ(s->GetInt("Claimed"), 1);
  // Gems goes from 100 to 50 in the finished group and to 0 in the killed one, so 50 is the last
  // committed value.
  EXPECT_EQ(s->GetInt("Gems"), 50);
  EXPECT_FALSE(s->HasKey("Weapon_Level"));
  EXPECT_FALSE(s->InTransaction());
}

// Destroys only the index page and leaves the table pages whole, so the store counts as damaged
// although every row can still be read by a plain scan.
TEST_F(SettingsTest, TheEntriesOfADamagedStoreThatStillReadAreCarriedOver) {
  MakeStore(File());
  int indexPage = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The text primary key makes SQLite create an index of its own, the only one in this file, and
    // rootpage tells where it starts.
    sqlite3_prepare_v2(db, "select rootpage from sqlite_master where type='index'", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    indexPage = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  {
    std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
    // Pages are counted from 1, so page 3 would start at (3 - 1) * 4096 = 8192. The 4096 has to
    // match the page size of the file.
    f.seekp(static_cast<std::streamoff>(indexPage - 1) * 4096);
    std::string junk(4096, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  log::Capture capture;
  {
    auto s = Settings::Open(File());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "carried 300 entries"));
    EXPECT_EQ(s->GetString("key299"), std::string(100, 'v'));
  }
  EXPECT_TRUE(fs::exists(File().string() + ".damaged-1"));
  // A second Open loads from the file, so this fails if the rows were carried only into the map of
  // the first store.
  EXPECT_EQ(Settings::Open(File())->GetString("key0"), std::string(100, 'v'));  // stored, not only read
}

TEST_F(SettingsTest, AnEmptyFileStartsAFreshStoreAndSaysSo) {
  WriteFileAtomic(File(), "");
  log::Capture capture;
  auto s = Settings::Open(File());
  // An empty file is used in place, so the store is persistent and the event is a warning, not an
  // error about damage.
  EXPECT_TRUE(s->Persistent());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is empty"));
}

TEST_F(SettingsTest, FileOpensWithTheSqliteClient) {
  if (!fs::exists("/usr/bin/sqlite3")) GTEST_SKIP() << "no sqlite3 client";
  auto s = Settings::Open(File());
  s->SetInt("Coins", 250);
  s->SetFloat("Volume", 0.5f);
  s->SetString("Name", "x");
  // Another process reads the file while the store is still open, so the writes must already be
  // committed. Error output is merged in, so a failure message shows what the client said.
  std::string cmd = "/usr/bin/sqlite3 '" + File().string() +
                    "' \"select count(*) from settings; select type, value from settings where key='Coins'\" 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0) << out;
  // Three rows in the table, then the Coins row with its type and value parted by the client's
  // default separator.
  EXPECT_EQ(out, "3\nint|250\n");
}

struct Damage {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table below cannot capture anything.
  void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
    {"NotADatabase", [](const fs::path& file) { WriteFileAtomic(file, "this is not a database, just text\n"); }},
    {"CorruptPages",
     [](const fs::path& file) {
       MakeStore(file);
       std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
       // The first page keeps its valid header, so the file passes the header check and SQLite
       // itself has to find the damage. With the table root gone, no row can be salvaged either.
       f.seekp(4096);  // every page after the header page: table and index roots included
       std::string junk(fs::file_size(file) - 4096, '\x5a');
       f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     }},
    {"NotADatabaseWithLog",
     [](const fs::path& file) {
       // These bytes fail the header check, so SQLite never opens the file and the stale log is
       // still there to be moved along with it.
       WriteFileAtomic(file, std::string(8192, '\x01'));
       WriteFileAtomic(file.string() + "-wal", "stale log");
     }},
};

class SettingsDamageTest : public SettingsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsDamageTest, DamagedFileIsSetAsideAndAFreshStoreOpens) {
  GetParam().apply(File());
  // Read before Open, since the path holds a different file afterwards.
  std::string before = *ReadFile(File());
  // Has a value only for the case that writes a log itself; the clean close in MakeStore leaves
  // none behind.
  std::optional<std::string> walBefore = ReadFile(File().string() + "-wal");
  log::Capture capture;
  {
    auto s = Settings::Open(File());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    EXPECT_TRUE(s->Persistent());
    EXPECT_FALSE(s->HasKey("key1"));
    // Written to the fresh store and read again after a reopen below, which shows that the
    // replacement really saves.
    s->SetInt("Coins", 9);
  }
  fs::path aside = File().string() + ".damaged-1";
  EXPECT_EQ(ReadFile(aside), before);  // kept byte for byte
  // The old log goes with it, so the fresh store cannot replay it.
  if (walBefore) {
    EXPECT_EQ(ReadFile(aside.string() + "-wal"), walBefore);
  }
  EXPECT_FALSE(capture.Contains("cannot move"));
  auto s = Settings::Open(File());
  EXPECT_EQ(s->GetInt("Coins"), 9);
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, BadEntriesInTheFileAreSkippedNotLost) {
  Settings::Open(File())->SetInt("Fine", 5);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // One row for each way to be refused: text under the int type, a number above INT_MAX, and a
  // type name the store does not know.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('TextInt', 'int', 'abc'), ('Huge', 'int', 9999999999),"
                         "('Odd', 'weird', 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  log::Capture capture;
  auto s = Settings::Open(File());
  EXPECT_TRUE(s->Persistent());
  EXPECT_EQ(s->GetInt("Fine"), 5);
  for (const char* key : {"TextInt", "Huge", "Odd"}) {
    EXPECT_FALSE(s->HasKey(key)) << key;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, key)) << key;
  }
  // Bad rows alone do not make the file damaged; it stays in place with its other entries.
  EXPECT_FALSE(fs::exists(File().string() + ".damaged-1"));
}

TEST_F(SettingsTest, UnopenableFileFallsBackToMemory) {
  // A folder is not a regular file, so the header check leaves the verdict to SQLite, whose
  // failure to open it is not one of the damage codes. That is why nothing is moved aside.
  fs::create_directory(File());  // a folder where the file should be
  log::Capture capture;
  auto s = Settings::Open(File());
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Persistent());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "in memory"));
  s->SetInt("Coins", 3);
  // Setters and getters go on working for the session, though the value is never written to disk.
  EXPECT_EQ(s->GetInt("Coins"), 3);
  EXPECT_TRUE(fs::is_directory(File()));  // not mistaken for a damaged file
  EXPECT_FALSE(fs::exists(File().string() + ".damaged-1"));
}

}  // namespace
