// GMT's library is opened by the first map that draws its ground, and a library that is not
// there, or is not GMT's, is a reason the map can log rather than a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "map/offline/GmtLibrary.hpp"
#include "map/offline/ShoreLines.hpp"

namespace nocturo {
namespace {

bool mapped(const std::string& fragment) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(GmtLibrary, AMissingOrForeignLibraryIsAReason) {
  struct Case {
    const char* soname;
    const char* reason;  // how the error begins
  };
  const Case cases[] = {
      {"libgmt-not-installed.so.6", "cannot load libgmt-not-installed.so.6: "},
      // A library that loads but has none of GMT's entry points: the first one is named.
      {"libz.so.1", "libz.so.1 lacks GMT_Create_Session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soname);
    Result<GmtLibrary> loaded = loadGmtLibrary(c.soname);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().starts_with(c.reason)) << loaded.error();
  }
}

TEST(GmtLibrary, BindsEveryEntryPointOnceAndStaysLoaded) {
  Result<const GmtLibrary*> first = gmtLibrary();
  ASSERT_TRUE(first) << first.error();
  const GmtLibrary& gmt = **first;
  const void* entries[] = {reinterpret_cast<const void*>(gmt.createSession),
                           reinterpret_cast<const void*>(gmt.destroySession),
                           reinterpret_cast<const void*>(gmt.setDefault),
                           reinterpret_cast<const void*>(gmt.openVirtualFile),
                           reinterpret_cast<const void*>(gmt.closeVirtualFile),
                           reinterpret_cast<const void*>(gmt.readVirtualFile),
                           reinterpret_cast<const void*>(gmt.callModule),
                           reinterpret_cast<const void*>(gmt.destroyData)};
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_NE(entries[i], nullptr) << i;
  Result<const GmtLibrary*> second = gmtLibrary();
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, *first) << "bound once for the process";
  EXPECT_TRUE(mapped("/libgmt.so.6")) << "kept open, so that its frames keep their name in a leak report";
}

// The shorelines read through the library opened on demand: Manhattan's region has coasts, and
// its mask both land and water.
TEST(GmtLibrary, ShoresAreReadThroughTheOpenedLibrary) {
  Result<ShoreData> data = readShores(-74.1, -73.9, 40.6, 40.8, 'i', 16, 16);
  ASSERT_TRUE(data) << data.error();
  EXPECT_TRUE(mapped("/libgmt.so.6"));
  EXPECT_FALSE(data->shores.empty());
  size_t land = 0;
  for (uint8_t node : data->mask.land) land += node;
  EXPECT_GT(land, 0u);
  EXPECT_LT(land, data->mask.land.size());
}

}  // namespace
}  // namespace nocturo
