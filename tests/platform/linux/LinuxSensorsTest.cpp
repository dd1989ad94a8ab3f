/*
 * Takes LinuxSensors through starting, pumping frames and stopping, with a fake GeoClue on a
 * private bus, with no GeoClue and with a fixed position. Status moves from Stopped to
 * Initializing on a start, and on to Running or Failed as frames are pumped, except that a start
 * with no position source fails at once. Where a test has a fake, it is declared before the
 * sensors, so the sensors are destroyed first while their service still answers. The parsing of
 * fixed positions and the mapping of network state are checked as plain functions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "FakeGeoClue.hpp"
#include "platform/linux/FixedPosition.hpp"
#include "platform/linux/LinuxSensors.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

using testing::FakeGeoClue;
using Status = LocationServiceStatus;

// Every test here talks to a private bus, never the machine's.
class PrivateBusEnvironment : public ::testing::Environment {
 public:
  // Starts the bus before the first test, which matters to tests that make no fake. The start() in
  // each fake's constructor then finds it running and does nothing.
  void SetUp() override { testing::PrivateSystemBus::start(); }
  void TearDown() override { testing::PrivateSystemBus::stop(); }
};
// The initializer registers the environment before the tests run. GoogleTest takes ownership, so
// nothing here deletes it, and the pointer itself is never read.
[[maybe_unused]] auto* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateBusEnvironment);

// Frames a millisecond apart until the status leaves `from`, for at most five seconds.
Status statusAfter(LinuxSensors& sensors, Status from) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (sensors.locationStatus() == from && std::chrono::steady_clock::now() < deadline) {
    sensors.beginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return sensors.locationStatus();
}

TEST(LinuxSensors, GeoClueFixRunsAndStops) {
  FakeGeoClue geoClue({FakeGeoClue::Start::GiveFix, 8, 47.3769, 8.5417, 1500});
  LinuxSensors sensors;
  ASSERT_TRUE(sensors.locationEnabledByUser());
  EXPECT_EQ(sensors.locationStatus(), Status::Stopped);
  sensors.startLocation();
  // Starting only begins the request; the fix arrives through beginFrame().
  EXPECT_EQ(sensors.locationStatus(), Status::Initializing);
  ASSERT_EQ(statusAfter(sensors, Status::Initializing), Status::Running);
  const LocationFix fix = sensors.lastLocation();
  EXPECT_EQ(fix.latitude, 47.3769f);
  EXPECT_EQ(fix.longitude, 8.5417f);
  EXPECT_EQ(fix.horizontalAccuracy, 1500.0f);
  EXPECT_EQ(fix.altitude, 0.0f);  // unknown
  // Floats near this value are 128 apart, so the half second survives only in a double.
  EXPECT_DOUBLE_EQ(fix.timestamp, 1767225600.5);
  EXPECT_EQ(geoClue.starts(), 1);
  sensors.stopLocation();
  EXPECT_EQ(sensors.locationStatus(), Status::Stopped);
  EXPECT_EQ(sensors.lastLocation().latitude, 47.3769f);  // the last fix stays readable
}

// The manager still reports location as available here, so it reads as enabled until Start is
// refused. After that the refusal itself makes it read as disabled.
TEST(LinuxSensors, ARefusalFailsAndThenReadsAsDisabled) {
  FakeGeoClue geoClue({FakeGeoClue::Start::Refuse});
  testing::LogCapture log;
  LinuxSensors sensors;
  ASSERT_TRUE(sensors.locationEnabledByUser());
  sensors.startLocation();
  EXPECT_EQ(statusAfter(sensors, Status::Initializing), Status::Failed);
  EXPECT_FALSE(sensors.locationEnabledByUser());
  EXPECT_TRUE(log.contains("GeoClue: "));
}

TEST(LinuxSensors, LocationTurnedOffIsDisabledByTheUser) {
  // Start would give a fix, so only the accuracy level of 0 can account for the disabled reading.
  FakeGeoClue geoClue({FakeGeoClue::Start::GiveFix, 0});
  LinuxSensors sensors;
  EXPECT_FALSE(sensors.locationEnabledByUser());
}

TEST(LinuxSensors, NoAnswerStaysInitializing) {
  FakeGeoClue geoClue({FakeGeoClue::Start::NeverAnswer});
  LinuxSensors sensors;
  sensors.startLocation();
  // At a millisecond or more each, the frames give the fake at least 0.2 seconds. The single start
  // counted below shows that the request arrived and was not repeated on later frames.
  for (int i = 0; i < 200; ++i) {
    sensors.beginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(sensors.locationStatus(), Status::Initializing);
  EXPECT_EQ(geoClue.starts(), 1);
  sensors.stopLocation();  // and the sensors go away with the request under way
}

TEST(LinuxSensors, WithoutGeoClueOrAPositionLocationIsDisabled) {
  LinuxSensors sensors;  // nobody owns GeoClue's name on this bus
  EXPECT_FALSE(sensors.locationEnabledByUser());
  sensors.startLocation();
  // Fails inside startLocation(), with no frame pumped.
  EXPECT_EQ(sensors.locationStatus(), Status::Failed);
  LinuxSensors none({std::nullopt, false});
  EXPECT_FALSE(none.locationEnabledByUser());
  // Never started, so it reads Stopped rather than Failed.
  EXPECT_EQ(none.locationStatus(), Status::Stopped);
}

TEST(LinuxSensors, AFixedPositionRunsAFrameAfterStart) {
  // The fake offers 1,2, so a fix taken from it would differ from the fixed position. Its start
  // count must stay at 0.
  FakeGeoClue geoClue({FakeGeoClue::Start::GiveFix, 8, 1, 2});  // not asked: the fixed position wins
  LinuxSensors sensors({parseFixedPosition("35.681297,139.76625")});
  ASSERT_TRUE(sensors.locationEnabledByUser());
  EXPECT_EQ(sensors.locationStatus(), Status::Stopped);
  sensors.startLocation();
  EXPECT_EQ(sensors.locationStatus(), Status::Initializing);
  // Even a position known beforehand is Initializing until the next frame, so callers see the same
  // steps as with GeoClue.
  sensors.beginFrame();
  EXPECT_EQ(sensors.locationStatus(), Status::Running);
  EXPECT_EQ(sensors.lastLocation().latitude, 35.681297f);
  EXPECT_EQ(sensors.lastLocation().longitude, 139.76625f);
  sensors.stopLocation();
  EXPECT_EQ(sensors.locationStatus(), Status::Stopped);
  EXPECT_EQ(geoClue.starts(), 0);
}

// The enable calls are accepted but change nothing: there is still no compass, and both headings
// read 0.
TEST(LinuxSensors, DesktopHasNoCompass) {
  LinuxSensors sensors({parseFixedPosition("0,0")});
  sensors.setCompassEnabled(true);
  sensors.setGyroscopeEnabled(true);
  EXPECT_FALSE(sensors.hasCompass());
  EXPECT_EQ(sensors.compassTrueHeading(), 0);
  EXPECT_EQ(sensors.compassMagneticHeading(), 0);
}

TEST(FixedPosition, TwoNumbersInRange) {
  struct Case {
    std::string text;
    bool valid;
    float lat, lon;
  };
  // Spaces around the numbers are allowed and the bounds belong to the range, so 90,-180 passes
  // while 91 and 180.5 fail. The nan case needs care because comparisons with NaN are false, so a
  // test for too small or too large would let it through.
  const Case cases[] = {
      {"35.681297,139.76625", true, 35.681297f, 139.76625f},
      {" -33.8688 , 151.2093 ", true, -33.8688f, 151.2093f},
      {"90,-180", true, 90, -180},
      {"91,0", false, 0, 0},
      {"0,180.5", false, 0, 0},
      {"35.6", false, 0, 0},
      {"a,b", false, 0, 0},
      {"1,2,3", false, 0, 0},
      {"", false, 0, 0},
      {"nan,0", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fix = parseFixedPosition(c.text);
    // ASSERT leaves the test at the first mismatch. The zeros beside invalid texts are never
    // compared.
    ASSERT_EQ(fix.has_value(), c.valid);
    if (fix) {
      EXPECT_EQ(fix->latitude, c.lat);
      EXPECT_EQ(fix->longitude, c.lon);
    }
  }
}

TEST(LinuxSensors, ReachabilityFromTheNetworkMonitor) {
  // The network counts as reachable only for true and false in this order; a true second argument
  // overrides the first.
  EXPECT_EQ(reachabilityFrom(true, false), NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(reachabilityFrom(true, true), NetworkReachability::NotReachable);
  EXPECT_EQ(reachabilityFrom(false, false), NetworkReachability::NotReachable);
  LinuxSensors sensors({std::nullopt, false});
  const NetworkReachability r = sensors.reachability();  // whatever this machine has
  // The result depends on the machine running the test, so either value passes, but a third kind
  // of network does not.
  EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ViaLocalAreaNetwork);
}

}  // namespace
}  // namespace nocturo
