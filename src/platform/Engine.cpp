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
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Tasks hold requests and refer to objects; they go before the scene.
  tasks_.cancelAll();
  scene_.reset();
  if (settings_) settingsSaving_.atQuit(*settings_);
}

bool Engine::run(const RunLimits& limits) {
  using WallClock = std::chrono::steady_clock;
  const auto start = WallClock::now();
  const double wallLimit = limits.maxWallSeconds;
  auto wallElapsed = [&] { return std::chrono::duration<double>(WallClock::now() - start).count(); };
  for (uint64_t frames = 0;; ++frames) {
    if (limits.until && limits.until()) return true;
    if (quitRequested_) return false;
    if (frames >= limits.maxFrames) return !limits.until;
    if (wallElapsed() > wallLimit) return false;
    const auto frameStart = WallClock::now();
    const float seconds = limits.frameSeconds > 0 ? limits.frameSeconds : backend_.frameSeconds();
    step(seconds);
    // A frame that took less than its length leaves time to wait for transfers; a back end
    // that paces in present() has used it up already.
    const double frameLeft = seconds - std::chrono::duration<double>(WallClock::now() - frameStart).count();
    web_.wait(std::min(frameLeft, wallLimit - wallElapsed()));
  }
}

void Engine::startNewComponents() {
  // A component added by another's start() is started in the same pass.
  for (size_t pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (Component* c : scene_->activeComponents()) {
      if (c->started_) continue;
      c->started_ = true;
      any = true;
      c->start();
    }
    if (!any) break;
  }
}

void Engine::step(float deltaSeconds) {
  if (!backend_.pumpEvents(input_)) quitRequested_ = true;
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
