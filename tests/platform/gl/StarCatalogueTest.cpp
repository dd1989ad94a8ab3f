// Reading the Bright Star Catalogue as xplanet ships it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.hpp"
#include "platform/gl/StarCatalogue.hpp"

namespace nocturo {
namespace {

TEST(StarCatalogueTest, KeepsWellFormedStarsAndCountsTheRest) {
  struct Case {
    const char* name;
    const char* line;
    bool star;
  } cases[] = {
      {"a star", "-16.7161  6.7525 -1.46 \"  9Alp CMa\" 2491  48915 151881", true},
      {"plus sign and CRLF", "+19.1825 14.2610 -0.04 \" 16Alp Boo\" 5340 124897 100944\r", true},
      {"only the three columns", "89.2641  2.5303  2.02", true},
      {"comment", "#    Dec      RA   Mag         Name  BSN     HD    SAO", false},
      {"blank", "   ", false},
      {"a column short", "-16.7161  6.7525", false},
      {"not a number", "-16.7161  six -1.46", false},
      {"number run into text", "-16.7161  6.75x25 -1.46", false},
      {"declination past the pole", "91.0  6.7525 -1.46", false},
      {"right ascension past 24 h", "10.0  24.5 3.0", false},
      {"magnitude far too faint for this catalogue", "10.0  2.5 30", false},
      {"not finite", "nan 2.5 3.0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarCatalogue catalogue = parseStarCatalogue(c.line);
    EXPECT_EQ(catalogue.stars.size(), c.star ? 1u : 0u);
    bool ignoredQuietly = std::string_view(c.name) == "comment" || std::string_view(c.name) == "blank";
    EXPECT_EQ(catalogue.skippedLines, c.star || ignoredQuietly ? 0u : 1u);
  }
  StarCatalogue sirius = parseStarCatalogue(cases[0].line);
  ASSERT_EQ(sirius.stars.size(), 1u);
  EXPECT_FLOAT_EQ(sirius.stars[0].declination, -16.7161f);
  EXPECT_FLOAT_EQ(sirius.stars[0].rightAscension, 6.7525f);
  EXPECT_FLOAT_EQ(sirius.stars[0].magnitude, -1.46f);
  EXPECT_EQ(parseStarCatalogue("1 1 1\n2 2 2\n3 3 3\n", 2).stars.size(), 2u) << "capped";
}

TEST(StarCatalogueTest, ShippedCatalogueReadsWhole) {
  if (!std::filesystem::exists(kBrightStarCataloguePath)) GTEST_SKIP() << "xplanet is not installed";
  auto text = Files::readText(kBrightStarCataloguePath);
  ASSERT_TRUE(text.ok());
  StarCatalogue catalogue = parseStarCatalogue(*text);
  EXPECT_GT(catalogue.stars.size(), 9000u);
  EXPECT_EQ(catalogue.skippedLines, 0u);
}

}  // namespace
}  // namespace nocturo
