#include <gtest/gtest.h>

#include "core/Files.hpp"
#include "platform/FileUrl.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

TEST(FileUrl, PathsOfThisMachineOnly) {
  struct Case {
    std::string url;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"file:///usr/share/nocturo/datafile/loc_2025.csv", "/usr/share/nocturo/datafile/loc_2025.csv"},
      {"FILE:///a%20b/c", "/a b/c"},
      {"file://localhost/a b/c", "/a b/c"},
      {"file:///a/c?x=1#y", "/a/c"},
      {"file://other.host/a", std::nullopt},
      {"file://a", std::nullopt},
      {"file:///a%2", std::nullopt},
      {"file:///a%zz", std::nullopt},
      {"file:///a%00b", std::nullopt},
      {"https://example.invalid/a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(fileUrlPath(c.url), c.path);
  }
}

TEST(FileUrl, ReadsWithinTheLimitAndSaysWhatFailed) {
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("ten"), "0123456789"));
  auto whole = readFileUrl("file://" + dir.file("ten"), 10);
  ASSERT_TRUE(whole) << whole.error();
  EXPECT_EQ(std::string(whole->begin(), whole->end()), "0123456789");
  struct Case {
    std::string url, error;
  };
  const Case failures[] = {
      {"file://" + dir.file("ten"), "response body exceeds the limit of 9 bytes"},
      {"file://" + dir.file("absent"), "Couldn't open file " + dir.file("absent")},
      {"file://" + dir.path(), "Couldn't read file " + dir.path()},
      {"file://elsewhere/x", "refused URL"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.url);
    auto read = readFileUrl(c.url, 9);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().starts_with(c.error)) << read.error();
  }
}

}  // namespace
}  // namespace nocturo
