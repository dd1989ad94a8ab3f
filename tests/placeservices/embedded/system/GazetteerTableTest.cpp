#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/Files.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/system/GazetteerTableFile.hpp"
#include "placeservices/embedded/system/GeonamesReader.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

constexpr GazetteerSource kSource{123456, 987654321, 555};

// The library's gazetteer, read once for all the tests here, and a table made from it.
class GazetteerTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<GazetteerPlace> places = readGeonames();
    auto translated = readGeonamesTranslations(places);
    library_ = new Gazetteer(std::move(places), std::move(translated));
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  std::string table() {
    const std::string path = dir_.file("gazetteer.table");
    auto written = writeGazetteerTable(*library_, kSource, path);
    EXPECT_TRUE(written) << written.error();
    return path;
  }
  static Gazetteer* library_;
  testing::TempDir dir_;
};
Gazetteer* GazetteerTableTest::library_ = nullptr;

std::vector<std::string> names(const std::vector<Gazetteer::Match>& matches) {
  std::vector<std::string> out;
  for (const Gazetteer::Match& m : matches)
    out.push_back(std::string(m.otherName) + " = " + m.place->name + ", " + m.place->state + ", " + m.place->country +
                  ", " + m.place->timeZone + ", " + std::to_string(m.edits));
  return out;
}

TEST_F(GazetteerTableTest, GivesTheLibrarysAnswers) {
  auto parts = readGazetteerTable(table(), kSource);
  ASSERT_TRUE(parts) << parts.error();
  const Gazetteer fromTable(Gazetteer::Prebuilt{}, std::move(*parts));
  const Gazetteer& g = *library_;
  ASSERT_EQ(fromTable.size(), g.size());
  for (size_t i = 0; i < g.size(); ++i) {
    const GazetteerPlace &a = g[i], &b = fromTable[i];
    ASSERT_EQ(std::tie(a.name, a.state, a.country, a.countryCode, a.timeZone, a.latitude, a.longitude, a.population,
                       a.foldedName, a.foldedState, a.foldedCountry, a.foldedCode),
              std::tie(b.name, b.state, b.country, b.countryCode, b.timeZone, b.latitude, b.longitude, b.population,
                       b.foldedName, b.foldedState, b.foldedCountry, b.foldedCode))
        << a.name;
  }
  // The typed names and places of the place tests.
  for (const char* typed : {"New York", "new york", "Zürich", "ZÜRICH", "São Paulo", "SAO PAULO", "St Johns", "Kolkata",
                            "Tokyo, Japan", "Paris", "Paris, Texas", "paris /us", "York, GB", "  york  ", "Springfield",
                            "york", "Xyzzyqwv", "", ",", "Paris, Atlantis", "\xff\xfe", "a", "München", "Москва",
                            "東京", "Lodnon", "Nwe York", "St. Petersburg"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(names(fromTable.find(typed, 5)), names(g.find(typed, 5)));
  }
  EXPECT_GT(g.otherNames().size(), 50000u);  // some 98,000 from 190 languages in Debian 12
  EXPECT_EQ(fromTable.otherNames().size(), g.otherNames().size());
  EXPECT_EQ(fromTable.otherTexts(), g.otherTexts());
  EXPECT_EQ(fromTable.words().size(), g.words().size());
  const std::pair<double, double> points[] = {{35.681297, 139.76625}, {40.0, -73.0}, {-25.34, 131.04},
                                              {64.14, -21.94},        {-18.1, 178.5}, {-17.7, -179.9}};
  for (auto [lat, lon] : points) {
    SCOPED_TRACE(std::to_string(lat) + "," + std::to_string(lon));
    EXPECT_EQ(fromTable.nearest(lat, lon)->place->name, g.nearest(lat, lon)->place->name);
  }
}

TEST_F(GazetteerTableTest, AStaleOrDamagedTableIsRefused) {
  const std::string path = table();
  EXPECT_FALSE(readGazetteerTable(path, {kSource.size + 1, kSource.modifiedNs, kSource.translations}))
      << "another size of the library";
  EXPECT_FALSE(readGazetteerTable(path, {kSource.size, kSource.modifiedNs + 1, kSource.translations}))
      << "another build of it";
  EXPECT_FALSE(readGazetteerTable(path, {kSource.size, kSource.modifiedNs, kSource.translations + 1}))
      << "a translation added, removed or changed";
  EXPECT_FALSE(readGazetteerTable(dir_.file("missing.table"), kSource));
  auto whole = Files::readText(path);
  ASSERT_TRUE(whole);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string pointsOutside = *whole;
  pointsOutside[40 + 8 + 7] = '\x7f';  // the top byte of the first section's offset: far past the end
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not a table", "hello, world, this is not a gazetteer table at all"},
      {"only the header", whole->substr(0, 32)},
      {"cut in the sections", whole->substr(0, 60)},
      {"cut in the places", whole->substr(0, whole->size() / 2)},
      {"cut before the last byte", whole->substr(0, whole->size() - 1)},
      {"a section outside the file", pointsOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string damaged = dir_.file("damaged.table");
    ASSERT_TRUE(Files::writeText(damaged, c.bytes));
    EXPECT_FALSE(readGazetteerTable(damaged, kSource));
    EXPECT_FALSE(readShippedGazetteerTable(damaged));
  }
}

// The browser cannot see the library a shipped table was made from: its stamp is taken on
// trust, its version and bounds are not.
TEST_F(GazetteerTableTest, AShippedTableIsTrustedForItsStampOnly) {
  const std::string path = table();
  ASSERT_FALSE(readGazetteerTable(path, {kSource.size + 1, kSource.modifiedNs, kSource.translations}));
  auto shipped = readShippedGazetteerTable(path);
  ASSERT_TRUE(shipped) << shipped.error();
  const Gazetteer fromShipped(Gazetteer::Prebuilt{}, std::move(*shipped));
  ASSERT_EQ(fromShipped.size(), library_->size());
  for (const char* typed : {"New York", "München", "Москва", "東京", "Nwe York"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(names(fromShipped.find(typed, 5)), names(library_->find(typed, 5)));
  }
  auto whole = Files::readText(path);
  ASSERT_TRUE(whole);
  std::string otherVersion = *whole;
  otherVersion[8] = static_cast<char>(otherVersion[8] + 1);  // the format version's low byte
  const std::string other = dir_.file("other.table");
  ASSERT_TRUE(Files::writeText(other, otherVersion));
  EXPECT_FALSE(readShippedGazetteerTable(other));
  // Bytes that begin anywhere in memory read as well as a mapping's.
  const std::string shifted = " " + *whole;
  auto unaligned = parseGazetteerTable(std::string_view(shifted).substr(1), nullptr);
  ASSERT_TRUE(unaligned) << unaligned.error();
  EXPECT_EQ(unaligned->words.size(), library_->words().size());
}

}  // namespace
}  // namespace nocturo
