// The loading half of _getMoonLocation: one year's coefficient file from the cache or the
// data server, and the bookkeeping of which years a recomputation needs.
#include <set>

#include "ephemeris/CoefficientCheck.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "ephemeris/SkyMath.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/WebClient.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
std::set<int> _getMoonLocation::yearsFor(const DateTime& t) const {
  std::set<int> years{t.addHours(-24).year(), t.year(), t.addHours(24).year()};
  // The phase search brackets each estimate by up to four days (PhaseSearch); the estimates
  // need the target's own file, so before it is loaded only the rise/set years count.
  if (const std::optional<float> rate = phaseRateAt(t)) {
    const PhaseDistances d = phaseDistances(*rate);
    for (float days : {d.daysToFull, d.daysToNew})
      for (double spread : {-4.0, 4.0}) years.insert(t.addDays(days + spread).year());
  }
  return years;
}

std::optional<_getMoonLocation::Load> _getMoonLocation::loadOf(int year) const {
  auto it = loads_.find(year);
  if (it == loads_.end()) return std::nullopt;
  return it->second;
}

void _getMoonLocation::setLoad(int year, Load load) {
  loads_[year] = load;
  isFileReady = loadOf(targetYear_) == Load::Loaded;
}

FrameTask _getMoonLocation::getFile(DateTime _target_time) {
  targetYear_ = _target_time.year();
  isFileReady = false;
  startupLoadYear_ = targetYear_;
  co_await loadYear(targetYear_);
  startupLoadYear_ = 0;
}

// Loads one year. The year of the target moment reports to the user (progress, the year in
// the toast when it fails, the indicators hidden when it succeeds); a neighbouring year that
// a search reaches into loads quietly, so that it neither hides what something else has put
// up nor shows a failure that may not matter (the target's own file usually covers the
// neighbouring days).
FrameTask _getMoonLocation::loadYear(int year) {
  setLoad(year, Load::Loading);
  const std::string cachePath = Files::join(engine().files().dataDirectory(), coefficientCacheName(year));
  Log::line(cachePath);
  bool loaded = false, fetch = true;
  if (Files::exists(cachePath)) {
    Log::line("file already exist");
    loaded = readLocFile(cachePath, year);
    if (!loaded) {
      // A cache file that does not parse would leave the year unusable for good: drop it and
      // fetch it anew, once per run. Should it stay, the fetched file is written over it.
      (void)Files::remove(cachePath);
      fetch = !refetched_[year];
      refetched_[year] = true;
    }
  }
  if (!loaded && fetch) {
    Log::line("file not found");
    auto request = engine().web().get(dataServerBaseUrl + coefficientServerPath(year), kMaxCoefficientFileBytes);
    while (!request->done()) {
      if (ui_script && year == targetYear_) ui_script->setProgress(progressPercentText(request->progress()));
      co_await NextFrame{};
    }
    if (request->error().empty()) {
      Log::line("OK:getFile");
      const std::string body = request->text();
      request.reset();
      loaded = downloadLocFile(cachePath, body, year);
    } else {
      state = "NetWorkError@Data: " + request->error();
      Log::line(state);
    }
  }
  if (!loaded) {
    setLoad(year, Load::Failed);
    if (ui_script && year == targetYear_) ui_script->showToast(std::to_string(year), -1);
  }
  resumePending();
}

bool _getMoonLocation::downloadLocFile(const std::string& path, const std::string& text, int year) {
  // The download goes to a side file and becomes the cache file only once it parses, so a
  // broken answer never poisons the cache; the side file goes whatever fails.
  const std::string partial = path + ".part";
  if (auto written = Files::writeText(partial, text); !written) {
    Log::line(written.error());
    (void)Files::remove(partial);  // best effort: a later download writes over it
    return false;
  }
  Log::line("save OK1");
  if (!readLocFile(partial, year)) {
    (void)Files::remove(partial);  // best effort: a later download writes over it
    return false;
  }
  if (auto moved = Files::rename(partial, path); !moved) {
    Log::line(moved.error());
    (void)Files::remove(partial);  // best effort: a later download writes over it
  }
  Log::line("save OK2");
  return true;
}

bool _getMoonLocation::readLocFile(const std::string& path, int year) {
  auto text = Files::readText(path, kMaxCoefficientFileBytes);
  if (!text) {
    Log::line(text.error());
    return false;
  }
  auto parsed = parseCoefficientText(*text);
  if (parsed) {
    if (auto real = checkCoefficientSet(*parsed, yearDaySpan(year, dT)); !real) parsed = Error{real.error()};
  }
  if (!parsed) {
    Log::line("cannot use " + path + ": " + parsed.error());
    return false;
  }
  parsed->year = year;
  years_[year] = std::make_shared<const CoefficientSet>(std::move(*parsed));
  setLoad(year, Load::Loaded);
  if (ui_script && year == targetYear_) {
    ui_script->startTask(ui_script->_hideLoading(1.0f));
    ui_script->hideToast();
  }
  return true;
}

// Runs the request that waited for a year once no year it needs is still loading.
void _getMoonLocation::resumePending() {
  if (!pending_) return;
  for (int year : yearsFor(pending_->time))
    if (loadOf(year) == Load::Loading) return;
  const Request request = *pending_;
  pending_.reset();
  pointTimePosition(request.time, request.lat, request.lon);
}

bool _getMoonLocation::yearsReadyFor(const Request& request) {
  const int target = request.time.year();
  const std::optional<Load> targetLoad = loadOf(target);
  // The start-up load of the target's year is still running, or the year cannot be had:
  // nothing to compute (getFile's caller recomputes once it has the file).
  if (targetLoad == Load::Failed) return false;
  if (targetLoad == Load::Loading && target == startupLoadYear_) return false;
  bool waiting = false;
  for (int year : yearsFor(request.time)) {
    if (!loadOf(year)) startTask(loadYear(year));
    if (loadOf(year) == Load::Loading) waiting = true;
  }
  if (waiting) pending_ = request;
  return !waiting && loadOf(target) == Load::Loaded;
}

}  // namespace nocturo
