// The offline static map of Tromsø (shores, fjords, rivers): one answer (read the request,
// read GSHHG through GMT, draw, encode) at 512² (scale 1) and 1024² (scale 2).
#include <benchmark/benchmark.h>

#include "map/offline/EmbeddedStaticMapService.hpp"
#include "map/offline/ShoreLines.hpp"

namespace {

using namespace nocturo;

std::vector<Town> someTowns() {
  std::vector<Town> towns;
  for (int i = 0; i < 400; ++i)
    towns.push_back({"Town " + std::to_string(i), 35.4f + 0.0015f * static_cast<float>(i % 40),
                     139.4f + 0.002f * static_cast<float>(i / 40 * 4 + i % 4), static_cast<uint32_t>(15'000 + i * 997)});
  return towns;
}

void BM_EmbeddedStaticMap(benchmark::State& state) {
  const std::vector<Town> towns = someTowns();
  EmbeddedStaticMapService service([&](const GeoBox&) { return towns; }, EmbeddedStaticMapService::kDefaultEarthPicture);
  const std::string url = state.range(0) == 2
      ? "https://places.nocturo.invalid/maps/api/staticmap?key=&center=69.6496,18.956&zoom=11&size=512x512&scale=2&maptype=roadmap&sensor=false"
      : "https://places.nocturo.invalid/maps/api/staticmap?key=&center=69.6496,18.956&zoom=11&size=512x512&scale=1&maptype=roadmap&sensor=false";
  service.answer(url);  // reads the Earth picture once
  for (auto _ : state) benchmark::DoNotOptimize(service.answer(url));
}
BENCHMARK(BM_EmbeddedStaticMap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The GSHHG part alone: the land mask (a node every two pixels) and the three line dumps of
// Tromsø's frame at zoom 11, 512 and 1024 pixels across.
void BM_ReadShores(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0)) / 2 + 3;
  for (auto _ : state) benchmark::DoNotOptimize(readShores(18.78, 19.13, 69.59, 69.71, 'h', nodes, nodes));
}
BENCHMARK(BM_ReadShores)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
