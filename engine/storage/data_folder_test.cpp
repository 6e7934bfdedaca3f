/*
 * Runs the folder choice and the file operations on real temporary folders. Environment changes go
 * through a guard object that undoes them at the end of its scope, so cases do not affect one
 * another. Folder listings show that no temporary file stays behind, and log captures show which
 * failures are reported and which stay quiet.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and restores it after.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv or unsetenv can invalidate the pointer.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a pointer and used again in the destructor, so the name must outlive the guard; the
  // tests pass literals.
  const char* name_;
  // Empty when the variable was not set, in which case the destructor unsets it again.
  std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { log::SetTerminal(std::getenv("CAMP_PATROL_TEST_LOG") ? log::Terminal::All : log::Terminal::Off); }
};

std::vector<std::string> FolderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted to compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(DataFolderTest, ResolvesFlagThenXdgThenHomeAndCreatesIt) {
  test::TempFolder tmp;
  const std::string home = (tmp.path() / "home").string();
  const std::string xdg = (tmp.path() / "xdg").string();
  struct Case {
    std::optional<std::string> flag;
    const char* xdgValue;
    fs::path expected;
  };
  // The flag wins over XDG_DATA_HOME, and a relative or unset XDG_DATA_HOME falls back to HOME.
  const Case cases[] = {
      {(tmp.path() / "flag").string(), xdg.c_str(), tmp.path() / "flag"},
      {std::nullopt, xdg.c_str(), fs::path(xdg) / "camp-patrol"},
      {std::string(), xdg.c_str(), fs::path(xdg) / "camp-patrol"},  // empty flag counts as absent
      {std::nullopt, "relative/xdg", fs::path(home) / ".local/share/camp-patrol"},
      {std::nullopt, nullptr, fs::path(home) / ".local/share/camp-patrol"},
  };
  EnvVar homeVar("HOME", home.c_str());
  for (const Case& c : cases) {
    // Built anew for each case, so its destructor restores the variable before the next one.
    EnvVar xdgVar("XDG_DATA_HOME", c.xdgValue);
    fs::path got = ResolveDataFolder(c.flag);
    EXPECT_EQ(got, c.expected);
    // None of these folders exists beforehand, so this proves that the call created it.
    EXPECT_TRUE(fs::is_directory(got)) << got;
  }
}

TEST_F(DataFolderTest, WriteFileAtomicReplacesContentAndLeavesNoTemporaryFile) {
  test::TempFolder tmp;
  fs::path file = tmp.path() / "save.json";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  // The explicit length keeps the embedded NUL: 3 + 1 + 7 + 1 = 12 bytes. Without it the string
  // would end after "new".
  std::string binary("new\0content\n", 12);
  ASSERT_TRUE(WriteFileAtomic(file, binary));
  EXPECT_EQ(ReadFile(file), binary);
  // The listing holds just the final name, so both temporary files were renamed away.
  EXPECT_EQ(FolderEntries(tmp.path()), std::vector<std::string>{"save.json"});
}

TEST_F(DataFolderTest, WriteFileAtomicFailureIsLoggedAndCleansUp) {
  test::TempFolder tmp;
  log::Capture capture;
  // The parent folder does not exist, so opening the temporary file already fails.
  EXPECT_FALSE(WriteFileAtomic(tmp.path() / "missing" / "x.json", "data"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "x.json"));

  // A directory in the way: the rename fails, the directory stays, the temp file goes.
  fs::create_directory(tmp.path() / "taken");
  capture.Clear();
  // Here the write and flush can succeed and the rename is what fails, because a plain file cannot
  // replace a directory.
  EXPECT_FALSE(WriteFileAtomic(tmp.path() / "taken", "data"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "taken"));
  EXPECT_TRUE(fs::is_directory(tmp.path() / "taken"));
  EXPECT_EQ(FolderEntries(tmp.path()), std::vector<std::string>{"taken"});
}

TEST_F(DataFolderTest, ReadFileOfMissingFileIsQuiet) {
  test::TempFolder tmp;
  log::Capture capture;
  EXPECT_EQ(ReadFile(tmp.path() / "none"), std::nullopt);
  // Callers probe for optional files, so a missing one leaves no line.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DataFolderTest, SetAsideNumbersCopiesAndKeepsEarlierOnes) {
  test::TempFolder tmp;
  fs::path file = tmp.path() / "settings.db";
  log::Capture capture;
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  EXPECT_EQ(SetAside(file), fs::path(file.string() + ".damaged-1"));
  // SetAside moved the file away, so it has to be written again before the next round.
  ASSERT_TRUE(WriteFileAtomic(file, "second"));
  // The name ending in 1 is taken, so the search moves on to 2 and the first copy keeps its
  // content.
  EXPECT_EQ(SetAside(file), fs::path(file.string() + ".damaged-2"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "first");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "second");
  EXPECT_TRUE(capture.Contains(".damaged-2"));

  // Nothing is left to move: the rename fails for want of a source, which is logged as an error
  // and not taken for a used name.
  EXPECT_EQ(SetAside(file), std::nullopt);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "settings.db"));
}

}  // namespace
