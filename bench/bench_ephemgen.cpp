// Producing one year's file, and the dense fit check (every 10 minutes) of the shipped years,
// whose largest errors are reported as counters in arcseconds.
#include <benchmark/benchmark.h>

#include "ephemeris/CoefficientFile.hpp"
#include "ephemgen/FitCheck.hpp"
#include "ephemgen/YearFile.hpp"
#include "core/Files.hpp"

namespace nocturo {
namespace {

void BM_GenerateYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ephemgen::generateYearFile(2031));
  state.counters["bytes"] = static_cast<double>(ephemgen::generateYearFile(2031)->size());
}

void BM_DenseFitCheck(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  auto lines = Files::readLines(std::string(NOCTURO_BENCH_DATA) + "/datafile/loc_" + std::to_string(year) + ".csv");
  auto set = parseCoefficientLines(*lines);
  ephemgen::FitErrors e;
  for (auto _ : state) e = ephemgen::measureFitErrors(*set, year, 10);
  state.counters["sun_ra_cosdec_as"] = e.sunRaCosDec;
  state.counters["sun_dec_as"] = e.sunDec;
  state.counters["moon_ra_cosdec_as"] = e.moonRaCosDec;
  state.counters["moon_dec_as"] = e.moonDec;
  state.counters["no_data"] = e.noData;
}

BENCHMARK(BM_GenerateYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseFitCheck)->DenseRange(2024, 2040)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nocturo

BENCHMARK_MAIN();
