// `nocturo sky --place` and the zone lookup of --lat/--lon as a user runs them: the real
// binary, with no key (the embedded place service) and with a key against a real HTTPS server
// on 127.0.0.1 that answers like the Maps web services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Files.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

const std::string kShippedUrl = "file://" + testing::shippedDataDir() + "/";
const std::string kKey = "AIzaSyCommandLineKey0123456789abcdefghi";
const std::string kGeocode = "/maps/api/geocode/json";
const std::string kTimeZone = "/maps/api/timezone/json";

struct CommandRun {
  int status;
  std::string out, err, log;
};

// The command in a home of its own: no installation file, no key or maps host from the
// caller's environment unless `environment` sets them, the debug log in the home's state folder.
CommandRun nocturo(const testing::TempDir& home, const std::string& args, const std::string& environment = "") {
  const std::string command = "env -u NOCTURO_API_KEY -u NOCTURO_MAPS_HOST -u NOCTURO_BASE_URL XDG_CONFIG_HOME=" +
                              home.file("config") + " XDG_STATE_HOME=" + home.file("state") + " " + environment + " " +
                              NOCTURO_TEST_BINARY_DIR + "/apps/nocturo " + args + " --data-dir " + home.file("data") +
                              " --base-url " + kShippedUrl + " >" + home.file("out") + " 2>" + home.file("err");
  const int status = std::system(command.c_str());
  auto read = [&](const std::string& name) {
    auto text = Files::readText(home.file(name));
    return text ? *text : std::string();
  };
  return {WEXITSTATUS(status), read("out"), read("err"), read("state/nocturo/log")};
}

TEST(SkyPlaceCommand, ATypedPlaceInItsOwnLocalTime) {
  testing::TempDir home;
  struct Case {
    const char* at;
    float zone;
    const char* sunStartDate;
  };
  const Case cases[] = {{"2026-01-15T12:00:00Z", -18000, "1/14\n16:47"}, {"2026-07-15T12:00:00Z", -14400, "7/15\n05:42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    CommandRun r = nocturo(home, std::string("sky --place \"New York\" --at ") + c.at + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["utc"], c.at);
    EXPECT_EQ(j["place"], "New York /United States of America");
    EXPECT_EQ(j["address"], "New York /United States of America");
    EXPECT_EQ(j["zone_offset_sec"], c.zone);
    EXPECT_EQ(j["zisa_sec"], c.zone);
    EXPECT_NEAR(j["lat"].get<double>(), 40.71427, 1e-4);
    EXPECT_NEAR(j["lon"].get<double>(), -74.00597, 1e-4);
    EXPECT_EQ(j["sun"]["startDate_txt"], c.sunStartDate);
    EXPECT_EQ(j["toast"], nullptr);
  }
  CommandRun text = nocturo(home, "sky --place \"New York\" --at 2026-07-15T12:00:00Z");
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("(local time UTC-4 h, from the place's time zone)\nPlace: New York /United States of America\n"),
            std::string::npos)
      << text.out;
}

// Across a change of the clocks each crossing is in the offset of its own moment, and the report
// says which offsets it used: the moon set at 00:14 EST, four hours before New York's clocks went
// forward; the sun rose at 07:13 EDT.
TEST(SkyPlaceCommand, EachMomentInTheOffsetOfItsOwnSideOfAChange) {
  testing::TempDir home;
  CommandRun r = nocturo(home, "sky --place \"New York\" --at 2027-03-14T12:00:00Z --json");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["zisa_sec"], -14400);
  EXPECT_EQ(j["zone"], "America/New_York");
  EXPECT_EQ(j["moon"]["before_utc"], "2027-03-14T05:14:00Z");
  EXPECT_EQ(j["moon"]["startDate_txt"], "3/14\n00:14");
  EXPECT_EQ(j["sun"]["startDate_txt"], "3/14\n07:13");
  EXPECT_EQ(j["offsets_sec"]["moon_before"], -18000);
  EXPECT_EQ(j["offsets_sec"]["sun_before"], -14400);
  EXPECT_EQ(j["offsets_sec"]["target"], -14400);
  CommandRun text = nocturo(home, "sky --place \"New York\" --at 2027-03-14T12:00:00Z");
  EXPECT_NE(text.out.find("Local times in America/New_York, UTC offsets in hours: target -4; sun -4 / -4; moon -5 / -4"),
            std::string::npos)
      << text.out;
  // A fixed offset given on the command line is no zone.
  r = nocturo(home, "sky --lat 40.71427 --lon -74.00597 --zisa -18000 --at 2027-03-14T12:00:00Z --json");
  ASSERT_EQ(r.status, 0) << r.err;
  j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["zone"], nullptr);
  EXPECT_EQ(j["sun"]["startDate_txt"], "3/14\n06:13");
  EXPECT_EQ(j["offsets_sec"]["sun_before"], -18000);
}

TEST(SkyPlaceCommand, CoordinatesTakeTheZoneUnlessAnOffsetIsGiven) {
  testing::TempDir home;
  struct Case {
    std::string args;
    float zisa;
    nlohmann::json zone, address;
  };
  const Case cases[] = {
      {"--lat 22.5726 --lon 88.3639", 19800, 19800, nullptr},
      {"--lat 22.5726 --lon 88.3639 --zisa 0", 0, nullptr, nullptr},
      {"--lon 85.324 --lat 27.7172", 20700, 20700, nullptr},  // Kathmandu
      {"", 0, nullptr, "Tokyo, Japan"},                        // the default place, as before
      {"--zisa 32400", 32400, nullptr, "Tokyo, Japan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    CommandRun r = nocturo(home, "sky " + c.args + " --at 2026-01-15T12:00:00Z --json");
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["zisa_sec"], c.zisa);
    EXPECT_EQ(j["zone_offset_sec"], c.zone);
    EXPECT_EQ(j["place"], nullptr);
    EXPECT_EQ(j["address"], c.address);
  }
}

TEST(SkyPlaceCommand, APlaceThatCannotBeMeant) {
  testing::TempDir home;
  struct Case {
    std::string args;
    int status;
    const char* reason;
  };
  const Case cases[] = {
      {"sky --place Xyzzyqwv --json", 1, "nocturo sky: no place matches \"Xyzzyqwv\"\n"},
      {"sky --place Paris --lat 48.85", 2, "--place names the place itself and cannot be given with --lat or --lon"},
      {"sky --lon 2.35 --place Paris", 2, "--place names the place itself"},
      {"sky --place --json", 2, "--place needs a value"},
      {"sky --place \"\"", 2, "--place needs a value, not an empty text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    CommandRun r = nocturo(home, c.args + " --at 2026-01-15T12:00:00Z");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

std::string geocodeAnswer(const std::string& city, const std::string& state, const std::string& status = "OK") {
  auto part = [](const std::string& name, const std::string& shortName, const std::string& type) {
    return nlohmann::json{{"long_name", name}, {"short_name", shortName}, {"types", {type, "political"}}};
  };
  nlohmann::json results = nlohmann::json::array();
  if (status == "OK")
    results.push_back({{"address_components",
                        {part(city, city, "locality"), part(state, state, "administrative_area_level_1"),
                         part("United States", "US", "country")}},
                       {"formatted_address", city + ", " + state + ", USA"},
                       {"geometry", {{"location", {{"lat", 39.7817213}, {"lng", -89.6501481}}}}}});
  return nlohmann::json{{"results", results}, {"status", status}}.dump();
}

std::string zoneAnswer(int dst, int raw) {
  return nlohmann::json{{"dstOffset", dst}, {"rawOffset", raw}, {"status", "OK"}, {"timeZoneId", "America/Chicago"}}.dump();
}

// With a key the command asks the installation's maps host, in the web services' URL shapes; the key
// travels only in those URLs, whatever the answers say.
TEST(SkyPlaceCommand, TheKeyedServicesAnswerAndTheKeyStaysSecret) {
  testing::TempDir home;
  testing::TestHttpsServer server;
  std::string host = server.baseUrl().substr(8);
  host.pop_back();  // "127.0.0.1:<port>"
  const std::string environment = "NOCTURO_API_KEY=" + kKey + " NOCTURO_MAPS_HOST=" + host;
  const std::string args = "sky --place Springfield --at 2026-01-15T12:00:00Z --json --verbose --ca-file " +
                           testing::TestHttpsServer::caFile();
  struct Case {
    const char* name;
    std::string geocode, zone;
    int zoneStatus;
    int status;
    const char* place;  // nullptr: none printed
    const char* stderrHas;
  };
  const Case cases[] = {
      {"both answer", geocodeAnswer("Springfield", "Illinois"), zoneAnswer(0, -21600), 200, 0,
       "Springfield /Illinois /US", nullptr},
      {"no match", geocodeAnswer("", "", "ZERO_RESULTS"), zoneAnswer(0, -21600), 200, 1, nullptr,
       "no place matches \"Springfield\""},
      {"the zone service fails", geocodeAnswer("Springfield", "Illinois"), "", 404, 1, "Springfield /Illinois /US",
       "no time-zone offset for the place (NetWorkError@TimeZoon:"},
      {"an answer that echoes the key", geocodeAnswer("Springfield " + kKey, "Illinois"), zoneAnswer(0, -21600), 200, 0,
       "Springfield <key> /Illinois /US", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.body(kGeocode, c.geocode);
    server.body(kTimeZone, c.zone, c.zoneStatus);
    const size_t zoneHits = server.targets(kTimeZone).size();
    CommandRun r = nocturo(home, args, environment);
    EXPECT_EQ(r.status, c.status) << r.err;
    ASSERT_FALSE(server.targets(kGeocode).empty());
    EXPECT_EQ(server.targets(kGeocode).back(), kGeocode + "?language=en&sensor=false&key=" + kKey + "&address='Springfield'");
    if (c.stderrHas) {
      EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    }
    if (c.place) {
      ASSERT_EQ(server.targets(kTimeZone).size(), zoneHits + 1);
      EXPECT_EQ(server.targets(kTimeZone).back(),
                kTimeZone + "?language=en&key=" + kKey + "&location=39.78172,-89.65015&timestamp=1768478400");
      auto j = nlohmann::json::parse(r.out);
      EXPECT_EQ(j["place"], c.place);
      if (c.status == 0) EXPECT_EQ(j["zone_offset_sec"], -21600);
      else EXPECT_EQ(j["zone_offset_sec"], nullptr);
    } else {
      EXPECT_EQ(r.out, "");
    }
    // --verbose puts the debug log, with the geocoding answer, on stderr too.
    EXPECT_NE(r.err.find("\"status\":"), std::string::npos) << r.err;
    for (const std::string* written : {&r.out, &r.err, &r.log}) EXPECT_EQ(written->find(kKey), std::string::npos);
  }
}

// Every file under a folder, byte for byte (the settings store with its journal, the log).
std::vector<std::pair<std::string, std::string>> filesUnder(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  for (const auto& f : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (!f.is_regular_file()) continue;
    std::ifstream in(f.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out.emplace_back(f.path().string(), bytes.str());
  }
  return out;
}

// A second run in the same data directory whose zone answer is not "OK" after a first that
// succeeded: no offset, exit 1, never the first run's zone or UTC passed off as the place's.
TEST(SkyPlaceCommand, AZoneAnswerThatIsNotOkAfterAnEarlierSuccessGivesNoOffset) {
  testing::TempDir home;
  testing::TestHttpsServer server;
  std::string host = server.baseUrl().substr(8);
  host.pop_back();
  const std::string environment = "NOCTURO_API_KEY=" + kKey + " NOCTURO_MAPS_HOST=" + host;
  const std::string args = "sky --place Springfield --at 2026-01-15T12:00:00Z --json --ca-file " +
                           testing::TestHttpsServer::caFile();
  server.body(kGeocode, geocodeAnswer("Springfield", "Illinois"));
  server.body(kTimeZone, zoneAnswer(0, -21600));
  CommandRun first = nocturo(home, args, environment);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(nlohmann::json::parse(first.out)["zone_offset_sec"], -21600);
  server.body(kTimeZone, R"({"status":"ZERO_RESULTS"})");
  CommandRun second = nocturo(home, args, environment);
  EXPECT_EQ(second.status, 1);
  auto j = nlohmann::json::parse(second.out);
  EXPECT_EQ(j["zone_offset_sec"], nullptr);
  EXPECT_EQ(j["zone"], nullptr) << "the first run's zone is not this place's answer";
  EXPECT_EQ(j["zisa_sec"], 0);
  EXPECT_NE(second.err.find("no time-zone offset"), std::string::npos) << second.err;
}

// A whole keyed session of the app, once with lookups that succeed and once with lookups that
// fail, both with answers that echo the key: the search, the pick with its zone lookup, the
// favourite. Nothing the app wrote holds the key: not the dumps with every label shown, stderr,
// the debug log with every toast, the stored settings on disk, nor any other file it made.
TEST(SkyPlaceCommand, AKeyedSessionWritesTheKeyNowhere) {
  testing::TestHttpsServer server;
  std::string host = server.baseUrl().substr(8);
  host.pop_back();
  const std::string environment = "NOCTURO_API_KEY=" + kKey + " NOCTURO_MAPS_HOST=" + host;
  const std::string denied = R"({"error_message":"The provided API key )" + kKey +
                             R"( is invalid.","results":[],"status":"REQUEST_DENIED"})";
  const std::string search = "now 2026-01-15T12:00:00Z\ntap SearchField\ntype Springfield\nkey return\nwait 0.5\ndump\n";
  struct Case {
    const char* name;
    std::string geocode;
    int geocodeStatus;
    std::string zone;
    std::string pick;  // the entry the session taps
    const char* place;
    float zisa;
  };
  const Case cases[] = {
      {"succeeding", geocodeAnswer("Springfield " + kKey, "Illinois"), 200, zoneAnswer(0, -21600),
       "Content/cityname", "Springfield <key> /Illinois /US", -21600},
      {"failing", denied, 403, denied, "FavCity", "Tokyo, Japan", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir home;
    server.body(kGeocode, c.geocode, c.geocodeStatus);
    server.body(kTimeZone, c.zone);
    ASSERT_TRUE(Files::writeText(home.file("session"), search + "tap " + c.pick + "\nwait 0.5\ndump\n" +
                                                        "tap CommonBar/FavButton\ndump\n"));
    CommandRun r = nocturo(home, "--headless --verbose --script " + home.file("session") + " --ca-file " +
                                     testing::TestHttpsServer::caFile(), environment);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(server.targets(kTimeZone).empty());
    EXPECT_NE(server.targets(kTimeZone).back().find("key=" + kKey + "&"), std::string::npos) << "it did go out";
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1]["place"]["address"], c.place);
    EXPECT_EQ(dumps[1]["zisa_sec"], c.zisa);
    EXPECT_NE(r.log.find("toast: "), std::string::npos) << "the toasts are in the log";

    std::vector<std::pair<std::string, std::string>> written = {{"stdout", r.out}, {"stderr", r.err}};
    for (auto& file : filesUnder(home.path())) written.push_back(std::move(file));
    bool settingsSeen = false;
    for (const auto& [what, bytes] : written) {
      SCOPED_TRACE(what);
      settingsSeen |= what.ends_with("settings.db");
      EXPECT_EQ(bytes.find(kKey), std::string::npos);
      EXPECT_EQ(bytes.find(kKey.substr(0, 20)), std::string::npos);
    }
    EXPECT_TRUE(settingsSeen);
  }
}

}  // namespace
}  // namespace nocturo
