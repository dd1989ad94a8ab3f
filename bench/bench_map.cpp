// The offline static map: one answer (read the request, draw, encode) at scale 1 and 2, each
// for a centre not drawn before (pictures are kept per view); and the frames of an engine
// that answers in the background, as a window's does, while such a map is made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "map/offline/EmbeddedMapsHost.hpp"
#include "map/offline/EmbeddedStaticMapService.hpp"
#include "map/offline/ShoreLines.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace {

using namespace nocturo;

// Spreads 400 made-up towns over a small grid with the same result on every call. For i = 45 the
// latitude is 35.4 + 5 * 0.0015 = 35.4075, the longitude 139.4 + (4 + 1) * 0.002 = 139.41 and the
// last field 15000 + 45 * 997 = 59865.
std::vector<Town> someTowns() {
  std::vector<Town> towns;
  for (int i = 0; i < 400; ++i)
    towns.push_back({"Town " + std::to_string(i), 35.4f + 0.0015f * static_cast<float>(i % 40),
                     139.4f + 0.002f * static_cast<float>(i / 40 * 4 + i % 4), static_cast<uint32_t>(15'000 + i * 997)});
  return towns;
}

// A map of 512 logical pixels at the scale given, its centre moved on by `step`.
std::string mapUrl(int scale, int step) {
  return "https://places.nocturo.invalid/maps/api/staticmap?key=&center=" + std::to_string(35.6813 + step * 1e-3) +
         ",139.7663&zoom=11&size=512x512&scale=" + std::to_string(scale) + "&maptype=roadmap&sensor=false";
}

void BM_EmbeddedStaticMap(benchmark::State& state) {
  const std::vector<Town> towns = someTowns();
  EmbeddedStaticMapService service([&](const GeoBox&) { return towns; }, EmbeddedStaticMapService::kDefaultEarthPicture);
  const int scale = static_cast<int>(state.range(0));
  int step = 0;
  service.answer(mapUrl(scale, step++));  // reads the Earth picture once
  for (auto _ : state) benchmark::DoNotOptimize(service.answer(mapUrl(scale, step++)));
}
BENCHMARK(BM_EmbeddedStaticMap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Frames of 1/60 s stepped one after the other while the map is made: the longest of them
// and the time until the picture is there. The gazetteer and the Earth picture are read by
// a first map before the clock starts.
void BM_FramesWhileAMapIsMade(benchmark::State& state) {
  HeadlessBackend backend;
  Engine engine(backend, nullptr, Files("/tmp"));
  engine.web().answerInBackground(true);
  serveEmbeddedMaps(engine.web(), "places.nocturo.invalid");
  const int scale = static_cast<int>(state.range(0));
  int step = 0;
  auto warm = engine.web().get(mapUrl(scale, step++));
  engine.run({.until = [&] { return warm->done(); }});
  double longest = 0, made = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto request = engine.web().get(mapUrl(scale, step++));
    while (!request->done()) {
      const auto frameStart = Clock::now();
      engine.step(1.0f / 60);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
    }
    made += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    benchmark::DoNotOptimize(request->sharedImage(1024, 1024));
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["map_ms"] = made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FramesWhileAMapIsMade)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);

// The GSHHG part alone: the land mask (a node every two pixels) and the three line dumps of
// Tromsø's frame at zoom 11, 512 and 1024 pixels across.
void BM_ReadShores(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0)) / 2 + 3;
  for (auto _ : state) benchmark::DoNotOptimize(readShores(18.78, 19.13, 69.59, 69.71, 'h', nodes, nodes));
}
BENCHMARK(BM_ReadShores)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
