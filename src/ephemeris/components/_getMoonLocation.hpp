#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ephemeris/CoefficientSet.hpp"
#include "ephemeris/Coordinates.hpp"
#include "ephemeris/MoonMonth.hpp"
#include "ephemeris/MoonState.hpp"
#include "ephemeris/RiseSetConvention.hpp"
#include "ephemeris/RiseSetSearch.hpp"
#include "ephemeris/Series.hpp"
#include "ephemeris/SunDay.hpp"
#include "ephemeris/TimeScale.hpp"
#include "platform/Component.hpp"
#include "core/DateTime.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class Main;
class MoonPhase;
class SceneObject;
class SetRiseTime;
class SunDayStrip;
class TextLabel;
class UI_script;

// The sky position record of a moment, degrees: azimuths from north through east, 0 up to
// below 360; elevations geometric, negative below the horizon. (The record's two trailing
// zeros have no reader and are not carried.)
struct SkyRecord {
  float sunAzimuth, sunElevation, moonAzimuth, moonElevation;
  float phaseRate;  // 0 new, 0.5 full, in [0, 1)
};

// The next full and new moon after a target moment, UTC: found on the coefficient series, or
// the mean-month estimate where the files needed for that could not be had.
struct PhaseDates {
  DateTime nextFull, nextNew;
  bool fullFound = false, newFound = false;  // false: the moment is the estimate
};

// The offsets of local time from UTC, seconds, with which the moments of the last
// recomputation were shown: each its own, where the place has a zone.
struct ShownOffsets {
  float target, sunBefore, sunAfter, moonBefore, moonAfter, nextFull, nextNew;
};

// The ephemeris component: the yearly coefficient files, the sky positions of the sun and the
// moon, their rise and set, the phase, and their placement in the scene.
class _getMoonLocation : public Component {
 public:
  // Scene-configured.
  float dT = kTTMinusUTCSeconds;  // TT − UTC, seconds: the files are made on TT
  float moon_tr_time = 2;
  MoonPhase* currentMoonPhase = nullptr;
  TextLabel* next_full_day_txt = nullptr;
  TextLabel* next_zero_day_txt = nullptr;
  SetRiseTime* currentSunPos = nullptr;
  SetRiseTime* currentMoonPos = nullptr;
  SceneObject* moon_main = nullptr;
  SceneObject* sun_main = nullptr;
  SceneObject* moon_map = nullptr;
  SceneObject* sun_map = nullptr;
  SceneObject* moon_map_rise = nullptr;
  SceneObject* moon_map_set = nullptr;
  SceneObject* sun_map_rise = nullptr;
  SceneObject* sun_map_set = nullptr;
  SceneObject* moon_rotate = nullptr;
  // The sun's day and the moon's state on the phase page, and the words for the rise/set
  // convention the bars use.
  SunDayStrip* sunDayStrip = nullptr;
  TextLabel* moon_state_txt = nullptr;
  TextLabel* rise_set_txt = nullptr;
  // Installation setting "rise_set": which height counts as rise and set.
  RiseSet rise_set = RiseSet::Geometric;
  // Installation setting: the data server's base URL, ending in "/".
  std::string dataServerBaseUrl;

  bool isFileReady = false;  // the file of the target moment's year is parsed
  std::string state;         // last download error, for diagnosis
  bool isSunRise = false;
  bool isMoonRise = false;
  Main* main = nullptr;
  UI_script* ui_script = nullptr;
  // The crossings of the last recomputation, in UTC.
  std::optional<Crossings> lastCrossings;
  // The next full and new moon of the last recomputation.
  std::optional<PhaseDates> lastPhaseDates;
  std::optional<ShownOffsets> lastOffsets;
  // The local day of the last recomputation's target, and the moon's state at it.
  std::optional<SunDay> lastSunDay;
  std::optional<MoonState> lastMoonState;

  void start() override;

  // Loading (one year's file from the cache or the data server).
  FrameTask getFile(DateTime _target_time);
  bool downloadLocFile(const std::string& path, const std::string& text, int year);
  bool readLocFile(const std::string& path, int year);
  // The parsed file of a year, if it is loaded.
  const CoefficientSet* coefficients(int year) const;

  // Evaluation.
  std::optional<SeriesValue> sunSeries(const DateTime& utc) const;
  std::optional<SeriesValue> moonSeries(const DateTime& utc) const;
  HorizonAngles _getLocalAngles(float RA, float Dec, float _lon, float _lat, const DateTime& _target_time);
  EclipticAngles _getEclipticAngles(float RA, float Dec);
  // The sky position record of a moment; also moves the phase bar. Empty when the files hold
  // no data for the moment. A moment is evaluated
  // on the file of the target year when that file covers it (days counted on past the year's
  // ends), else on the file of its own year.
  std::optional<SkyRecord> getAngles(const DateTime& _target_time, float _lat, float _lon);
  // The phase rate of a moment, in the arithmetic getAngles uses, without touching the store.
  std::optional<float> phaseRateAt(const DateTime& utc) const;
  // The next full and new moon after a target moment whose phase rate is given.
  PhaseDates findPhaseDates(const DateTime& target, float rate) const;
  // The offset of local time from UTC at a moment, seconds, for the place shown.
  float localOffsetAt(const DateTime& utc) const;

  // The one entry point of a recomputation.
  void pointTimePosition(const DateTime& _target_time, float _lat, float _lon);
  // The moon's local month at a place (rise and set by the convention), from the files
  // loaded for the last recomputation.
  MoonMonth moonMonthAt(int year, int month, float lat, float lon, float zisa) const;
  MoonSamplers moonSamplers(float lat, float lon) const;
  void setLocation(float _Sun_A, float _Sun_h, float _Moon_A, float _Moon_h, float _lat);

 private:
  enum class Load { Loading, Loaded, Failed };
  struct Request {
    DateTime time;
    float lat, lon;
  };

  FrameTask loadYear(int year);
  void setLoad(int year, Load load);
  std::optional<Load> loadOf(int year) const;
  bool yearsReadyFor(const Request& request);
  // The years whose files a recomputation of the moment may read: the rise/set search's 24
  // hours either way, and the days around the next full and new moon.
  std::set<int> yearsFor(const DateTime& t) const;
  void showPhaseDates(const DateTime& target, float rate);
  void resumePending();
  void recompute(const Request& request);
  void showBar(SetRiseTime* bar, const DateTime& target, const DateTime& before, const DateTime& after,
               bool beforeUnknown, bool afterUnknown, bool up);
  void reportMissingData(const Crossings& c);
  // Turns each body's rise and set marks to the azimuths of the rise and the set on its bar.
  void turnCrossingMarks(const Crossings& c, const DateTime& target, float lat, float lon);
  std::optional<float> azimuthAt(const DateTime& utc, bool moon, float lat, float lon) const;
  std::optional<Elevations> sampleElevations(const DateTime& utc, float lat, float lon);
  struct Bodies {
    SeriesValue sun, moon;
  };
  // Both series at a moment; empty when either has no data there.
  std::optional<Bodies> bodiesAt(const CivilTime& civil) const;
  void writeTJD(float T);
  // The sun's day and the moon's state (MoonLocationDetails.cpp).
  void recomputeDetails(const Request& request, float zisa);
  SunDay sunDayOf(const Request& request, float zisa) const;
  std::optional<MoonState> moonStateAt(const DateTime& utc) const;
  std::optional<float> eastElongationAt(const DateTime& utc) const;
  // The heights that count as the horizon for the convention, degrees.
  Elevations horizonsAt(const SeriesValue& moon) const;

  std::map<int, std::shared_ptr<const CoefficientSet>> years_;
  std::map<int, Load> loads_;
  std::map<int, bool> refetched_;  // a bad cache file is fetched anew once per run and year
  int targetYear_ = 0;
  int startupLoadYear_ = 0;  // the year getFile is loading, while it does
  // The latest request, while it waits for a year to load. A later request replaces it or,
  // when it computes at once, clears it: an older request never overwrites a newer one.
  std::optional<Request> pending_;
  std::string missingDataToast_;  // the toast this component put up for a crossing it could not compute
  // The search writes "TJD" thousands of times with a handful of values; the last value
  // written is remembered so that repeats skip the store.
  std::optional<float> lastTJD_;
};

}  // namespace nocturo
