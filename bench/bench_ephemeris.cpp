// One full recomputation (pointTimePosition with its search) and the parse of a year file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/SkyScene.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {
namespace {

const std::string kData = NOCTURO_BENCH_DATA;

// A headless engine with the sky scene and the 2025 file loaded.
struct LoadedSky {
  // Runs one frame, starts the download task for a date in 2025, then keeps the engine running
  // until that task is done, so the constructor returns only once loading has ended.
  LoadedSky() {
    Log::setSink(nullptr);
    dir = std::filesystem::temp_directory_path() / "nocturo-bench";
    std::filesystem::create_directories(dir);
    engine = std::make_unique<Engine>(headless, nullptr, Files(dir.string()));
    sky = composeSkyScene(*engine, "file://" + kData + "/");
    engine->step(1.0f / 60);
    TaskHandle load = sky.moonLocation->startTask(sky.moonLocation->getFile(DateTime::utc(2025, 6, 1)));
    engine->run({.until = [&] { return load.done(); }});
  }
  // Declared before engine, which is built on it: members are destroyed in reverse order, so the
  // back end outlives the engine.
  HeadlessBackend headless;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  SkyScene sky;
};

void recompute(benchmark::State& state, float lat, float lon, DateTime at) {
  // Built on the first call and shared by both recompute benchmarks and their repeated runs. The
  // load happens before the loop and is not timed.
  static LoadedSky loaded;
  _getMoonLocation& m = *loaded.sky.moonLocation;
  for (auto _ : state) {
    m.pointTimePosition(at, lat, lon);
    benchmark::DoNotOptimize(m.lastCrossings);
  }
  // Describes the last iteration only, and is 0 when that one left no crossings.
  state.counters["evaluations"] = m.lastCrossings ? m.lastCrossings->samples + 1 : 0;
}

void BM_RecomputeMidLatitude(benchmark::State& state) {
  recompute(state, 35.681297f, 139.76625f, DateTime::utc(2025, 10, 7, 1));
}
// At 78 degrees north on 21 June the sun does not set, so the search meets a day without a sunrise
// or sunset, unlike the mid-latitude case.
void BM_RecomputePolarDay(benchmark::State& state) {
  recompute(state, 78.22f, 15.65f, DateTime::utc(2025, 6, 21, 12));
}

void BM_ParseYearFile(benchmark::State& state) {
  // Read once before the loop, so only parsing is timed; BM_ReadAndParseYearFile puts the file
  // read inside its loop.
  auto lines = Files::readLines(kData + "/datafile/loc_2025.csv");
  for (auto _ : state) {
    auto set = parseCoefficientLines(*lines);
    benchmark::DoNotOptimize(set);
  }
  state.counters["bytes"] = static_cast<double>(Files::readText(kData + "/datafile/loc_2025.csv")->size());
}

void BM_ReadAndParseYearFile(benchmark::State& state) {
  for (auto _ : state) {
    auto text = Files::readText(kData + "/datafile/loc_2025.csv", kMaxCoefficientFileBytes);
    auto set = parseCoefficientText(*text);
    benchmark::DoNotOptimize(set);
  }
}

// A hostile cache file of the largest size read: 1 MiB of line ends, refused without a
// string or a cell list per line.
void BM_ParseMebibyteOfBlankLines(benchmark::State& state) {
  const std::string text(kMaxCoefficientFileBytes, '\n');
  for (auto _ : state) {
    auto set = parseCoefficientText(text);
    benchmark::DoNotOptimize(set);
  }
}

BENCHMARK(BM_RecomputeMidLatitude)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecomputePolarDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseYearFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndParseYearFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMebibyteOfBlankLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nocturo

BENCHMARK_MAIN();
