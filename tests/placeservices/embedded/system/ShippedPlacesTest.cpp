#include <gtest/gtest.h>

#include "core/Files.hpp"
#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "placeservices/embedded/FoldingTable.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/NameFolding.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "placeservices/embedded/system/ShippedPlacesWriter.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// What nocturo-gazetteer writes, read back as the browser reads it, answers as the desktop does.
TEST(ShippedPlaces, AnswerAsTheSystemsOwnData) {
  testing::TempDir dir;
  const std::string places = dir.file("places");
  auto written = writeShippedPlaces(places);
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written->size(), 4u);

  auto parts = readShippedGazetteerTable(Files::join(places, kShippedGazetteerFile));
  ASSERT_TRUE(parts) << parts.error();
  const Gazetteer shipped(Gazetteer::Prebuilt{}, std::move(*parts));
  const std::vector<ZoneReferencePoint> zonePoints = readZoneReferencePoints(places);
  ASSERT_EQ(zonePoints.size(), systemZoneReferencePoints().size());
  for (size_t i = 0; i < zonePoints.size(); ++i) {
    EXPECT_EQ(zonePoints[i].zone, systemZoneReferencePoints()[i].zone);
    EXPECT_EQ(zonePoints[i].latitude, systemZoneReferencePoints()[i].latitude);
  }

  const EmbeddedPlaceService browser(shipped, zonePoints);
  const EmbeddedPlaceService desktop;
  for (const char* target : {"/maps/api/geocode/json?address='New%20York'", "/maps/api/geocode/json?address=M%C3%BCnchen",
                             "/maps/api/geocode/json?address=St.+Petersburg", "/maps/api/geocode/json?address=Lodnon",
                             "/maps/api/geocode/json?latlng=35.68,139.76",
                             "/maps/api/timezone/json?location=-43.95,-176.55&timestamp=1768478400",
                             "/maps/api/timezone/json?location=40.7,-74.0&timestamp=1784116800"}) {
    SCOPED_TRACE(target);
    const InProcessAnswer a = browser.answer(target), b = desktop.answer(target);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.body, b.body);
    EXPECT_NE(a.body.find("\"status\":\"OK\""), std::string::npos) << a.body;
  }

  auto bytes = Files::readText(Files::join(places, kShippedFoldingFile));
  ASSERT_TRUE(bytes);
  auto folding = FoldingTable::parse(*bytes);
  ASSERT_TRUE(folding) << folding.error();
  for (const char* typed : {"München", "Zuerich", "Москва", "東京", "São Paulo", "St. Petersburg"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(folding->fold(typed), foldName(typed));
  }
}

}  // namespace
}  // namespace nocturo
