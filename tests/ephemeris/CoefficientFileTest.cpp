#include <gtest/gtest.h>

#include "ephemeris/CoefficientFile.hpp"
#include "core/Files.hpp"

namespace nocturo {
namespace {

// Takes the way through separate lines; the tests that call parseCoefficientText() take the whole
// text at once.
Result<CoefficientSet> parse(const std::string& text) { return parseCoefficientLines(splitLines(text)); }

// Two sun intervals and one moon interval, lines interleaved, with a header and a comment.
const char* kSmallFile =
    "kind,count,values\r\n"
    "moon,0,12.5,-3.25,384400\r\n"
    "A_sun,2,1,17\r\n"
    "sun,0,6.0,23.4,1.01,7.0,22.0\r\n"
    "B_sun,3,17,33,99\r\n"
    "A_moon,1,1\r\n"
    "Sun,0,9,9,9,9,9\r\n"
    " sun,0,9,9,9,9,9\r\n"
    "sun,1,0.5,-0.25,0,0.75,abc,0\r\n"
    "B_moon,1,5\r\n"
    "moon,1,1e-1,+2.5E+0,-7\r\n";

TEST(CoefficientFile, ParsesIndexLinesAndGridsByOrder) {
  auto set = parse(kSmallFile);
  ASSERT_TRUE(set) << set.error();
  EXPECT_EQ(set->A_sun, (std::vector<int>{1, 17}));
  EXPECT_EQ(set->B_sun, (std::vector<int>{17, 33, 99}));  // its count only sizes the array
  EXPECT_EQ(set->A_moon, (std::vector<int>{1}));
  // Rows are intervals, from the count in A_sun, and columns are orders, from the sun lines.
  ASSERT_EQ(set->RA_CN_sun.rows(), 2u);
  ASSERT_EQ(set->RA_CN_sun.columns(), 2u);  // "Sun" and " sun" are other kinds of line
  EXPECT_FLOAT_EQ(set->RA_CN_sun.at(0, 0), 6.0f);
  EXPECT_FLOAT_EQ(set->Dec_CN_sun.at(0, 0), 23.4f);
  // Each interval takes three cells, so the second one's values begin at the fourth cell after the
  // order: 7.0.
  EXPECT_FLOAT_EQ(set->RA_CN_sun.at(1, 0), 7.0f);
  EXPECT_FLOAT_EQ(set->Dec_CN_sun.at(1, 0), 22.0f);  // the last distance cell may be missing
  EXPECT_FLOAT_EQ(set->RA_CN_sun.at(0, 1), 0.5f);
  EXPECT_FLOAT_EQ(set->Dec_CN_sun.at(1, 1), 0.0f);   // "abc" reads as 0
  EXPECT_FLOAT_EQ(set->RA_CN_moon.at(0, 0), 12.5f);
  EXPECT_FLOAT_EQ(set->Dist_CN_moon.at(0, 0), 384400.0f);
  EXPECT_FLOAT_EQ(set->RA_CN_moon.at(0, 1), 0.1f);
  EXPECT_FLOAT_EQ(set->Dec_CN_moon.at(0, 1), 2.5f);
  EXPECT_FLOAT_EQ(set->Dist_CN_moon.at(0, 1), -7.0f);
}

TEST(CoefficientFile, CellSyntax) {
  struct Case {
    const char* cell;
    float value;
  };
  // A number may have spaces around it but must fill its cell, so "1.5abc" gives 0 and not 1.5.
  // Values that are not finite, or too large, also give 0. "1,5" is two cells, and the first reads
  // as 1.
  const Case cases[] = {{"1.5", 1.5f}, {" -2.5e1 ", -25.0f}, {"+.5", 0.5f}, {"", 0}, {"1,5", 1},
                        {"nan", 0},    {"inf", 0},         {"1e999", 0},   {"0x10", 0}, {"1.5abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    auto set = parse(std::string("A_sun,1,1\nB_sun,1,2\nA_moon,0\nB_moon,0\nmoon,0\nsun,0,") + c.cell + ",0\n");
    ASSERT_TRUE(set) << set.error();
    EXPECT_FLOAT_EQ(set->RA_CN_sun.at(0, 0), c.value);
  }
  // Bounds follow the same rule: " 7 " is 7, "+9" is 9 and "x" is 0.
  auto indices = parse("A_sun,2, 7 ,x\nB_sun,2,+9,12\nA_moon,0\nB_moon,0\nsun,0,0,0,0,0,0\nmoon,0\n");
  ASSERT_TRUE(indices) << indices.error();
  EXPECT_EQ(indices->A_sun, (std::vector<int>{7, 0}));
  EXPECT_EQ(indices->B_sun, (std::vector<int>{9, 12}));
}

// Having no intervals is no syntax error; it is checkCoefficientSet() that refuses such a set.
TEST(CoefficientFile, ZeroIntervalsParse) {
  auto set = parse("A_sun,0\nB_sun,0\nA_moon,0\nB_moon,0\nsun,0\nmoon,0\n");
  ASSERT_TRUE(set) << set.error();
  EXPECT_TRUE(set->A_sun.empty());
}

TEST(CoefficientFile, FilesTheEvaluationCannotUseAreRefused) {
  // A sound moon part, so that the sun lines are what a case is refused for. The last case writes
  // its own, because there the moon line is short.
  const std::string tail = "A_moon,1,1\nB_moon,1,5\nmoon,0,1,2,3\n";
  struct Case {
    std::string text;
    const char* message;
  };
  // A line needs its kind and order plus three cells for each interval; the sun may lack the last
  // distance. Two sun intervals thus need 2 + 6 - 1 = 7 cells, and one moon interval needs 2 + 3 =
  // 5.
  const Case cases[] = {
      {"B_sun,1,5\nsun,0,1,2\n" + tail, "no A_sun line"},
      {"A_sun,1,1\nsun,0,1,2\n" + tail, "no B_sun line"},
      {"A_sun,3,1,5\nB_sun,1,5\nsun,0,1,2\n" + tail, "count 3 but only 2 values"},
      {"A_sun,2147483647,1\nB_sun,1,5\nsun,0,1,2\n" + tail, "count 2147483647"},
      {"A_sun,-1\nB_sun,1,5\nsun,0,1,2\n" + tail, "negative count"},
      {"A_sun,2,1,5\nB_sun,1,5\nsun,0,1,2,3,4,5\n" + tail, "B_sun is shorter than A_sun"},
      {"A_sun,1,1\nB_sun,1,5\n" + tail, "no \"sun\" line"},
      {"A_sun,2,1,5\nB_sun,2,5,9\nsun,0,1,2,3,4\n" + tail, "\"sun\" line 0 has 6 cells, 7 needed"},
      {"A_sun,1,1\nB_sun,1,5\nsun,0,1,2\nA_moon,1,1\nB_moon,1,5\nmoon,0,1,2\n", "\"moon\" line 0 has 4 cells, 5 needed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto set = parse(c.text);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find(c.message), std::string::npos) << set.error();
  }
}

TEST(CoefficientFile, ASecondLineWithTheSameKeyReplacesTheFirst) {
  // The values are replaced, not joined: 3 stays and 1 is gone.
  auto set = parse("A_sun,1,1\nA_sun,1,3\nB_sun,1,5\nsun,0,1,2\nA_moon,0\nB_moon,0\nmoon,0\n");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->A_sun, (std::vector<int>{3}));
}

TEST(CoefficientFile, FileNames) {
  EXPECT_EQ(coefficientCacheName(2025), "loc_2025_local.csv");
  EXPECT_EQ(coefficientServerPath(2031), "datafile/loc_2031.csv");
}

}  // namespace
}  // namespace nocturo

#include "ephemeris/FileCheck.hpp"

namespace nocturo {
namespace {

// Bounds far outside any year would overflow the series' sums: refused where they are read.
TEST(CoefficientFile, BoundsOutsideTheDayRangeAreRefusedWithTheirLine) {
  // Everything but A_sun, which each round puts in front with its own bound.
  const std::string tail = "B_sun,1,5\nA_moon,1,1\nB_moon,1,5\nsun,0,1,2\nmoon,0,1,2,3\n";
  for (const char* bound : {"-2147483648", "2147483647", "-401", "801"}) {
    SCOPED_TRACE(bound);
    auto set = parse(std::string("# header\nA_sun,1,") + bound + "\n" + tail);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find(std::string("line 2 (A_sun): bound ") + bound + " outside -400..800"), std::string::npos)
        << set.error();
  }
  // The limits themselves, -400 and 800, are still allowed.
  EXPECT_TRUE(parse("A_sun,1,-400\nB_sun,1,800\nA_moon,1,-2\nB_moon,1,369\nsun,0,1,2\nmoon,0,1,2,3\n"));
}

TEST(CoefficientFile, TheWholeTextParsesAsItsLinesDo) {
  // Blank lines with either line end are added, and they must not change the result.
  const std::string text = std::string(kSmallFile) + "\n\n\r\n";
  auto fromText = parseCoefficientText(text);
  auto fromLines = parse(text);
  ASSERT_TRUE(fromText && fromLines);
  EXPECT_EQ(fromText->B_sun, fromLines->B_sun);
  EXPECT_EQ(fromText->RA_CN_sun.at(1, 1), fromLines->RA_CN_sun.at(1, 1));
  // Blank lines alone are refused too, however many there are.
  EXPECT_FALSE(parseCoefficientText(std::string(100000, '\n')));  // no index line
}

// The check line covers every other line, whatever their line ends; a change anywhere, a
// line added after it, or a damaged check line is refused.
TEST(CoefficientFile, TheCheckLine) {
  const std::string body = "A_sun,1,1\nB_sun,1,5\nA_moon,1,1\nB_moon,1,5\nsun,0,1,2\nmoon,0,1,2,3\n";
  ContentHash hash;
  // Lines are hashed in order and without their line ends, which is what lets the CRLF copy below
  // pass with the same check line.
  for (const std::string& line : splitLines(body)) hash.addLine(line);
  const std::string checked = body + checkLineFor(hash.value()) + "\n";
  ASSERT_TRUE(parseCoefficientText(checked));
  std::string crlf;
  for (char c : checked) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(parseCoefficientText(crlf));
  EXPECT_EQ(checkLineValue(checkLineFor(hash.value())), hash.value());
  struct Case {
    std::string text;
    const char* message;
  };
  // The first two texts would parse well without the check line: one has a changed bound, the
  // other a well-formed moon line after the check. The third has a check value that cannot be read
  // as one, which gets a message of its own.
  const Case cases[] = {
      {"A_sun,1,2\n" + checked.substr(checked.find('\n') + 1), "check line does not match"},
      {checked + "moon,1,0,0,0\n", "check line does not match"},
      {body + "# check fnv1a64 12345\n", "damaged check line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto set = parseCoefficientText(c.text);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find(c.message), std::string::npos) << set.error();
  }
}

}  // namespace
}  // namespace nocturo
