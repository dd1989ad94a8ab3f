// The cold `nocturo sky` process as a user starts it, with a warm cache: process start, the
// settings store, the parse of the cached year file, the recomputation and the frames until the
// animations end. Target: 20 ms of wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kNocturo = NOCTURO_BENCH_NOCTURO;
const std::string kData = NOCTURO_BENCH_DATA;

// Runs the command with its output thrown away; the exit code, or -1 when it could not run.
int runQuietly(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The run with a warm cache for the place the arguments give.
void runWarm(benchmark::State& state, const std::vector<std::string>& place) {
  const std::string dir = (std::filesystem::temp_directory_path() / "nocturo-bench-sky").string();
  std::filesystem::create_directories(dir);
  std::vector<std::string> args{kNocturo, "sky"};
  args.insert(args.end(), place.begin(), place.end());
  args.insert(args.end(), {"--at", "2025-10-07T01:00:00Z", "--json", "--data-dir", dir, "--base-url", "file://" + kData + "/"});
  if (runQuietly(args) != 0) {  // fills the cache
    state.SkipWithError("nocturo sky failed");
    return;
  }
  for (auto _ : state)
    if (runQuietly(args) != 0) state.SkipWithError("nocturo sky failed");
}

void BM_SkyCommandWarmCache(benchmark::State& state) {
  runWarm(state, {"--lat", "35.681297", "--lon", "139.76625", "--zisa", "32400"});
}

// With a typed place and no key: the gazetteer read, forward geocoding and the zone's offset
// in process on top of the sky.
void BM_SkyCommandTypedPlace(benchmark::State& state) { runWarm(state, {"--place", "New York"}); }

BENCHMARK(BM_SkyCommandWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SkyCommandTypedPlace)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
