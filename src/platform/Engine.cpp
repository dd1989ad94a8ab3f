#include "platform/Engine.hpp"

#include <algorithm>
#include <chrono>

#include "platform/Gui.hpp"
#include "core/Log.hpp"

namespace nocturo {

Engine::Engine(Backend& backend, std::unique_ptr<StoredSettings> settings, Files files, WebOptions webOptions)
    : backend_(backend),
      settings_(settings ? std::move(settings) : std::make_unique<StoredSettings>()),
      files_(std::move(files)),
      web_(std::move(webOptions)),
      scene_(std::make_unique<Scene>(*this)) {
  // A window must not stall on an answer made in process (a map picture); a run of fixed
  // frames gets it in the frame that asked, so it replays the same way.
  web_.answerInBackground(backend_.redrawsOnChange());
}

Engine::~Engine() {
  // Tasks hold requests and refer to objects; they go before the scene.
  tasks_.cancelAll();
  scene_.reset();
  if (settings_) settingsSaving_.atQuit(*settings_);
}

namespace {

// A transfer in flight and the system's events cannot be waited on together: the wait takes
// them in turns this long, which no one notices and costs next to nothing.
constexpr double kWaitSlice = 0.01;

double secondsToNextMinute(const DateTime& now) {
  const int64_t into = now.ticks() % TimeSpan::ticksPerMinute;
  return static_cast<double>(TimeSpan::ticksPerMinute - into) / TimeSpan::ticksPerSecond;
}

}  // namespace

bool Engine::run(const RunLimits& limits) {
  using WallClock = std::chrono::steady_clock;
  const auto start = WallClock::now();
  const double wallLimit = limits.maxWallSeconds;
  const bool onChange = backend_.redrawsOnChange();
  auto wallElapsed = [&] { return std::chrono::duration<double>(WallClock::now() - start).count(); };
  for (uint64_t frames = 0;;) {
    if (limits.until && limits.until()) return true;
    if (quitRequested_) return false;
    if (frames >= limits.maxFrames) return !limits.until;
    if (wallElapsed() > wallLimit) return false;
    // Only the engine's very first frame is drawn unasked; a later run goes on where the
    // last one left off. A wait cut short by the run's own time limit draws nothing.
    if (onChange && frame_ > 0 && !idleUntilDue(wallLimit - wallElapsed())) continue;
    const auto frameStart = WallClock::now();
    const float seconds = limits.frameSeconds > 0 ? limits.frameSeconds : backend_.frameSeconds();
    step(seconds);
    ++frames;
    if (onChange) continue;
    // A frame that took less than its length leaves time to wait for transfers; a back end
    // that paces in present() has used it up already.
    const double frameLeft = seconds - std::chrono::duration<double>(WallClock::now() - frameStart).count();
    web_.wait(std::min(frameLeft, wallLimit - wallElapsed()));
  }
}

void Engine::requestFrameWithin(double seconds) { frameDueAt_ = std::min(frameDueAt_, time_ + std::max(0.0, seconds)); }

double Engine::secondsToNextFrame() const {
  if (quitRequested_ || frameRequested_ || tweens_.count() > 0 || tasks_.wantsEveryFrame() || ui_.gliding() ||
      input_.anyHeld())
    return 0;
  const double due = std::min({frameDueAt_, tasks_.nextTimedWake(), time_ + ui_.secondsToCaretBlink()}) - time_;
  return std::max(0.0, std::min(due, secondsToNextMinute(backend_.clock().utcNow())));
}

// Blocks until the next frame is due, an event arrives or a transfer ends (true: a frame is
// wanted now), or until maxSeconds have passed with none of these (false).
bool Engine::idleUntilDue(double maxSeconds) {
  using WallClock = std::chrono::steady_clock;
  const double due = secondsToNextFrame();
  if (!(due > 0)) return true;
  const bool dueFirst = due <= maxSeconds;
  const double wait = std::min(due, maxSeconds);
  if (web_.active() == 0) return backend_.waitForEvents(wait) || dueFirst;
  const auto end = WallClock::now() + std::chrono::duration<double>(wait);
  for (const size_t inFlight = web_.active();;) {
    const double left = std::chrono::duration<double>(end - WallClock::now()).count();
    if (!(left > 0)) return dueFirst;
    web_.wait(std::min(left, kWaitSlice));
    web_.pump();
    if (web_.active() < inFlight) return true;
    if (backend_.waitForEvents(0)) return true;
  }
}

// At most eight passes run, so a chain of components that keep adding others cannot hang the
// frame; the rest start in the next one.
void Engine::startNewComponents() {
  // A component added by another's start() is started in the same pass.
  for (size_t pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (Component* c : scene_->activeComponents()) {
      if (c->started_) continue;
      // Set before start(), so that the component counts as started even while its own start()
      // runs.
      c->started_ = true;
      any = true;
      c->start();
    }
    if (!any) break;
  }
}

void Engine::step(float deltaSeconds) {
  if (!backend_.pumpEvents(input_)) quitRequested_ = true;
  frameRequested_ = false;
  frameDueAt_ = std::numeric_limits<double>::infinity();
  ++frame_;
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  tasks_.beginFrame(frame_, time_);
  input_.beginFrame();
  backend_.sensors().beginFrame();
  web_.pump();

  startNewComponents();
  ui_.handleInput(input_, deltaSeconds, backend_.clipboard());
  triggers_.detect(*scene_, ui_);
  for (Component* c : scene_->activeComponents()) if (c->started_) c->update();
  tasks_.resumeReady();
  for (Component* c : scene_->activeComponents()) if (c->started_) c->lateUpdate();
  tweens_.advance(deltaSeconds);
  draw();
  tasks_.resumeEndOfFrame();
  sweepDestroyed();
  flushSettings();
}

void Engine::draw() {
  const int width = input_.screenWidth(), height = input_.screenHeight();
  // Layout comes first because the builder reads the elements it produces.
  ui_.layout(*scene_, width, height, backend_.textMetrics());
  drawBuilder_.begin(drawList_, *scene_, renderSettings_, ui_.elements(), width, height);
  Gui gui(drawList_, ui_.pointer());
  for (Component* c : scene_->activeComponents()) if (c->started_) c->onGUI(gui);
  drawBuilder_.end();
  backend_.draw(drawList_);
  backend_.capture().afterDraw(drawList_);
  backend_.present();
}

void Engine::sweepDestroyed() {
  // The doomed objects are listed while they still exist, so UI, tasks, tweens and triggers can
  // drop them before the scene sweeps them.
  const std::vector<SceneObject*> doomed = scene_->doomedObjects();
  ui_.forget(doomed);
  for (SceneObject* o : doomed) {
    tasks_.cancelOwnedBy(o);
    tweens_.cancelFor(o);
    triggers_.forget(o);
  }
  scene_->sweepDestroyed();
}

void Engine::flushSettings() {
  if (settings_) settingsSaving_.afterFrame(*settings_);
}

}  // namespace nocturo
