// The embedded place service: reading the gazetteer and its translations, forward lookups of
// typed names (plain, accented, qualified, in other languages and scripts, misspelt, matching
// nothing), reverse lookups of random points, zone offsets, name folding by GLib and by the
// folding table, and whole requests as the web client hands them over. The index's size is reported as counters of the load benchmarks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "placeservices/embedded/FoldingTable.hpp"
#include "placeservices/embedded/NameFolding.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/system/GazetteerTableFile.hpp"
#include "placeservices/embedded/system/FoldingTableMaker.hpp"
#include "placeservices/embedded/system/GeonamesReader.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"

namespace nocturo {
namespace {

Gazetteer fromTheLibrary() {
  std::vector<GazetteerPlace> places = readGeonames();
  auto translated = readGeonamesTranslations(places);
  return Gazetteer(std::move(places), std::move(translated));
}

void counters(benchmark::State& state, const Gazetteer& g) {
  state.counters["places"] = static_cast<double>(g.size());
  state.counters["other_names"] = static_cast<double>(g.otherNames().size());
  state.counters["words"] = static_cast<double>(g.words().size());
}

// What a run without a table does once: the library, the 190 catalogues, folding and sorting.
void BM_GazetteerLoad(benchmark::State& state) {
  for (auto _ : state) {
    Gazetteer g = fromTheLibrary();
    benchmark::DoNotOptimize(g.size());
    state.PauseTiming();
    counters(state, g);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GazetteerLoad)->Unit(benchmark::kMillisecond);

// The English names alone, as before the translations.
void BM_GazetteerLoadEnglishOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Gazetteer(readGeonames()).size());
}
BENCHMARK(BM_GazetteerLoadEnglishOnly)->Unit(benchmark::kMillisecond);

void BM_TranslationsRead(benchmark::State& state) {
  const std::vector<GazetteerPlace> places = readGeonames();
  for (auto _ : state) benchmark::DoNotOptimize(readGeonamesTranslations(places).size());
}
BENCHMARK(BM_TranslationsRead)->Unit(benchmark::kMillisecond);

// The same from the prebuilt table, as a run finds it in the cache directory: the first
// lookup's wait.
void BM_GazetteerTableLoad(benchmark::State& state) {
  const std::string path = "/tmp/nocturo-bench-gazetteer.table";
  const GazetteerSource source{1, 1, 1};
  (void)writeGazetteerTable(fromTheLibrary(), source, path);
  state.counters["table_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  // Beside it, what the English names alone take.
  const std::string english = path + ".english";
  (void)writeGazetteerTable(Gazetteer(readGeonames()), source, english);
  state.counters["english_only_bytes"] = static_cast<double>(std::filesystem::file_size(english));
  size_t places = 0;
  for (auto _ : state) {
    auto parts = readGazetteerTable(path, source);
    if (!parts) {
      state.SkipWithError(parts.error().c_str());
      return;
    }
    Gazetteer g(Gazetteer::Prebuilt{}, std::move(*parts));
    places = g.size();
    benchmark::DoNotOptimize(g.search("New York", 3));
  }
  state.counters["places"] = static_cast<double>(places);
}
BENCHMARK(BM_GazetteerTableLoad)->Unit(benchmark::kMillisecond);

void BM_Forward(benchmark::State& state, const char* typed) {
  const Gazetteer& g = Gazetteer::shared();
  for (auto _ : state) benchmark::DoNotOptimize(g.search(typed, 3));
}
BENCHMARK_CAPTURE(BM_Forward, NewYork, "New York")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, Accented, "Zürich")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, Qualified, "Paris, Texas")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, NoMatch, "Xyzzyqwv")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, OneLetter, "a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, German, "München")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, Cyrillic, "Москва")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, Han, "東京")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, Umlaut, "Zuerich")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, SaintForms, "St. Petersburg")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, MisspeltShort, "Lodnon")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, MisspeltTwoWords, "Nwe York")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Forward, MisspeltLong, "Sna Fransisco")->Unit(benchmark::kMicrosecond);

void BM_Reverse(benchmark::State& state) {
  const Gazetteer& g = Gazetteer::shared();
  // The fixed seed repeats the same points from one run to the next. Drawing them is part of the
  // timed work.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> lat(-60, 70), lon(-180, 180);
  for (auto _ : state) benchmark::DoNotOptimize(g.nearest(lat(random), lon(random)));
}
BENCHMARK(BM_Reverse)->Unit(benchmark::kMicrosecond);

// Repeats one fixed point, while BM_Reverse spreads its points over land and sea; the two show how
// much the lookup time depends on the place.
void BM_ReverseInATown(benchmark::State& state) {
  const Gazetteer& g = Gazetteer::shared();
  for (auto _ : state) benchmark::DoNotOptimize(g.nearest(35.681297, 139.76625));
}
BENCHMARK(BM_ReverseInATown)->Unit(benchmark::kMicrosecond);

void BM_ZoneOffsets(benchmark::State& state) {
  // Moves on an hour per iteration, so no moment is asked twice. 8760 iterations cover 365 days
  // and so cross New York's daylight saving changes.
  int64_t t = 1768478400;
  for (auto _ : state) benchmark::DoNotOptimize(zoneOffsetsAt("America/New_York", t += 3600));
}
BENCHMARK(BM_ZoneOffsets)->Unit(benchmark::kMicrosecond);

// Folding every name of the gazetteer, English and translated, as a table build does: with
// GLib (the desktop) and with the folding table (the browser), which give the same keys.
const std::vector<std::string>& allNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const std::vector<GazetteerPlace> places = readGeonames();
    for (const GazetteerPlace& p : places) out.push_back(p.name);
    for (const Gazetteer::TranslatedName& t : readGeonamesTranslations(places)) out.push_back(t.name);
    return out;
  }();
  return names;
}

void BM_FoldNamesGlib(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& name : allNames()) benchmark::DoNotOptimize(foldName(name));
  state.counters["names"] = static_cast<double>(allNames().size());
}
BENCHMARK(BM_FoldNamesGlib)->Unit(benchmark::kMillisecond);

void BM_FoldNamesTable(benchmark::State& state) {
  auto table = FoldingTable::parse(writeFoldingTable(makeFoldingTable()));
  for (auto _ : state)
    for (const std::string& name : allNames()) benchmark::DoNotOptimize(table->fold(name));
}
BENCHMARK(BM_FoldNamesTable)->Unit(benchmark::kMillisecond);

// What nocturo-gazetteer spends on the folding table.
void BM_FoldingTableMake(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(writeFoldingTable(makeFoldingTable()).size());
}
BENCHMARK(BM_FoldingTableMake)->Unit(benchmark::kMillisecond);

// One service answers the same target throughout, so anything it keeps between requests also
// counts in the result.
void BM_Request(benchmark::State& state, const char* target) {
  EmbeddedPlaceService service;
  service.answer("/maps/api/geocode/json?address=''");  // reads the gazetteer before timing
  for (auto _ : state) benchmark::DoNotOptimize(service.answer(target));
}
BENCHMARK_CAPTURE(BM_Request, Forward, "/maps/api/geocode/json?language=en&sensor=false&key=&address='New+York'")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Request, Reverse, "/maps/api/geocode/json?language=en&sensor=false&key=&latlng=35.6813,139.7663")
    ->Unit(benchmark::kMicrosecond);
// The timestamp stays fixed here, whereas BM_ZoneOffsets advances its own.
BENCHMARK_CAPTURE(BM_Request, TimeZone,
                  "/maps/api/timezone/json?language=en&key=&location=40.7128,-74.006&timestamp=1768478400")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nocturo

BENCHMARK_MAIN();
