#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/Files.hpp"
#include "support/EngineFixture.hpp"
#include "support/FullDisk.hpp"

namespace nocturo {
namespace {

TEST(Files, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a,b\r\nc\r\n", {"a,b", "c"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"", {}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(splitLines(c.text), c.lines);
  }
}

TEST(Files, WriteReadDeleteRoundTrip) {
  testing::TempDir dir;
  Files files(dir.path());
  const std::string path = Files::join(files.dataDirectory(), "loc_2025_local.csv");
  EXPECT_FALSE(Files::exists(path));
  ASSERT_TRUE(Files::writeText(path, "A_sun,1,1\r\nB_sun,1,33\r\n"));
  EXPECT_TRUE(Files::exists(path));
  auto lines = Files::readLines(path);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"A_sun,1,1", "B_sun,1,33"}));
  ASSERT_TRUE(Files::writeText(path, "x"));  // truncates
  EXPECT_EQ(*Files::readText(path), "x");
  ASSERT_TRUE(Files::remove(path));
  EXPECT_FALSE(Files::exists(path));
  EXPECT_FALSE(Files::readLines(path));
}

TEST(Files, DataDirectoryFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  std::string keep = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Files::defaultDataDirectory(), "/tmp/xdg-test/nocturo");
  if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

TEST(Files, StateDirectoryFollowsXdgStateHome) {
  const char* saved = std::getenv("XDG_STATE_HOME");
  std::string keep = saved ? saved : "";
  setenv("XDG_STATE_HOME", "/tmp/xdg-state-test", 1);
  EXPECT_EQ(Files::defaultStateDirectory(), "/tmp/xdg-state-test/nocturo");
  if (saved) setenv("XDG_STATE_HOME", keep.c_str(), 1);
  else unsetenv("XDG_STATE_HOME");
}

TEST(Files, AReadWithALimitRefusesALargerFileUnread) {
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("big"), std::string(2000, '\n')));
  EXPECT_TRUE(Files::readText(dir.file("big"), 2000));
  auto refused = Files::readText(dir.file("big"), 1999);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("2000 bytes"), std::string::npos) << refused.error();
  EXPECT_FALSE(Files::readText(dir.file("absent"), 10));
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

TEST(FilesAtomicTest, AWriteThatFailsLeavesWhatWasThereAndNoSideFile) {
  testing::TempDir dir;
  const std::string path = dir.file("picture.png");
  ASSERT_TRUE(Files::writeText(path, "before").ok());
  const std::string big(256 * 1024, 'x');
  struct Case {
    std::string what, path, error;
    bool fullDisk;
  };
  const Case cases[] = {
      {"full disk", path, "cannot write " + path + ": File too large", true},
      {"no such folder", dir.file("nosuchdir/x.png"), "cannot create " + dir.file("nosuchdir/x.png") + ": No such file or directory", false},
      {"a folder in its place", dir.path(), "cannot write " + dir.path() + ": Is a directory", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<bool> written = Error{""};
    {
      std::optional<testing::FullDisk> full;
      if (c.fullDisk) full.emplace(4096);
      written = Files::writeAtomically(c.path, big);
    }
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), c.error);
    EXPECT_FALSE(Files::exists(c.path + ".part"));
  }
  EXPECT_EQ(*Files::readText(path), "before");
  ASSERT_TRUE(Files::writeAtomically(path, big).ok());
  EXPECT_EQ(*Files::readText(path), big);
  EXPECT_FALSE(Files::exists(path + ".part"));
}

}  // namespace
}  // namespace nocturo
