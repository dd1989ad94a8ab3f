// The place tables of the browser build's test programs. Under node they see the machine's file
// system, not a page's, so there is no /places for the page to have written: they read the
// tables where a native build of the tool wrote them, and say how to make them when there are
// none, as every search would otherwise answer ZERO_RESULTS for no reason a reader could see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Files.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "placeservices/embedded/web/PlacesDirectory.hpp"

namespace nocturo {
namespace {

class ToolBuildPlaces final : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string places = NOCTURO_TEST_PLACES_DIR;
    const std::string tools = std::filesystem::path(places).parent_path().string();
    for (const char* file : {kShippedGazetteerFile, kShippedFoldingFile, kZoneTableFiles[0], kZoneTableFiles[1]}) {
      ASSERT_TRUE(Files::exists(Files::join(places, file)))
          << "no " << Files::join(places, file) << ": the place tables come from a native build of the tool; run\n"
          << "  cmake -S " << NOCTURO_TEST_SOURCE_DIR << " -B " << tools
          << " -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOCTURO_TESTS=OFF\n"
          << "  cmake --build " << tools << " --target nocturo_places";
    }
    setPlacesDirectory(places);
  }
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new ToolBuildPlaces);

}  // namespace
}  // namespace nocturo
