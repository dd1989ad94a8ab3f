#include <gtest/gtest.h>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

TEST(LogFile, KeepsEveryLineAndRotatesAtItsSize) {
  testing::TempDir dir;
  const std::string path = dir.file("state/nocturo/log");  // folders made on open
  {
    auto log = LogFile::open(path, 100);
    ASSERT_TRUE(log) << log.error();
    for (int i = 0; i < 12; ++i) (*log)->write("line " + std::to_string(i) + " of the debug log");  // 24 bytes each
  }
  // 4 lines fit in 100 bytes: lines 8 to 11 in the file, 4 to 7 in the rotated one.
  EXPECT_EQ(*Files::readText(path), "line 8 of the debug log\nline 9 of the debug log\nline 10 of the debug log\n"
                                    "line 11 of the debug log\n");
  EXPECT_EQ(Files::readText(path + ".1")->substr(0, 24), "line 4 of the debug log\n");
  // A later run appends, and rotates once the size is passed.
  auto again = LogFile::open(path, 100);
  ASSERT_TRUE(again);
  (*again)->write("next run");
  EXPECT_EQ(Files::readText(path + ".1")->substr(0, 24), "line 8 of the debug log\n");
  EXPECT_EQ(*Files::readText(path), "next run\n");
}

TEST(Log, ErrorsReachTheErrorSinkAndTheDebugLog) {
  std::vector<std::string> debug, errors;
  auto previousDebug = Log::setSink([&](const std::string& l) { debug.push_back(l); });
  auto previousError = Log::setErrorSink([&](const std::string& l) { errors.push_back(l); });
  Log::line("file not found");
  Log::error("the store was moved aside");
  Log::setSink(std::move(previousDebug));
  Log::setErrorSink(std::move(previousError));
  EXPECT_EQ(debug, (std::vector<std::string>{"file not found", "the store was moved aside"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"the store was moved aside"}));
}

}  // namespace
}  // namespace nocturo
