// The loading half of _getMoonLocation: one year's coefficient file from the cache or the
// data server, and the bookkeeping of which years a recomputation needs.
#include <set>

#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/WebClient.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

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
  co_await loadYear(targetYear_);
}

FrameTask _getMoonLocation::loadYear(int year) {
  setLoad(year, Load::Loading);
  const std::string cachePath = Files::join(engine().files().dataDirectory(), coefficientCacheName(year));
  Log::line(cachePath);
  if (Files::exists(cachePath)) {
    Log::line("file already exist");
    if (readLocFile(cachePath, year)) co_return;
    // A cache file that does not parse would leave the year unusable for good: drop it and
    // fetch it anew, once per run.
    Files::remove(cachePath);
    if (refetched_[year]) {
      setLoad(year, Load::Failed);
      co_return;
    }
    refetched_[year] = true;
  }
  Log::line("file not found");
  auto request = engine().web().get(dataServerBaseUrl + coefficientServerPath(year));
  while (!request->done()) {
    if (ui_script) ui_script->setProgress(progressPercentText(request->progress()));
    co_await NextFrame{};
  }
  if (request->error().empty()) {
    Log::line("OK:getFile");
    const std::string body = request->text();
    request.reset();
    if (!downloadLocFile(cachePath, body, year)) setLoad(year, Load::Failed);
    co_return;
  }
  state = "NetWorkError@Data: " + request->error();
  Log::line(state);
  if (ui_script) ui_script->showToast(std::to_string(year), -1);
  setLoad(year, Load::Failed);
}

bool _getMoonLocation::downloadLocFile(const std::string& path, const std::string& text, int year) {
  // The download goes to a side file and becomes the cache file only once it parses, so a
  // broken answer never poisons the cache.
  const std::string partial = path + ".part";
  if (auto written = Files::writeText(partial, text); !written) {
    Log::line(written.error());
    return false;
  }
  Log::line("save OK1");
  if (!readLocFile(partial, year)) {
    Files::remove(partial);
    return false;
  }
  if (auto moved = Files::rename(partial, path); !moved) Log::line(moved.error());
  Log::line("save OK2");
  return true;
}

bool _getMoonLocation::readLocFile(const std::string& path, int year) {
  auto lines = Files::readLines(path);
  if (!lines) {
    Log::line(lines.error());
    return false;
  }
  auto parsed = parseCoefficientLines(*lines);
  if (!parsed) {
    Log::line("cannot use " + path + ": " + parsed.error());
    return false;
  }
  parsed->year = year;
  years_[year] = std::make_shared<const CoefficientSet>(std::move(*parsed));
  cachedSet_ = nullptr;
  setLoad(year, Load::Loaded);
  if (ui_script) {
    ui_script->startTask(ui_script->_hideLoading(1.0f));
    ui_script->hideToast();
  }
  return true;
}

// Loads a year that a recomputation needs, then runs the latest recomputation that was
// waiting once no year it needs is still loading.
FrameTask _getMoonLocation::loadForRecomputation(int year) {
  co_await loadYear(year);
  if (!pending_) co_return;
  const Request request = *pending_;
  for (int y : {request.time.addHours(-24).year(), request.time.year(), request.time.addHours(24).year()})
    if (loadOf(y) == Load::Loading) co_return;
  pending_.reset();
  pointTimePosition(request.time, request.lat, request.lon);
}

bool _getMoonLocation::yearsReadyFor(const Request& request) {
  const int target = request.time.year();
  std::optional<Load> targetLoad = loadOf(target);
  // The year of the target moment is still coming (the start-up load): nothing to compute yet.
  if (targetLoad == Load::Loading && !pending_) return false;
  if (targetLoad == Load::Failed) return false;
  bool waiting = false;
  const std::set<int> needed{request.time.addHours(-24).year(), target, request.time.addHours(24).year()};
  for (int year : needed) {
    std::optional<Load> load = loadOf(year);
    if (!load) {
      if (year == target) isFileReady = false;
      startTask(loadForRecomputation(year));
      load = loadOf(year);
    }
    if (load == Load::Loading) waiting = true;
  }
  if (waiting) pending_ = request;
  return !waiting && loadOf(target) == Load::Loaded;
}

}  // namespace nocturo
