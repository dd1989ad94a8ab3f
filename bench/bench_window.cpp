// The window back end under SDL's offscreen driver (Mesa's llvmpipe here): frame time of the
// app's composed scene and of a representative draw list (Earth with atmosphere, moon, sun, the star sky, 60 UI quads and
// 40 text runs) at a landscape desktop size and a portrait phone size, the time to the first
// drawn frame, and resident memory after 1,000 and 5,000 frames.
//
// A frame counts from the start of draw() until the GPU has finished it (a one-pixel read
// after present() waits for that), which is what bounds the frame rate. The variant
// "recompute:1" also recomputes the sky every frame, as a scrolled date wheel does on each
// step. The memory runs come with the read ("readback:1") and without it ("readback:0"), as
// the app draws: only present() then keeps the driver from queuing frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "drivers/ScriptedSession.hpp"
#include "app/SkyScene.hpp"
#include "ui/DateViewer.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/DrawList.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/AtmosphereParameters.hpp"

namespace nocturo {
namespace {

using Clock = std::chrono::steady_clock;

// Frame times as the targets are stated: the median and the 99th percentile, milliseconds.
void reportFrameTimes(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// Landscape and portrait reference screens, each with and without a recomputation a frame.
void bothScreensWithAndWithoutRecomputation(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "recompute"});
  for (int recompute : {0, 1})
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1080, 1920}}) b->Args({w, h, recompute});
  b->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
}

using testing::setAtmosphere;

// What a page of the app puts on screen, at a given screen size.
struct RepresentativeFrame {
  Material sky{"skybox_night"}, earth{"earth"}, atmosphere{"atmosphere"}, moon{"moon"}, sun{"sun"};
  DrawList list;

  RepresentativeFrame(int width, int height) {
    Vector3 towardsSun = Vector3{1, 0.3f, -1}.normalized();
    setAtmosphere(earth, towardsSun);
    setAtmosphere(atmosphere, towardsSun);
    sky.setFloat("_Rotation", 12);
    moon.setColor("_EmissionColor", {0.02f, 0.03f, 0.08f, 1});
    list.screenWidth = width;
    list.screenHeight = height;
    ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    CameraDraw camera;
    camera.viewport = screen;
    camera.skybox = &sky;
    camera.transform.position = {0, 0, -4};
    camera.lights.push_back({-towardsSun, Color::white(), 1});
    auto body = [](const Material& m, Vector3 at, float size) {
      MeshDraw d;
      d.mesh = "sphere";
      d.material = &m;
      d.transform.position = at;
      d.transform.scale = {size, size, size};
      return d;
    };
    camera.meshes = {body(earth, {}, 2), body(atmosphere, {}, 2), body(moon, {1.6f, 0.8f, 0}, 0.4f),
                     body(sun, {-1.8f, 1, 1}, 0.3f)};
    list.cameras.push_back(camera);
    // A static-map picture, as the map page shows.
    auto map = std::make_shared<Image>(Image{640, 640, std::vector<uint8_t>(640 * 640 * 4, 180)});
    list.textures.push_back({TextureCommand::Op::Create, 1, map});
    const char* icons[] = {"share", "favorite", "gps", "SunBar_rise", "SunBar_set", "page_on", "page_off", "search", "map", "explore"};
    for (int i = 0; i < 60; ++i) {
      UiDraw q;
      q.clip = screen;
      float row = static_cast<float>(i / 6), col = static_cast<float>(i % 6);
      q.rect = {20 + col * (width - 40) / 6.0f, 20 + row * (height - 40) / 10.0f, (width - 80) / 6.0f, (height - 80) / 12.0f};
      q.color = {0.1f, 0.15f, 0.3f, 0.6f};
      if (i < 10) q.sprite = icons[i], q.color = Color::white();
      if (i == 10) q.texture = 1;
      if (i % 7 == 3) q.rotationDegrees = 15;
      list.ui.push_back(q);
    }
    for (int i = 0; i < 40; ++i) {
      UiDraw t;
      t.kind = UiDraw::Kind::Text;
      t.clip = screen;
      t.rect = {20.0f + static_cast<float>(i % 4) * width / 4.0f, 30.0f + static_cast<float>(i / 4) * height / 11.0f,
                width / 4.0f - 30, 40};
      t.text = i % 3 == 0 ? "Rise 05:42  Set 18:07" : i % 3 == 1 ? "Next full moon 2025/10/7" : "Tokyo, Chiyoda";
      t.fontSize = 18 + (i % 5) * 6;
      t.align = static_cast<TextAlign>(i % 9);
      list.ui.push_back(t);
    }
  }
};

// The app's sky computation on an engine of its own, with the 2025 file loaded.
struct Recomputation {
  Recomputation() {
    Log::setSink(nullptr);
    dir = std::filesystem::temp_directory_path() / "nocturo-bench-window";
    std::filesystem::create_directories(dir);
    engine = std::make_unique<Engine>(headless, nullptr, Files(dir.string()));
    sky = composeSkyScene(*engine, std::string("file://") + NOCTURO_BENCH_DATA + "/");
    engine->step(1.0f / 60);
    TaskHandle load = sky.moonLocation->startTask(sky.moonLocation->getFile(DateTime::utc(2025, 6, 1)));
    engine->run({.until = [&] { return load.done(); }});
  }
  // The moment one wheel step further on.
  void step() {
    at = at.addHours(1);
    sky.moonLocation->pointTimePosition(at, 35.681297f, 139.76625f);
    benchmark::DoNotOptimize(sky.moonLocation->lastCrossings);
  }
  HeadlessBackend headless;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  SkyScene sky;
  DateTime at = DateTime::utc(2025, 10, 7, 1);
};

std::unique_ptr<WindowBackend> openWindow(benchmark::State& state, int width, int height) {
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  static HeadlessSensors sensors;  // the benchmark reads none
  auto opened = WindowBackend::open(options, sensors);
  if (!opened) {
    state.SkipWithError(opened.error().c_str());
    return nullptr;
  }
  state.SetLabel((*opened)->rendererName());
  return std::move(*opened);
}

void finishFrame(WindowBackend& backend, const DrawList& list) {
  backend.draw(list);
  backend.present();
  benchmark::DoNotOptimize(FrameCapture::readFramebuffer(1, 1).rgba);
}

double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_Frame(benchmark::State& state) {
  int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto backend = openWindow(state, width, height);
  if (!backend) return;
  RepresentativeFrame frame(width, height);
  finishFrame(*backend, frame.list);
  frame.list.textures.clear();  // created once, as the platform sends them
  std::unique_ptr<Recomputation> sky;
  if (state.range(2)) sky = std::make_unique<Recomputation>();
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = Clock::now();
    if (sky) sky->step();
    finishFrame(*backend, frame.list);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  reportFrameTimes(state, ms);
}
BENCHMARK(BM_Frame)->Apply(bothScreensWithAndWithoutRecomputation);

// From opening the window to the first frame finished: context, shaders, fonts, pictures and
// the star catalogue (files warm in the page cache after the first run).
void BM_TimeToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto start = Clock::now();
    auto backend = openWindow(state, 1280, 720);
    if (!backend) return;
    RepresentativeFrame frame(1280, 720);
    finishFrame(*backend, frame.list);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResidentMemory(benchmark::State& state) {
  auto backend = openWindow(state, 1280, 720);
  if (!backend) return;
  RepresentativeFrame frame(1280, 720);
  const bool readback = state.range(0) != 0;
  for (auto _ : state) {
    for (int i = 1; i <= 5000; ++i) {
      if (readback) {
        finishFrame(*backend, frame.list);
      } else {
        backend->draw(frame.list);
        backend->present();
      }
      if (i == 1) frame.list.textures.clear();
      if (i == 1000) state.counters["rss_1000_MB"] = residentMegabytes();
    }
    state.counters["rss_5000_MB"] = residentMegabytes();
  }
}
BENCHMARK(BM_ResidentMemory)->ArgName("readback")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// --- The composed app scene ------------------------------------------------------------
// The app's own scene (composeScene) in the window, for Tokyo at 21:00 on 7 October 2025, on
// each of its pages ("page": 0 location, with its city list; 1 map: the globe with its
// atmosphere, the map page's controls; 2 phase: the moon close up, the bars), each with the
// star sky and the common bar with the date viewer. The variant "recompute:1" moves the
// moment by one hour a frame as a scrolled date wheel does on each step (the viewer's labels
// and the whole sky recomputed), "recompute:0" only draws.

// The session's steps to each page, from the start of the run.
const char* const kPageScripts[] = {
    "now 2025-10-07T12:00:00Z\nwait 2\n",
    "now 2025-10-07T12:00:00Z\ntap FavCity\nwait 2\n",
    "now 2025-10-07T12:00:00Z\ntap FavCity\nwait 2\nkey right\nwait 2\n",
};

void bothScreensEveryPage(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "page", "recompute"});
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1080, 1920}}) {
    for (int page : {0, 1, 2}) b->Args({w, h, page, 0});
    b->Args({w, h, 1, 1});
  }
  b->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
}

std::unique_ptr<ScriptedSession> openApp(WindowBackend& backend, const std::filesystem::path& dir, int page = 1) {
  std::filesystem::remove_all(dir);
  SessionOptions options;
  options.dataDir = dir.string();
  options.baseUrl = std::string("file://") + NOCTURO_BENCH_DATA + "/";
  options.hasCompass = false;
  auto app = std::make_unique<ScriptedSession>(options, &backend);
  auto steps = parseScript(kPageScripts[page]);
  if (steps) (void)app->play(*steps, [](const std::string&) {});
  return app;
}

// One step of the date wheel: the viewer shows the next hour and the sky is recomputed.
void wheelStep(Main& main) {
  const DateTime next = main.target_time.addHours(1);
  if (main.dateViewer) main.dateViewer->setTime(next);
  main.pointTimePosition(next);
}

void appFrame(ScriptedSession& app) {
  app.engine().step(1.0f / 60);
  benchmark::DoNotOptimize(FrameCapture::readFramebuffer(1, 1).rgba);
}

void BM_AppFrame(benchmark::State& state) {
  Log::setSink(nullptr);
  int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto backend = openWindow(state, width, height);
  if (!backend) return;
  auto app = openApp(*backend, std::filesystem::temp_directory_path() / "nocturo-bench-app",
                     static_cast<int>(state.range(2)));
  Main& main = *app->scene().main;
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = Clock::now();
    if (state.range(3)) wheelStep(main);
    appFrame(*app);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  reportFrameTimes(state, ms);
}
BENCHMARK(BM_AppFrame)->Apply(bothScreensEveryPage);

// From opening the window to the app's first frame finished: context, shaders, fonts,
// pictures, the star catalogue, the scene's composition and its first frame (the start-up's
// coefficient file is read by the frames after it).
void BM_AppTimeToFirstFrame(benchmark::State& state) {
  Log::setSink(nullptr);
  const auto dir = std::filesystem::temp_directory_path() / "nocturo-bench-app-start";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    auto start = Clock::now();
    auto backend = openWindow(state, 1280, 720);
    if (!backend) return;
    SessionOptions options;
    options.dataDir = dir.string();
    options.baseUrl = std::string("file://") + NOCTURO_BENCH_DATA + "/";
    ScriptedSession app(options, backend.get());
    appFrame(app);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_AppTimeToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AppResidentMemory(benchmark::State& state) {
  Log::setSink(nullptr);
  auto backend = openWindow(state, 1280, 720);
  if (!backend) return;
  auto app = openApp(*backend, std::filesystem::temp_directory_path() / "nocturo-bench-app-rss");
  Main& main = *app->scene().main;
  for (auto _ : state) {
    for (int i = 1; i <= 5000; ++i) {
      // A wheel scrolled now and then, as a user does: labels, sky and bars recomputed.
      if (i % 10 == 0) wheelStep(main);
      appFrame(*app);
      if (i == 1000) state.counters["rss_1000_MB"] = residentMegabytes();
    }
    state.counters["rss_5000_MB"] = residentMegabytes();
  }
}
BENCHMARK(BM_AppResidentMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nocturo

int main(int argc, char** argv) {
  // The offscreen driver unless the caller chose another (a real display, for comparison).
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
